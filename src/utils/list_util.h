#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

namespace Quillbay::Utils::ListUtil {

template <class T>
[[nodiscard]] std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

// -1 for an empty list.
template <class T>
[[nodiscard]] int GetRandomIndex(const std::vector<T>& list) {
  return list.empty() ? -1 : Engine::Random::Int(0, static_cast<int>(list.size()));
}

// An empty list gives T{}.
template <class T>
T RemoveRandomElement(std::vector<T>& list) {
  if (list.empty()) return T{};
  const auto position = list.begin() + GetRandomIndex(list);
  T element = std::move(*position);
  list.erase(position);
  return element;
}

// Seeded boards depend on this taking one draw for each element.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> list) {
  std::vector<T> shuffled;
  shuffled.reserve(list.size());
  while (!list.empty()) shuffled.push_back(RemoveRandomElement(list));
  return shuffled;
}

template <class T>
using LoopDelegate = std::function<void(const T& element, int index)>;

template <class T>
void ReverseForEach(const std::vector<T>& list,
                    const std::type_identity_t<LoopDelegate<T>>& callback) {
  for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index)
    callback(list[index], index);
}

template <class T>
[[nodiscard]] std::vector<T> Flatten(const std::vector<std::vector<T>>& lists) {
  std::vector<T> all;
  for (const std::vector<T>& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace Quillbay::Utils::ListUtil
