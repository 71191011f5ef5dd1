#include "utils/callback_registry.h"

#include <string_view>

namespace Quillbay::Utils {

void CallbackRegistry::SetCallback(const std::string& id, std::function<void()> callback) {
  _callbacks[id] = std::move(callback);
}

void CallbackRegistry::ExecuteCallback(const std::string& id, bool remove) {
  const auto found = _callbacks.find(id);
  if (found == _callbacks.end()) return;
  const std::function<void()> callback = found->second;
  if (remove) _callbacks.erase(found);
  if (callback) callback();
}

void CallbackRegistry::RemoveCallbacksWithPrefix(std::string_view prefix) {
  std::erase_if(_callbacks,
                [prefix](const auto& entry) { return entry.first.starts_with(prefix); });
}

}  // namespace Quillbay::Utils
