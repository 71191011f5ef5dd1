#include "engine/net/http.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/service.h"

namespace Engine {
namespace {

constexpr long s_maxRedirects = 5;
constexpr char s_timedOut[] = "Request timeout";

bool HasControlCharacter(std::string_view text) {
  // Unsigned, because where char is signed the bytes of UTF-8 text above 0x7f would be negative
  // and count as control characters. Tabs and line breaks are refused.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool IsValidHeader(const std::pair<std::string, std::string>& header) {
  const auto& [name, value] = header;
  // SetHeaders joins name and value with a colon, so the name must not contain one.
  return !name.empty() && name.find_first_of(": ") == std::string::npos &&
         !HasControlCharacter(name) && !HasControlCharacter(value);
}

// curl would guess a scheme for an address without one.
bool IsWebAddress(const std::string& url) {
  return (curl_strnequal(url.c_str(), "http://", 7) ||
          curl_strnequal(url.c_str(), "https://", 8)) &&
         !HasControlCharacter(url);
}

HttpResponse Failure(std::string reason) { return {.Error = std::move(reason)}; }

// One request under way. Destroying it abandons the request.
class Transfer {
 public:
  Transfer(std::shared_ptr<CURLM> multi, const HttpRequest& request)
      : _multi(std::move(multi)), _maxBytes(request.MaxResponseBytes) {
    SetConnection(request.Url);
    SetMethod(request);
    SetHeaders(request);
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
    // A failed start counts as a result, so Send does not wait for the deadline.
    if (curl_multi_add_handle(_multi.get(), _easy) != CURLM_OK) Result = CURLE_FAILED_INIT;
  }
  ~Transfer() {
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlast its use by the handle.
    curl_multi_remove_handle(_multi.get(), _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }
  // curl holds this object's address for its callbacks, so it must not be copied or moved.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Empty while the request is under way.
  std::optional<CURLcode> Result;

  HttpResponse TakeResponse() {
    if (!Result) return Failure(s_timedOut);
    // This is how curl reports that Receive refused a chunk.
    if (*Result == CURLE_WRITE_ERROR) return Failure("The answer is too long");
    if (*Result != CURLE_OK) return Failure(curl_easy_strerror(*Result));
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // 204 leaves the error empty; 404 gives "HTTP 404" and still hands over the body.
    return {static_cast<int>(status), std::move(_body),
            status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
  }

 private:
  void SetConnection(const std::string& url) {
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // An abandoned transfer must not wait for its name lookup.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    // Parsing the whole certificate bundle takes several frames; the folder is read on demand.
    if (curl_version_info(CURLVERSION_NOW)->capath)
      curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr);
    // The option would override these variables, so it is set only when neither exists.
    if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) {
      curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
  }

  void SetMethod(const HttpRequest& request) {
    if (request.Verb == HttpRequest::Method::Get) {
      curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, s_maxRedirects);
      return;
    }
    // The size must come first: COPYPOSTFIELDS copies that many bytes at once, and without it
    // would stop at the first zero byte.
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
    curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
    if (request.Verb == HttpRequest::Method::Put) {
      // The body options have made this a POST; only the verb is replaced.
      curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }
  }

  void SetHeaders(const HttpRequest& request) {
    // To curl, "Name:" drops a header and "Name;" sends it empty.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : request.Headers) {
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      _headers = curl_slist_append(_headers, line.c_str());
    }
    // curl keeps the pointer rather than a copy, so the list is freed only in the destructor.
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 end the transfer.
    if (count > transfer._maxBytes - transfer._body.size()) return CURL_WRITEFUNC_ERROR;
    transfer._body.append(bytes, count);
    return count;
  }

  std::shared_ptr<CURLM> _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::size_t _maxBytes;
  std::string _body;
};

}  // namespace

struct Http::Transfers {
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Runs when the last holder lets go, so curl's global state outlasts the multi handle.
    Multi.reset(curl_multi_init(), [](CURLM* multi) {
      curl_multi_cleanup(multi);
      curl_global_cleanup();
    });
  }

  // Does what can be done without waiting, and tells whether any transfer is still under way.
  bool Poll() {
    int running = 0;
    curl_multi_perform(Multi.get(), &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(Multi.get(), &queued)) {
      void* transfer = nullptr;
      // The pointer stored by the Transfer's constructor leads from curl's handle back to its
      // object.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE)
        static_cast<Transfer*>(transfer)->Result = message->data.result;
    }
    return running > 0;
  }

  // Shared with the transfers, whose tasks may be taken down after this service.
  std::shared_ptr<CURLM> Multi;
};

Http::Http() = default;
// Defined here, where Transfers is complete, because the unique_ptr has to delete it.
Http::~Http() = default;

Http& Http::Instance() { return Service<Http>(); }

// The request is taken by value, so the coroutine owns it across its waits.
Task<HttpResponse> Http::Send(HttpRequest request) {
  if (!IsWebAddress(request.Url)) co_return Failure("Not an http or https address");
  if (!std::ranges::all_of(request.Headers, IsValidHeader)) co_return Failure("Invalid header");
  const LongSeconds deadline = Time::RealSinceStartup() + request.Timeout;
  if (StandIn) {
    do {
      co_await NextFrame();
      if (auto response = StandIn(request)) co_return std::move(*response);
    } while (Time::RealSinceStartup() < deadline);
    co_return Failure(s_timedOut);
  }

  // An offline game never pays for starting curl.
  if (!_transfers) _transfers = std::make_unique<Transfers>();
  // Lives in the coroutine's frame, so its address stays fixed, and destroying the task abandons
  // the request.
  Transfer transfer(_transfers->Multi, request);
  // Starts the request now instead of a frame later.
  _transfers->Poll();
  do {
    co_await NextFrame();
    _transfers->Poll();
  } while (!transfer.Result && Time::RealSinceStartup() < deadline);
  co_return transfer.TakeResponse();
}

void Http::WaitForRequests(Seconds limit) {
  if (!_transfers) return;
  using namespace std::chrono;
  const auto start = steady_clock::now();
  while (_transfers->Poll()) {
    // Rounded up, so the last 0.4 ms become a wait of 1 ms instead of a return before the limit.
    const auto left = ceil<milliseconds>(limit - (steady_clock::now() - start));
    if (left <= 0ms) return;
    // Returns early when a connection has something to do, and the loop polls again. The waiting
    // tasks see their results only when they next resume.
    curl_multi_poll(_transfers->Multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
  }
}

}  // namespace Engine
