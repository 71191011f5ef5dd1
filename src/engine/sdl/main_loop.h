#pragma once

namespace Engine {

class Runtime;
class Window;

// Feeds the window's events to the runtime and shows its frames, until the window is closed or the
// process is told to end. The runtime must draw on the window's renderer.
void RunMainLoop(Window& window, Runtime& runtime);

}  // namespace Engine
