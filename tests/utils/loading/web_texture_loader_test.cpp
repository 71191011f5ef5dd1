/*
 * Tests where the texture loader takes pictures from and what it refuses, using a loopback server
 * and files in a temporary folder. Load queues an address and runs frames until its callback
 * reports a status. Answer picks a response by path, and some of the bad ones hold a real picture,
 * so that only one thing is wrong with them.
 */
#include "utils/loading/web_texture_loader.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace Quillbay::Utils::Loading {
namespace {

using Server = Testing::LoopbackServer;
using Status = WebTextureLoader::TextureStatus;

class WebTextureLoaderTest : public Testing::RuntimeTest {
 protected:
  Status Load(const std::string& address) {
    const Engine::Signal<Status> result;
    WebTextureLoader::Instance().QueueTextureLoad(address, [result](const auto& data) {
      // A texture must come with LOADED and with no other status.
      EXPECT_EQ(data.Texture != nullptr, data.Status == Status::LOADED);
      result(data.Status);
    });
    return Await(result.Wait());
  }

  Server::Response Answer(const std::string& path) const {
    if (path == "/missing") return {.Status = 404, .Body = Picture};
    if (path == "/text") return {.Body = "not a picture"};
    // A valid picture padded past the limit, so its size alone is at fault.
    if (path == "/huge") return {.Body = Picture + std::string(WebTextureLoader::s_maxBytes, ' ')};
    // The target is a readable picture, so only the change from web to file can be the reason to
    // refuse it.
    if (path == "/to-file") return {.Status = 302, .Headers = {{"Location", "file://" + Avatar}}};
    if (path == "/moved") return {.Status = 302, .Headers = {{"Location", "/a"}}};
    return {.Body = Picture};
  }

  const std::string Avatar = Testing::DataPath() + "/Avatars/a_1.jpg";
  const std::string Picture = Engine::Files::Read(Avatar);
  // Declared last, because its handler reads Avatar and Picture, which must be built before it and
  // outlive it.
  Server Web{[this](const Server::Request& request) { return Answer(request.Path); }};
};

TEST_F(WebTextureLoaderTest, DownloadsEachAddressOnceAndInOrderEvenIfACallbackFails) {
  auto& loader = WebTextureLoader::Instance();
  std::vector<std::string> heard;
  const auto ask = [&](const std::string& path) {
    loader.QueueTextureLoad(Web.Url(path), [&heard, path](const auto&) { heard.push_back(path); });
  };
  // The later ask for /a is answered by this same download, ahead of /missing and /c, although
  // this callback throws.
  loader.QueueTextureLoad(Web.Url("/a"),
                          [](const auto&) { throw std::runtime_error("broken view"); });
  for (const char* path : {"/missing", "/c", "/a"}) ask(path);
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));

  // Answered without another frame or a fourth request: failures are remembered as well.
  ask("/missing");
  EXPECT_THAT(heard, testing::ElementsAre("/a", "/missing", "/c", "/missing"));
  EXPECT_EQ(Web.Requests().size(), 3u);
}

TEST_F(WebTextureLoaderTest, TakesOnlyBoundedPicturesFromTheWeb) {
  EXPECT_EQ(Load(Web.Url("/moved")), Status::LOADED);
  for (const char* path : {"/missing", "/text", "/huge", "/to-file"}) {
    EXPECT_EQ(Load(Web.Url(path)), Status::ERRORED) << path;
  }
}

TEST_F(WebTextureLoaderTest, ReadsNoFileOutsideTheDataFolder) {
  const std::string data = Folder.Path() + "/data";
  // This path begins with the data folder's own path, so comparing text prefixes alone would let
  // it in.
  const std::string outside = data + "-private/photo.jpg";
  Engine::Files::Replace(data + "/inside.jpg", Picture);
  Engine::Files::Replace(outside, Picture);
  std::filesystem::create_symlink(outside, data + "/link.jpg");
  std::filesystem::create_symlink(Options.DataPath + "/Main.bundle", data + "/Main.bundle");
  Options.DataPath = data;
  Relaunch();

  EXPECT_EQ(Load(data + "/inside.jpg"), Status::LOADED);
  // The outside picture is tried directly, through "..", through a link and as a file URL;
  // /dev/zero would never end if read.
  const std::string refused[]{outside,
                              data + "/../data-private/photo.jpg",
                              data + "/link.jpg",
                              "file://" + outside,
                              data,
                              "/dev/zero",
                              "ftp://127.0.0.1/a.jpg",
                              ""};
  for (const std::string& address : refused) EXPECT_EQ(Load(address), Status::ERRORED) << address;
}

}  // namespace
}  // namespace Quillbay::Utils::Loading
