#pragma once

#include <memory>

namespace Engine {
namespace Detail {

template <class T>
inline constexpr char s_serviceKey = 0;

[[nodiscard]] void* FindService(const void* key);
void AddService(const void* key, std::shared_ptr<void> service);

}  // namespace Detail

// The runtime's one T, made on first use and destroyed with the runtime, last made first.
// Process-wide state lives here rather than in statics.
template <class T>
[[nodiscard]] T& Service() {
  if (void* service = Detail::FindService(&Detail::s_serviceKey<T>))
    return *static_cast<T*>(service);
  auto service = std::make_shared<T>();
  Detail::AddService(&Detail::s_serviceKey<T>, service);
  return *service;
}

}  // namespace Engine
