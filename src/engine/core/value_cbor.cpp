/*
 * Decodes one CBOR document into a Value by recursive descent. Read splits a head byte into a kind
 * and an argument, then recurses for the contents of lists and maps. Bytes are consumed through
 * Take, which checks the length and shortens _rest, so that view is the shared read position and
 * items must be read strictly in order.
 */
#include <bit>

#include "engine/core/value.h"

namespace Engine {
namespace {

// Reads the definite-length items that the baker writes. The JSON library's reader copies a
// bundle's pictures byte by byte, and a damaged file can make it recurse without limit.
class CborReader {
 public:
  explicit CborReader(std::string_view bytes) : _rest(bytes) {}

  Value ReadDocument() {
    Value value = Read(0);
    if (!_rest.empty()) Fail();
    return value;
  }

 private:
  enum class Major { Unsigned, Negative, Bytes, Text, List, Map, Tag, Simple };

  static constexpr int s_deepestNesting = 100;

  [[noreturn]] static void Fail() { throw DataError("the data is damaged"); }

  std::string_view Take(std::uint64_t count) {
    if (count > _rest.size()) Fail();
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  // Small numbers stand in the head itself; 24 to 27 announce one, two, four or eight more bytes.
  std::uint64_t ReadArgument(unsigned info) {
    if (info < 24) return info;
    if (info > 27) Fail();
    std::uint64_t argument = 0;
    // The bytes are big-endian: info 25 takes 1 << 1 = 2 bytes, and 0x01 0x00 gives 1 << 8 | 0 =
    // 256.
    for (const char byte : Take(1u << (info - 24)))
      argument = argument << 8 | static_cast<unsigned char>(byte);
    return argument;
  }

  Value Read(int depth) {
    if (depth > s_deepestNesting) Fail();
    const auto head = static_cast<unsigned char>(Take(1).front());
    const unsigned info = head & 0x1f;
    const std::uint64_t argument = ReadArgument(info);
    switch (static_cast<Major>(head >> 5)) {
      case Major::Unsigned:
        return argument;
      case Major::Negative:
        // CBOR stores a negative number as -1 - n, which is ~n in two's complement: an argument of
        // 9 becomes -10.
        return ~argument;
      case Major::Bytes:
      case Major::Text:
        return Take(argument);
      case Major::List: {
        // Nothing is reserved from the declared count, which a damaged file can make huge; the
        // loop ends in Take when the bytes run out.
        Value::List items;
        while (items.size() < argument) items.push_back(Read(depth + 1));
        return items;
      }
      case Major::Map: {
        Value::Map entries;
        while (entries.size() < argument) {
          // Read in a statement of its own, because the evaluation order of function arguments is
          // unspecified and the key comes first in the bytes.
          const Value key = Read(depth + 1);
          entries.emplace_back(key.AsText(), Read(depth + 1));
        }
        return entries;
      }
      case Major::Simple:
        return ReadSimple(info, argument);
      case Major::Tag:
        break;
    }
    Fail();
  }

  static Value ReadSimple(unsigned info, std::uint64_t bits) {
    enum { False = 20, True, Null, Single = 26, Double };
    if (info == False || info == True) return info == True;
    if (info == Null) return nullptr;
    if (info == Single) return double{std::bit_cast<float>(static_cast<std::uint32_t>(bits))};
    if (info == Double) return std::bit_cast<double>(bits);
    Fail();
  }

  std::string_view _rest;
};

}  // namespace

Value ParseCbor(std::string_view bytes) { return CborReader(bytes).ReadDocument(); }

}  // namespace Engine
