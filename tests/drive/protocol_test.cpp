/*
 * Sends text commands to a running game and checks the JSON that comes back, along with the state
 * the game is in afterwards. The fixture launches the game and runs one frame, so there is a scene
 * before the first command. Commands go through Send, which hands the line to Drive::Execute and
 * parses the reply, so a reply that is not valid JSON fails the test as well.
 */
#include "drive/protocol.h"

#include "engine/core/files.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using Engine::Value;

class ProtocolTest : public GameTest {
 protected:
  ProtocolTest() {
    Launch();
    Step();
  }

  Value Send(const std::string& line) { return Engine::ParseJson(Drive::Execute(*Driver, line)); }

  // Two world units square, and above everything of the game.
  static Node& AddProbe(const std::string& name, Vec2 position) {
    Node& node = Engine::Scenes::SceneRoot().AddChild(name);
    node.KeepAcrossScenes();
    node.Add<Engine::SortingGroup>().Order = 1'000'000;
    node.Position = position;
    node.SetSize(Vec2(2));
    return node;
  }
};

TEST_F(ProtocolTest, StepsTheVirtualClock) {
  const Engine::LongSeconds start = Driver->Clock().Elapsed();
  const std::uint64_t frame = Time::FrameCount();
  EXPECT_EQ(Send("step 0")["scene"], Value("Startup"));
  // Six frames of the default length and two of 12.5 ms make 8 frames and 0.1 s + 0.025 s = 0.125
  // s. A step of 0 only reports, and extra blanks or a trailing carriage return do not matter.
  Send("step 6");
  Send(" step  2 12.5\r");
  EXPECT_EQ(Time::FrameCount() - frame, 8u);
  EXPECT_NEAR((Driver->Clock().Elapsed() - start).count(), 0.125, 1e-9);
}

TEST_F(ProtocolTest, ReportsWhatIsShownAndWhatATapWouldPress) {
  int clicks = 0;
  AddProbe("Covered", {0, 0}).Add<Engine::Button>();
  // Added after Covered at the same spot, so it lies on top and takes the tap. Covered can still
  // be found, but not pressed.
  AddProbe("Probe", {0, 0}).Add<Engine::Button>().OnClick.Add(this, [&] { ++clicks; });
  AddProbe("Away", {100, 0}).Add<Engine::Button>();
  AddProbe("Shown", {0, 0}).Add<Engine::Label>().Text = "shown";
  Node& faded = AddProbe("Faded", {0, 0});
  faded.Add<Engine::CanvasGroup>().Alpha = 0;
  faded.Add<Engine::Label>().Text = "faded";

  // So wide that it is letterboxed.
  EXPECT_EQ(Engine::ToJson(Send("resize 1000 600")["buttons"].AsList().back()),
            R"({"name":"Probe","x":500,"y":300,"enabled":true})");
  EXPECT_TRUE(State().FindButton("Covered") && !State().CanPress("Covered"));
  EXPECT_FALSE(State().FindButton("Away"));
  EXPECT_TRUE(HasLabel("shown"));
  EXPECT_FALSE(HasLabel("faded"));

  // The tap clicks once. The second press is let go 290 pixels away, off the button, and must not
  // count.
  for (const char* line : {"tap 500 300", "down 500 300", "move 500 10", "up 500 10"}) Send(line);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ProtocolTest, AShotFollowsTheWindowsSize) {
  const std::string file = Folder.Path() + "/a shot.png";
  for (const int width : {200, 320}) {
    Send(fmt::format("resize {} 400", width));
    EXPECT_FALSE(Send("shot " + file).Find("error"));
    EXPECT_EQ(Engine::DecodeImage(Engine::Files::Read(file), 1 << 20).value().Width, width);
  }
}

TEST_F(ProtocolTest, APausedGameFollowsAResizeWhileItsTimeStandsStill) {
  WaitFor("the tutorial's board", [&] { return State().Play && State().Play->Input; });
  Run(2s);
  Send("focus 0");
  const Engine::LongSeconds pausedAt = Time::Now();
  // The layout has to be final while the game is still paused: 30 frames after the focus returns,
  // the board must be reported just the same.
  const Value paused = Send("resize 720 960");
  EXPECT_EQ(Time::Now(), pausedAt);

  Send("focus 1");
  EXPECT_EQ(Engine::ToJson(paused["board"]), Engine::ToJson(Send("step 30")["board"]));
}

TEST_F(ProtocolTest, AFaultyCommandIsAnsweredAndChangesNothing) {
  const std::uint64_t frame = Time::FrameCount();
  // The third line is invalid UTF-8 with a quote, and its reply must still parse. Arguments are
  // checked before anything runs, so "step 1 nan" may not advance even one frame.
  for (const char* line : {"", "jump", "\xff\"", "step", "step -1", "step 1.5", "step 1 -4",
                           "step 1 nan", "step 1 2 3", "tap 1", "tap a b", "down 1 inf", "focus 2",
                           "resize 0 10", "resize 99999 10", "text", "shot", "shot /no/such.png"}) {
    EXPECT_TRUE(Send(line)["error"].IsText()) << line;
  }
  EXPECT_EQ(Time::FrameCount(), frame);
}

}  // namespace
}  // namespace Testing
