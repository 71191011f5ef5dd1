#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace Engine {

// Names an object without keeping it alive. A default handle names nothing.
struct Handle {
  std::uint32_t Slot = 0;
  std::uint32_t Generation = 0;

  [[nodiscard]] bool IsAlive() const;
  // Alive, and not in the middle of being torn down.
  [[nodiscard]] bool AcceptsCalls() const;
  explicit operator bool() const { return Slot != 0; }
  bool operator==(const Handle&) const = default;
};

// Base of everything that can be referred to, own a task or listen to an event.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] Handle GetHandle() const;
  [[nodiscard]] bool IsBeingDestroyed() const { return !GetHandle().AcceptsCalls(); }

 private:
  mutable Handle _handle;
};

namespace Detail {
[[noreturn]] void ThrowNullRef(const char* where);
}

// A pointer that reads as null once its target is gone. Using a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : _target(object), _handle(object ? object->GetHandle() : Handle{}) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}
  // For an interface or a member of `holder`.
  Ref(T* target, const Object& holder) : _target(target), _handle(holder.GetHandle()) {}

  [[nodiscard]] T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
  [[nodiscard]] Handle GetHandle() const { return _handle; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) Detail::ThrowNullRef(__PRETTY_FUNCTION__);
    return target;
  }

  // Null when the target is not a U.
  template <class U>
  [[nodiscard]] Ref<U> As() const {
    Ref<U> result;
    result._target = dynamic_cast<U*>(Get());
    result._handle = _handle;
    return result;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  T* _target = nullptr;
  Handle _handle;
};

// Wraps a callback that is handed to something longer-lived: it does nothing once `owner` is gone.
template <class Callback>
[[nodiscard]] auto Guard(const Object* owner, Callback callback) {
  return [handle = owner->GetHandle(), callback = std::move(callback)](auto&&... args) mutable {
    if (handle.AcceptsCalls()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace Engine
