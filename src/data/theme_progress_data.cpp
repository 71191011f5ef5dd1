/*
 * Writes one theme's scores as text, which UserData::ToString joins into its own.
 */
#include "data/theme_progress_data.h"

#include <fmt/core.h>

namespace Data {

std::string ThemeProgressData::ToString() const {
  return fmt::format("{{ Id: {}, HighScore: {}, LastScore: {}  }}", Id, HighScore, LastScore);
}

}  // namespace Data
