#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

// An observer list. A listener is added with its owner and goes with it. Listeners may add and
// remove listeners: one added during a raise waits for the next, one removed is not called.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(const Object* owner, std::function<void(Args...)> callback) {
    Insert({owner->GetHandle(), std::move(callback)});
  }

  template <class Owner, class Result, class Class, class... Params>
  void Add(Owner* owner, Result (Class::*method)(Params...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Listens to the next raise only.
  void AddOnce(const Object* owner, std::function<void(Args...)> callback) {
    Insert({owner->GetHandle(), std::move(callback), true});
  }

  // Removes every listener of `owner`.
  void Remove(const Object* owner) {
    for (const auto& listener : _listeners) {
      if (listener->Owner == owner->GetHandle()) listener->Owner = {};
    }
  }

  void Clear() {
    for (const auto& listener : _listeners) listener->Owner = {};
    _listeners.clear();
  }

  [[nodiscard]] bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (listener->Owner.AcceptsCalls()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto call = [&](std::shared_ptr<Listener> listener) {
      if (!listener->Owner.AcceptsCalls()) return;
      if (listener->Once) listener->Owner = {};
      listener->Callback(args...);
    };
    // The usual case needs no snapshot, and so no allocation.
    if (_listeners.size() == 1) return call(_listeners.front());
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) call(listener);
  }

 private:
  struct Listener {
    Handle Owner;
    std::function<void(Args...)> Callback;
    bool Once = false;
  };

  void Insert(Listener listener) {
    std::erase_if(_listeners, [](const auto& other) { return !other->Owner.IsAlive(); });
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Engine
