#pragma once

#include <vector>

#include "engine/core/object.h"

namespace Engine {

// Tells which handles are alive: a slot's generation moves on when its object dies.
class ObjectTable {
 public:
  ObjectTable();

  [[nodiscard]] Handle Acquire();
  void Release(Handle handle);
  void MarkDying(Handle handle) { _slots[handle.Slot].Dying = true; }

  [[nodiscard]] bool IsAlive(Handle handle) const {
    return handle && handle.Slot < _slots.size() &&
           _slots[handle.Slot].Generation == handle.Generation;
  }
  [[nodiscard]] bool IsDying(Handle handle) const { return _slots[handle.Slot].Dying; }

 private:
  struct Slot {
    std::uint32_t Generation;
    bool Dying = false;
  };

  // Differs between runtimes, so that a handle left over from one names nothing in the next.
  std::uint32_t _firstGeneration;
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
};

}  // namespace Engine
