#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillbay::Utils {

// Callbacks by name. A running callback may set and remove any of them, itself included.
class CallbackRegistry {
 public:
  void SetCallback(const std::string& id, std::function<void()> callback);
  void ExecuteCallback(const std::string& id, bool remove);
  void RemoveCallback(const std::string& id) { _callbacks.erase(id); }
  void RemoveCallbacksWithPrefix(std::string_view prefix);
  void Clear() { _callbacks.clear(); }

 private:
  std::map<std::string, std::function<void()>> _callbacks;
};

}  // namespace Quillbay::Utils
