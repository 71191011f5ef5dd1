#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/fields.h"

namespace Quillbay::Utils::Storage {

// One JSON file in the persistent data folder. Failures are logged and never thrown.
class LocalStorage {
 public:
  explicit LocalStorage(std::string_view storageKey);

  [[nodiscard]] bool HasDataFile() const;

  // The file holds either the old record or the new one, whenever the process dies.
  template <class T>
  void SaveData(const T& data) const {
    Write(Engine::ToValue(data));
  }

  // Nothing when there is no usable file. Fields that the file lacks keep T's defaults.
  template <class T>
  [[nodiscard]] std::optional<T> LoadData() const {
    std::optional<T> data;
    Read([&](const Engine::Value& document) { data = Engine::FromValue<T>(document); });
    return data;
  }

  // Hands the file's document to `take`, which may refuse it by throwing.
  void Read(const std::function<void(const Engine::Value&)>& take) const;

 private:
  void Write(const Engine::Value& document) const;

  std::string _filePath;
};

}  // namespace Quillbay::Utils::Storage
