#include "utils/loading/web_string_loader.h"

#include "engine/core/log.h"
#include "engine/net/http.h"

namespace Quillbay::Utils::Loading::WebStringLoader {

Engine::Task<Result> LoadFromURL(std::string url) {
  Engine::HttpResponse response = co_await Engine::Http::Instance().Send({.Url = url});
  if (response.Succeeded()) co_return Result{true, std::move(response.Body)};
  Engine::Log::Error("Error could not load file from \"{}\"", url);
  co_return Result{};
}

}  // namespace Quillbay::Utils::Loading::WebStringLoader
