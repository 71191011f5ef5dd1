#pragma once

#include <filesystem>

namespace Bake {

// Brings the data folder up to date, keeping slow results in "<data folder>.cache" beside it.
// Returns how many of those had to be rendered afresh. Faulty content throws a ContentError.
int BakeContent(const std::filesystem::path& contentFolder,
                const std::filesystem::path& dataFolder);

}  // namespace Bake
