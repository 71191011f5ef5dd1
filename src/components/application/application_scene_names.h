/*
 * Holds the fixed scene aliases and declares the functions that derive the others from a theme's
 * id.
 */
#pragma once

#include <string>
#include <string_view>

namespace Components::ApplicationSceneNames {

// Being inline, each constant is one array shared by the files that include it.
inline constexpr char Startup[] = "Startup";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char GameScene[] = "GameScene";
inline constexpr char GameSceneFTUE[] = "GameScene_FTUE";
inline constexpr char GameOver[] = "GameOver";

// "theme1" gives "GameScene_Theme1" and "Tutorial_Theme1".
[[nodiscard]] std::string GetGameSceneAlias(std::string_view themeID);
[[nodiscard]] std::string GetTutorialSceneAlias(std::string_view themeID);

}  // namespace Components::ApplicationSceneNames
