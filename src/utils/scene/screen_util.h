#pragma once

namespace Engine {
class Node;
}

namespace Quillbay::Utils::ScreenUtil {

// Wider than 9:16.
[[nodiscard]] bool IsTabletAspectRatio();
// True when a corner of the node's rectangle is on the screen.
[[nodiscard]] bool IsVisibleOnScreen(const Engine::Node& node);

}  // namespace Quillbay::Utils::ScreenUtil
