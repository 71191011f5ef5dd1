/*
 * Wraps an httplib server that listens on a thread of its own. State::Serve records each request,
 * asks the handler and copies out the answer. One mutex guards the record, the handler and the
 * release count, which the test's thread also uses. The constructor returns once the server runs,
 * and the destructor wakes the stalled answers before it stops the server and joins the thread.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "utils/string_util.h"

namespace Testing {

using Quillbay::Utils::StringUtil::ToLower;

std::string LoopbackServer::Request::Header(const std::string& name) const {
  // This finds a header because State::Serve stores the names in lower case.
  const auto found = Headers.find(ToLower(name));
  return found == Headers.end() ? "" : found->second;
}

struct LoopbackServer::State {
  void Serve(const httplib::Request& in, httplib::Response& out) {
    Request request{.Method = in.method, .Path = in.path, .Body = in.body};
    for (const auto& [name, value] : in.headers) request.Headers[ToLower(name)] = value;

    std::unique_lock lock(Mutex);
    // Recorded before the handler runs, so a stalled request already shows in Requests.
    Received.push_back(request);
    const Response response = Answer ? Answer(request) : Response{};
    if (response.Stall) {
      // Only a Release after this point counts: a request that arrives at a count of 2 waits for
      // 3. The wait gives up the mutex, so other requests are served meanwhile.
      const std::uint64_t releases = Releases;
      OnRelease.wait(lock, [&] { return Stopping || Releases != releases; });
    }
    out.status = response.Status;
    out.body = response.Body;
    for (const auto& [name, value] : response.Headers) out.set_header(name, value);
  }

  httplib::Server Server;
  std::thread Listener;
  int Port = 0;

  std::mutex Mutex;
  std::condition_variable OnRelease;
  bool Stopping = false;
  std::uint64_t Releases = 0;
  Handler Answer;
  std::vector<Request> Received;
};

LoopbackServer::LoopbackServer(Handler handler) : _state(std::make_unique<State>()) {
  SetHandler(std::move(handler));
  httplib::Server& server = _state->Server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
    _state->Serve(in, out);
  };
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  // An idle connection would hold up the shutdown, and a delayed packet the answer.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

  // Binding comes before the thread, so the port is known and a failure can throw while there is
  // nothing to join.
  _state->Port = server.bind_to_any_port("127.0.0.1");
  if (_state->Port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  _state->Listener = std::thread([&server] { server.listen_after_bind(); });
  // Stopping a server that is not running yet does nothing.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(_state->Mutex);
    _state->Stopping = true;
  }
  // Without this wake-up a stalled answer would keep its server thread busy, and the shutdown
  // would wait for it.
  _state->OnRelease.notify_all();
  _state->Server.stop();
  _state->Listener.join();
}

void LoopbackServer::SetHandler(Handler handler) {
  // Handlers run under this mutex, so the old one has finished its last call when this returns.
  const std::lock_guard lock(_state->Mutex);
  _state->Answer = std::move(handler);
}

void LoopbackServer::Release() {
  {
    const std::lock_guard lock(_state->Mutex);
    ++_state->Releases;
  }
  _state->OnRelease.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->Port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->Mutex);
  return _state->Received;
}

}  // namespace Testing
