#include "engine/core/object.h"

#include <random>
#include <stdexcept>

#include "engine/runtime_state.h"

namespace Engine {

ObjectTable::ObjectTable() : _firstGeneration(std::random_device()()), _slots{{_firstGeneration}} {}

Handle ObjectTable::Acquire() {
  if (_free.empty()) {
    _slots.push_back({_firstGeneration});
    return {static_cast<std::uint32_t>(_slots.size() - 1), _firstGeneration};
  }
  const std::uint32_t slot = _free.back();
  _free.pop_back();
  return {slot, _slots[slot].Generation};
}

void ObjectTable::Release(Handle handle) {
  _slots[handle.Slot] = {handle.Generation + 1};
  _free.push_back(handle.Slot);
}

bool Handle::IsAlive() const {
  return Runtime::State::s_current && Runtime::State::s_current->Objects.IsAlive(*this);
}

bool Handle::AcceptsCalls() const { return IsAlive() && !Current().Objects.IsDying(*this); }

Object::~Object() {
  if (_handle.IsAlive()) Current().Objects.Release(_handle);
}

Handle Object::GetHandle() const {
  if (!_handle.IsAlive()) _handle = Current().Objects.Acquire();
  return _handle;
}

void Detail::ThrowNullRef(const char* where) {
  throw std::logic_error(std::string("a null Ref was used in ") + where);
}

}  // namespace Engine
