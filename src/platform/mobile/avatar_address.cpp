/*
 * Translates avatar addresses between this device and the backend: fallback pictures travel as a
 * path within the data folder, and two known ones are turned back into local files.
 */
#include "platform/mobile/avatar_address.h"

#include <algorithm>

#include "data/leaderboard_avatars.h"
#include "engine/app.h"

namespace Platform::Mobile {
namespace {

constexpr std::size_t s_maxAddressBytes = 2048;

bool IsPlainWebAddress(std::string_view address) {
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         address.size() <= s_maxAddressBytes &&
         std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

std::string SharedFallbackAvatar() {
  // Counts on the URL beginning with DataPath(): "/d/Avatars/f_0.jpg" with "/d" gives
  // "/Avatars/f_0.jpg".
  return Data::LeaderboardAvatars::GetOwnFallbackAvatarURL().substr(Engine::App::DataPath().size());
}

std::optional<std::string> ResolveAvatar(const std::optional<std::string>& stored) {
  if (!stored || IsPlainWebAddress(*stored)) return stored;
  for (const char* picture : {"/Avatars/f_0.jpg", "/Avatars/f_1.jpg"}) {
    // Only the ending is compared and the result is built from the constant, so a folder stored by
    // another device is not used.
    if (stored->ends_with(picture)) return Engine::App::DataPath() + picture;
  }
  return std::nullopt;
}

}  // namespace Platform::Mobile
