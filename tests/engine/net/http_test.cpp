/*
 * Sends real requests to a server on the loopback interface and checks what the HTTP client makes
 * of the answers. Answer picks the reply by path and otherwise echoes method and path, so a body
 * shows which request arrived. Start only begins a request, while Send also waits for its
 * response, and timeouts follow the test's clock instead of real time.
 */
#include "engine/net/http.h"

#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace Testing {
namespace {

using Engine::HttpRequest;
using Engine::HttpResponse;
using Method = HttpRequest::Method;

class HttpTest : public RuntimeTest {
 protected:
  static LoopbackServer::Response Answer(const LoopbackServer::Request& request) {
    if (request.Path == "/missing") return {404, "no such thing"};
    if (request.Path == "/stall") return {.Stall = true};
    if (request.Path == "/moved") return {302, "", {{"Location", "/here"}}};
    if (request.Path == "/loop") return {302, "", {{"Location", "/loop"}}};
    if (request.Path == "/file") return {302, "", {{"Location", "file:///etc/passwd"}}};
    return {200, request.Method + " " + request.Path};
  }

  static Task<HttpResponse> Start(HttpRequest request) {
    return Engine::Http::Instance().Send(std::move(request));
  }
  HttpResponse Send(HttpRequest request) { return Await(Start(std::move(request))); }

  LoopbackServer Server{Answer};
};

TEST_F(HttpTest, CarriesMethodHeadersAndBody) {
  // Over 2 MiB with a zero byte near the end: the body has to be sent by its length, not up to the
  // first zero.
  const std::string body = std::string(2 << 20, 'x') + '\0' + "end";
  EXPECT_EQ(Send({.Url = Server.Url("/a")}).Body, "GET /a");
  EXPECT_EQ(Send({Method::Post, Server.Url("/b")}).Body, "POST /b");
  EXPECT_EQ(Send({Method::Put, Server.Url("/c"), {{"Content-Type", "text/x"}}, body}).Body,
            "PUT /c");

  const LoopbackServer::Request put = Server.Requests().back();
  // Compared outside of EXPECT_EQ, which would print both bodies on failure.
  EXPECT_TRUE(put.Body == body);
  EXPECT_EQ(put.Header("Content-Type"), "text/x");
  EXPECT_EQ(put.Header("Expect"), "");
}

TEST_F(HttpTest, AnErrorStatusFailsButKeepsItsBody) {
  const HttpResponse response = Send({.Url = Server.Url("/missing")});
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.Status, 404);
  EXPECT_EQ(response.Body, "no such thing");
}

TEST_F(HttpTest, OnlyAGetFollowsRedirects) {
  EXPECT_EQ(Send({.Url = Server.Url("/moved")}).Body, "GET /here");
  // The redirect itself is the answer; the body is not sent on to another address.
  EXPECT_EQ(Send({Method::Post, Server.Url("/moved")}).Status, 302);
}

TEST_F(HttpTest, UnsafeAndImpossibleRequestsFailWithoutAnAnswer) {
  // The temporary server is gone at the end of this statement, so nothing listens at its address
  // any more.
  const std::string closed = LoopbackServer().Url();
  const HttpRequest requests[] = {
      {.Url = "file:///etc/passwd"},
      {.Url = Server.Url().substr(std::size("http:/"))},
      {.Url = closed},
      {.Url = Server.Url("/file")},
      {.Url = Server.Url("/loop")},
      {.Url = Server.Url("/long"), .MaxResponseBytes = std::string("GET /long").size() - 1},
      {.Url = Server.Url("/forged"), .Headers = {{"X-Key", "a\r\nX-Forged: b"}}},
  };
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Send(request);
    EXPECT_FALSE(response.Succeeded()) << request.Url;
    // Holds even where the server did answer, as with the redirects: a request that fails this way
    // passes on neither status nor body.
    EXPECT_EQ(response.Status, 0) << request.Url;
    EXPECT_EQ(response.Body, "") << request.Url;
  }
}

TEST_F(HttpTest, AStalledRequestTimesOutOnTheRuntimesClockAndHoldsNoOtherUp) {
  const auto stalled = Start({.Url = Server.Url("/stall"), .Timeout = 60s});
  // Finishes while the first request is still waiting, so requests do not queue behind one
  // another.
  EXPECT_TRUE(Send({.Url = Server.Url()}).Succeeded());
  EXPECT_TRUE(stalled.IsRunning());

  // Moves only the runtime's clock, so the timeout of a minute is reached without waiting for it.
  Clock.Advance(60s);
  Step();
  ASSERT_TRUE(stalled.IsDone());
  EXPECT_FALSE(stalled.Result().Succeeded());
}

TEST_F(HttpTest, QuittingAbandonsARequest) {
  const auto stalled = Start({.Url = Server.Url("/stall")});
  Step();
  Relaunch();
  // The old runtime took the request with it, so the task never gets a result; the new runtime
  // must be able to send at once.
  EXPECT_FALSE(stalled.IsDone());
  EXPECT_TRUE(Send({.Url = Server.Url()}).Succeeded());
}

}  // namespace
}  // namespace Testing
