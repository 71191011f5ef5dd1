/*
 * Keeps one JSON document in a file whose path is fixed at construction. Reading and writing turn
 * exceptions into log lines, so a caller can tell a failed load only by what its callback
 * received.
 */
#include "utils/storage/local_storage.h"

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Quillbay::Utils::Storage {

namespace Files = Engine::Files;
namespace Log = Engine::Log;

LocalStorage::LocalStorage(std::string_view storageKey)
    : _filePath(fmt::format("{}/{}.json", Engine::App::PersistentDataPath(), storageKey)) {
  Log::Info("Local Data will be saved to {}.", _filePath);
}

bool LocalStorage::HasDataFile() const { return Files::Exists(_filePath); }

void LocalStorage::Write(const Engine::Value& document) const {
  try {
    Files::Replace(_filePath, Engine::ToJson(document));
    Log::Info("Local Data saved successfully.");
  } catch (const std::exception& failure) {
    Log::Info("Local Data could not be saved: {}", failure.what());
  }
}

void LocalStorage::Read(const std::function<void(const Engine::Value&)>& take) const {
  try {
    if (HasDataFile()) {
      // The callback runs inside the try, so a document that it refuses is handled like one that
      // cannot be parsed.
      take(Engine::ParseJson(Files::Read(_filePath)));
      Log::Info("Local Data loaded successfully.");
      return;
    }
  } catch (const std::exception& failure) {
    Log::Info("{} is not usable: {}", _filePath, failure.what());
  }
  // A missing file and an unusable one both end here.
  Log::Warning("Could not load Local Data");
}

}  // namespace Quillbay::Utils::Storage
