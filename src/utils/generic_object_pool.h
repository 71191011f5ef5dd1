#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/service.h"

namespace Quillbay::Utils {

// Idle objects for reuse, first in, first out. A pool outlives the scenes that own its objects, and
// simply forgets those that have died.
template <class T>
class GenericObjectPool {
 public:
  using PoolModifiedDelegate = std::function<void(T&)>;

  std::function<Engine::Ref<T>()> CreateFunc;
  PoolModifiedDelegate DestroyFunc;
  // As an object enters the pool, and as it leaves it.
  PoolModifiedDelegate OnReturnFunc;
  PoolModifiedDelegate OnRecyleFunc;

  [[nodiscard]] static GenericObjectPool& GetPool() { return Engine::Service<Pools>().Default; }
  [[nodiscard]] static GenericObjectPool& GetPool(const std::string& key) {
    return Engine::Service<Pools>().Named[key];
  }
  template <class Enum>
    requires std::is_enum_v<Enum>
  [[nodiscard]] static GenericObjectPool& GetPool(Enum key) {
    return GetPool(std::string(Engine::EnumName(key)));
  }

  [[nodiscard]] int PoolSize() const {
    return static_cast<int>(std::ranges::count_if(_pool, IsUsable));
  }

  // A new object when none is idle; null when there is no CreateFunc either.
  [[nodiscard]] Engine::Ref<T> GetObject() {
    while (!_pool.empty()) {
      const Engine::Ref<T> object = _pool.front();
      _pool.pop_front();
      if (!IsUsable(object)) continue;
      if (OnRecyleFunc) OnRecyleFunc(*object);
      return object;
    }
    return CreateFunc ? CreateFunc() : nullptr;
  }

  void ReturnObject(Engine::Ref<T> object) {
    if (!IsUsable(object) || std::ranges::find(_pool, object) != _pool.end()) return;
    if (OnReturnFunc) OnReturnFunc(*object);
    _pool.push_back(object);
  }

  template <class Objects>
  void ReturnObjects(const Objects& objects) {
    for (const auto& object : objects) ReturnObject(object);
  }

  void RemoveObject(Engine::Ref<T> object) { std::erase(_pool, object); }

  void FillPool(int maxCount) {
    if (!CreateFunc) return;
    std::erase_if(_pool, std::not_fn(IsUsable));
    for (int missing = maxCount - PoolSize(); missing > 0; --missing) ReturnObject(CreateFunc());
  }

  void Clear(bool destroyObjects) {
    for (const Engine::Ref<T>& object : std::exchange(_pool, {})) {
      if (destroyObjects && DestroyFunc && IsUsable(object)) DestroyFunc(*object);
    }
  }

  static void ClearAll() {
    GetPool().Clear(true);
    for (auto& entry : Engine::Service<Pools>().Named) entry.second.Clear(true);
  }

 private:
  struct Pools;

  static bool IsUsable(const Engine::Ref<T>& object) {
    return object && object.GetHandle().AcceptsCalls();
  }

  std::deque<Engine::Ref<T>> _pool;
};

template <class T>
struct GenericObjectPool<T>::Pools {
  GenericObjectPool Default;
  std::map<std::string, GenericObjectPool> Named;
};

}  // namespace Quillbay::Utils
