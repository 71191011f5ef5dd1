// The yardstick: off screen at 540x960, one background and 450 blended 80-pixel quads from one
// atlas in one call, with one pixel read back. It draws a frame at once and another for every line
// of input, and answers each with the milliseconds that it took.

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include <SDL.h>

namespace {

constexpr int s_width = 540, s_height = 960;
constexpr int s_quadCount = 450, s_quadSide = 80;
constexpr int s_atlasSide = 1024, s_atlasColumns = 8;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending) {
  std::vector<Uint32> texels(width * height);
  // Gives varied colours under a high alpha: texel 1 is 2654435761 >> 8 = 0x9e3779, which becomes
  // 0xc09e3779. On a little-endian machine the top byte is alpha, here at least 192 of 255.
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = 0xc0000000 | i * 2654435761u >> 8;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, texels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, blending);
  return texture;
}

std::vector<SDL_Vertex> MakeQuads() {
  // Two triangles along the diagonal from (0, 0) to (1, 1). With no index list each quad takes six
  // vertices, 2700 in all.
  constexpr SDL_FPoint corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  std::mt19937 chance(1);
  std::vector<SDL_Vertex> vertices;
  for (int i = 0; i < s_quadCount; ++i) {
    // Left is at most 459 and top at most 879, so a quad never leaves the picture. The fixed seed
    // above repeats the same places on each run.
    const float left = chance() % (s_width - s_quadSide), top = chance() % (s_height - s_quadSide);
    const float column = chance() % s_atlasColumns, row = chance() % s_atlasColumns;
    for (const auto [x, y] : corners) {
      vertices.push_back({{left + x * s_quadSide, top + y * s_quadSide},
                          {255, 255, 255, 255},
                          {(column + x) / s_atlasColumns, (row + y) / s_atlasColumns}});
    }
  }
  return vertices;
}

}  // namespace

int main() {
  // The override priority beats an SDL_VIDEODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(SDL_CreateWindow("Bare loop", 0, 0, s_width, s_height, 0), -1, 0);
  if (!renderer) return 1;
  SDL_Texture* background = MakeTexture(renderer, s_width, s_height, SDL_BLENDMODE_NONE);
  SDL_Texture* atlas = MakeTexture(renderer, s_atlasSide, s_atlasSide, SDL_BLENDMODE_BLEND);
  const std::vector<SDL_Vertex> quads = MakeQuads();

  // getchar takes one character, so an empty line brings one frame and a longer line would bring
  // several.
  do {
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    SDL_RenderGeometry(renderer, atlas, quads.data(), static_cast<int>(quads.size()), nullptr, 0);
    const SDL_Rect place{0, 0, 1, 1};
    Uint32 pixel = 0;
    // SDL queues its drawing; reading back makes it carry the queue out before the clock is
    // stopped.
    SDL_RenderReadPixels(renderer, &place, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    std::printf("%f\n", taken.count());
    // Output into a pipe is held back in a buffer. Without the flush the parent would wait for
    // this line while getchar waits for the parent.
    std::fflush(stdout);
  } while (std::getchar() != EOF);
  SDL_Quit();
}
