#pragma once

#include <string>

namespace Services::Apple {

// The proof of identity that a Game Center sign-in hands to a backend.
struct AppleGameCenterAuthData {
  std::string Signature;
  std::string Salt;
  std::string PublicKeyUrl;
  std::string Timestamp;
  std::string TeamPlayerId;
};

}  // namespace Services::Apple
