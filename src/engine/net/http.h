#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace Engine {

struct HttpRequest {
  enum class Method { Get, Post, Put };

  Method Verb = Method::Get;
  // http or https, also after a redirect. Only a Get follows redirects.
  std::string Url;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  // On the runtime's clock.
  Seconds Timeout{15};
  // A longer answer is an error.
  std::size_t MaxResponseBytes = 4 << 20;
};

struct HttpResponse {
  // 0 when no whole answer came.
  int Status = 0;
  std::string Body;
  // Empty for a 2xx answer. It never holds the request's headers or body.
  std::string Error;

  [[nodiscard]] bool Succeeded() const { return Error.empty(); }
};

// Requests are polled from the frame loop and never block it. Certificates are checked.
class Http : public Object {
 public:
  // When set, it answers every request in the network's place, a frame later. While it has no
  // answer it is asked again in every frame, until the request times out.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> StandIn;

  Http();
  ~Http() override;

  [[nodiscard]] static Http& Instance();

  // Always ends with a response, and never throws.
  Task<HttpResponse> Send(HttpRequest request);

  // For a virtual clock, which would outrun any server: blocks until no request is under way, or
  // for that much real time.
  void WaitForRequests(Seconds limit);

 private:
  struct Transfers;
  std::unique_ptr<Transfers> _transfers;
};

}  // namespace Engine
