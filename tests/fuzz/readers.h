#pragma once

#include <string_view>

// Each gives its input to one reader, without the rest of the game, and checks what the reader
// promises. False if the input was turned away.
namespace Fuzz {

bool ReadRecord(std::string_view input);
// The answer follows the first line.
bool ReadBackendAnswer(std::string_view input);
bool ReadTrackingPlan(std::string_view input);
bool ReadDeepLink(std::string_view input);

}  // namespace Fuzz
