/*
 * Builds picture paths under the app's data folder, from a number that wraps around or from a
 * random draw.
 */
#include "data/leaderboard_avatars.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/core/service.h"

namespace Data::LeaderboardAvatars {

// One past the number of the last picture.
constexpr int s_availableImages = 35;
constexpr int s_fallbackImages = 2;

std::string GetAvatarURL(int avatarNum, int firstImageNum) {
  // Capped at 34, so the modulus below is at least 1.
  const int first = std::min(firstImageNum, s_availableImages - 1);
  // From picture 1 the modulus is 34: number 33 gives picture 34, and number 34 is back at picture
  // 1.
  return fmt::format("{}/Avatars/a_{}.jpg", Engine::App::DataPath(),
                     avatarNum % (s_availableImages - first) + first);
}

std::string GetRandomAvatarURL() { return GetAvatarURL(Engine::Random::Int(1, s_availableImages)); }

std::string GetFallbackAvatarURL() {
  return fmt::format("{}/Avatars/f_{}.jpg", Engine::App::DataPath(),
                     Engine::Random::Int(0, s_fallbackImages));
}

std::string GetOwnFallbackAvatarURL() {
  // Drawn once, when the service object is made; later calls read the same path.
  struct OwnFallback {
    std::string URL = GetFallbackAvatarURL();
  };
  return Engine::Service<OwnFallback>().URL;
}

}  // namespace Data::LeaderboardAvatars
