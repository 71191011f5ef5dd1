#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Quillbay::Utils::Loading {

// Fetches each picture once, in the order asked. The addresses come from other players, so only
// http(s) addresses and files inside the read-only data folder are loaded, bounded in size.
class WebTextureLoader : public Engine::Object {
 public:
  enum class TextureStatus { DEFAULT, QUEUED, LOADING, LOADED, ERRORED };

  struct TextureData;
  using TextureStatusCallback = std::function<void(const TextureData&)>;

  struct TextureData {
    // Null unless LOADED.
    std::shared_ptr<const Engine::Texture> Texture;
    std::string MediaURL;
    std::vector<TextureStatusCallback> StatusCallbacks;
    TextureStatus Status = TextureStatus::DEFAULT;
  };

  static constexpr std::size_t s_maxBytes = 4 << 20;
  static constexpr std::size_t s_maxPixels = 2048 * 2048;

  unsigned MaxParallelLoads = 1;

  [[nodiscard]] static WebTextureLoader& Instance();

  // Calls back once, when the picture has loaded or failed, or at once if it already has. The
  // loader outlives every scene: wrap the callback in Guard.
  void QueueTextureLoad(const std::string& mediaURL, TextureStatusCallback callback);
  void ClearCache() { _textureDict.clear(); }

 private:
  void StartQueuedLoads();
  Task<> LoadTextureFromURL(std::shared_ptr<TextureData> data);

  std::map<std::string, std::shared_ptr<TextureData>> _textureDict;
  std::deque<std::shared_ptr<TextureData>> _queue;
  unsigned _texturesLoading = 0;
};

}  // namespace Quillbay::Utils::Loading
