#include "utils/loading/web_texture_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"
#include "utils/string_util.h"

namespace Quillbay::Utils::Loading {
namespace {

bool IsWebAddress(std::string_view address) {
  const std::string lowered = StringUtil::ToLower(address);
  return lowered.starts_with("http://") || lowered.starts_with("https://");
}

// Links and ".." are resolved first, so that neither leads out of the folder.
std::optional<std::string> ReadFromDataFolder(const std::string& path) try {
  const auto folder = std::filesystem::canonical(Engine::App::DataPath());
  const auto file = std::filesystem::canonical(path);
  if (std::ranges::mismatch(folder, file).in1 != folder.end()) return std::nullopt;
  return Engine::Files::Read(file, WebTextureLoader::s_maxBytes);
} catch (const std::system_error&) {
  return std::nullopt;
}

Task<std::optional<std::string>> Fetch(std::string address) {
  // One picture a frame at most: a long list neither stalls a frame nor nests its loads.
  co_await NextFrame();
  if (!IsWebAddress(address)) co_return ReadFromDataFolder(address);

  Engine::HttpResponse response = co_await Engine::Http::Instance().Send(
      {.Url = address, .MaxResponseBytes = WebTextureLoader::s_maxBytes});
  if (!response.Succeeded()) co_return std::nullopt;
  co_return std::move(response.Body);
}

void ExecuteOnLoadActions(WebTextureLoader::TextureData& data) {
  for (const auto& callback : std::exchange(data.StatusCallbacks, {})) {
    Log::Failures([&] { callback(data); });
  }
}

}  // namespace

WebTextureLoader& WebTextureLoader::Instance() { return Engine::Service<WebTextureLoader>(); }

void WebTextureLoader::QueueTextureLoad(const std::string& mediaURL,
                                        TextureStatusCallback callback) {
  std::shared_ptr<TextureData>& entry = _textureDict[mediaURL];
  if (!entry) {
    entry = std::make_shared<TextureData>(
        TextureData{.MediaURL = mediaURL, .Status = TextureStatus::QUEUED});
    _queue.push_back(entry);
  }
  // The callback may clear the cache.
  const std::shared_ptr<TextureData> data = entry;
  if (data->Status == TextureStatus::LOADED || data->Status == TextureStatus::ERRORED)
    return callback(*data);
  data->StatusCallbacks.push_back(std::move(callback));
  StartQueuedLoads();
}

void WebTextureLoader::StartQueuedLoads() {
  while (_texturesLoading < MaxParallelLoads && !_queue.empty()) {
    auto next = std::move(_queue.front());
    _queue.pop_front();
    LoadTextureFromURL(std::move(next));
  }
}

Task<> WebTextureLoader::LoadTextureFromURL(std::shared_ptr<TextureData> data) {
  data->Status = TextureStatus::LOADING;
  ++_texturesLoading;
  if (auto file = co_await Fetch(data->MediaURL)) {
    Log::Failures(
        [&] { data->Texture = Engine::Texture::FromFile(std::move(*file), s_maxPixels); });
  }
  data->Status = data->Texture ? TextureStatus::LOADED : TextureStatus::ERRORED;

  ExecuteOnLoadActions(*data);
  --_texturesLoading;
  StartQueuedLoads();
}

}  // namespace Quillbay::Utils::Loading
