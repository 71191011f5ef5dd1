#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// An HTTP server on a free port of 127.0.0.1 that records what it is sent.
class LoopbackServer {
 public:
  struct Request {
    std::string Method;
    std::string Path;
    // By lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Body;

    // Empty when there is none. The name's case does not matter.
    [[nodiscard]] std::string Header(const std::string& name) const;
  };
  struct Response {
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;
    // Holds the answer back until Release, or for as long as the server lives.
    bool Stall = false;
  };
  // Called on the server's threads, one call at a time. It must not touch the engine.
  using Handler = std::function<Response(const Request&)>;

  // Without a handler every answer is an empty 200.
  explicit LoopbackServer(Handler handler = {});
  ~LoopbackServer();

  void SetHandler(Handler handler);
  // Lets the answers held back so far go.
  void Release();

  // "http://127.0.0.1:<port>" and then `path`.
  [[nodiscard]] std::string Url(const std::string& path = "") const;
  // In the order of their arrival.
  [[nodiscard]] std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Testing
