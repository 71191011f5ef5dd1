#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Gives an enumeration its member names, for content, files and logs. Write it after the
// enumeration (or after the class that holds it), in the same namespace:
//
//   VX_ENUM(BoosterType, NONE, RECALL, SHUFFLE)
#define VX_ENUM(Type, ...)                                         \
  [[maybe_unused]] constexpr auto DescribeEnum(Type) {             \
    using enum Type;                                               \
    return ::Engine::Detail::EnumTable{#__VA_ARGS__, __VA_ARGS__}; \
  }

namespace Engine {
namespace Detail {

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  while (!names.empty() && (names.front() == ',' || names.front() == ' ')) names.remove_prefix(1);
  return name;
}

template <class Enum, std::size_t Count>
struct EnumTable {
  std::string_view Names;
  Enum Members[Count];

  template <class... Rest>
  constexpr EnumTable(std::string_view names, Rest... members)
      : Names(names), Members{members...} {}
};
template <class Enum, class... Rest>
EnumTable(const char*, Enum, Rest...) -> EnumTable<Enum, 1 + sizeof...(Rest)>;

}  // namespace Detail

// Empty for a value that is not a member.
template <class Enum>
[[nodiscard]] constexpr std::string_view EnumName(Enum value) {
  auto table = DescribeEnum(value);
  for (const Enum member : table.Members) {
    const std::string_view name = Detail::TakeName(table.Names);
    if (member == value) return name;
  }
  return {};
}

template <class Enum>
[[nodiscard]] constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  auto table = DescribeEnum(Enum{});
  for (const Enum member : table.Members) {
    if (Detail::TakeName(table.Names) == name) return member;
  }
  return std::nullopt;
}

}  // namespace Engine
