#pragma once

#include <string>

// The paths of the pictures that ship in the data folder.
namespace Data::LeaderboardAvatars {

// Counts round and round through the pictures from `firstImageNum` to the last.
[[nodiscard]] std::string GetAvatarURL(int avatarNum, int firstImageNum = 1);
[[nodiscard]] std::string GetRandomAvatarURL();
// One of two pictures for a player who has none.
[[nodiscard]] std::string GetFallbackAvatarURL();
// The one of those two that stands for this player, the same for as long as the game runs.
[[nodiscard]] std::string GetOwnFallbackAvatarURL();

}  // namespace Data::LeaderboardAvatars
