#pragma once

#include <map>
#include <string>

namespace Testing {

// How often random play got to each thing, such as "popup ShopPopup".
using Coverage = std::map<std::string, long>;

}  // namespace Testing
