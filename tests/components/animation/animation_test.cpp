/*
 * Runs flying sprites, coins, stars and a skeleton through simulated time and checks when their
 * callbacks fire and what the header shows. The components under test come from prefabs or from
 * JSON built into the scene, and find their targets in the header by node name. Callbacks append
 * words to a string, so one comparison covers order, repeats and omissions.
 */
#include "components/animation/spine_animation_controller.h"
#include "components/fly_ins/resource_animation_controllers.h"
#include "components/kit_test.h"
#include "components/text/resource_counter_view.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/label.h"
#include "support/player_record.h"

namespace Testing {
namespace {

using namespace Components;

class AnimationTest : public KitTest {
 protected:
  // A node with these components, which may refer to the header.
  template <class T>
  Ref<T> Build(std::string_view component) {
    // The text goes inside the array's brackets, so it may hold several components separated by
    // commas, as the skeleton test does.
    const auto nodes = Engine::ParseJson(fmt::format(R"([{{"components": [{}]}}])", component));
    Node& root = Engine::Scenes::SceneRoot();
    Engine::TreeBuilder::BuildScene(nodes, root);
    // The node just built is the last child of the root.
    return root.Children().back()->Get<T>();
  }

  // Initialized after the base class has made the canvas it is placed on.
  Node& Header = Prefab::Load("Header").Instantiate(*Canvas);
};

TEST_F(AnimationTest, BatchesCountTheirOwnArrivalsAndCompleteTogether) {
  const auto sprites = Prefab::Load("BoosterFlyIn").InstantiateAs<TargetedSprites>();
  std::string events;
  // An empty batch never reports, so "none" must not appear.
  sprites->Activate(0, {0, 0}, {1, 1}, {}, [&] { events += "none "; });
  sprites->Activate(20, {0, 0}, {3, 3}, {}, [&] { events += "first "; });
  sprites->AddAnimationCompleteCallback([&] { events += "all"; });
  Run(0.5s);
  // Starts while the first batch is under way. Each batch reports its own end, and the shared
  // callback waits for both and runs once.
  sprites->Activate(5, {1, 1}, {1, 1}, {}, [&] { events += "second "; });
  Run(2s);
  EXPECT_EQ(events, "first second all");
  // The second batch brings no lasting renderers of its own: 20 are there at the end, although 25
  // sprites were activated.
  EXPECT_EQ(sprites->GetNode().FindAllBelow<Engine::SpriteRenderer>().size(), 20u);
}

TEST_F(AnimationTest, StarsAreStoredAtOnceAndCountedOnArrival) {
  const auto stars = Build<StarAnimationController>(R"({"type": "StarAnimationController",
      "fields": {"Config": "star_flight", "_starBarTransform": "StarIcon"}})");
  // A reference to the label's own text, so later checks see each change.
  const std::string& shown = Header.Find("Stars")->FindBelow<Engine::Label>()->Text;
  Step();
  stars->AnimateStars(25, {0, 0});
  // The record holds all 25 stars before any sprite has landed; the label still reads 0 after 0.4
  // s and catches up later. Ten sprites stand for the 25.
  EXPECT_EQ(Record().Stars, 25u);
  EXPECT_EQ(stars->SpritesInFlight(), 10u);
  Run(0.4s);
  EXPECT_EQ(shown, "0");
  Run(2s);
  EXPECT_EQ(shown, "25");
}

TEST_F(AnimationTest, CoinsFlyInPilesAndFindTheClearButtonWhileItIsShown) {
  const auto coins = Build<CoinsAnimationController>(R"({"type": "CoinsAnimationController",
      "fields": {"Config": "coin_flight", "_coinBarTransform": "CoinIcon"}})");
  // The values sit on both sides of the limits: up to 100 gives 3 coins, up to 1000 gives 10, and
  // above that 20.
  for (const auto [value, pile] : {std::pair{100u, 3u}, {101u, 10u}, {1000u, 10u}, {1001u, 20u}}) {
    coins->AnimateCoins(value, {0, 0}, CoinsAnimationController::AnimationDirection::COIN_SPEND);
    EXPECT_EQ(coins->SpritesInFlight(), pile);
    // Lets the pile land, or it would be counted with the next one.
    Run(1.5s);
  }
  Node& button = MakeNode();
  button.Position = {2, 2};
  coins->SetClearButton(button);
  EXPECT_EQ(coins->GetBoosterPosition(Data::BoosterType::CLEAR_BAR), Vec2(2, 2));
  button.SetActive(false);
  // With the button hidden, a fixed position takes its place.
  EXPECT_EQ(coins->GetBoosterPosition(Data::BoosterType::CLEAR_BAR), Vec2(1.7f, -3.61f));
}

TEST_F(AnimationTest, ASkeletonsCallbackRunsOnceAndOnlyForItsOwnAnimation) {
  const auto character = Build<SpineAnimationController>(R"(
      {"type": "Skeleton", "fields": {"Data": "character_theme1"}},
      {"type": "SpineAnimationController", "fields": {}})");
  std::string events;
  // No time passes between these calls. Happy replaces Sad before it can finish, and the unknown
  // name neither disturbs Happy nor runs its callback.
  character->SetAnimation("Sad", true, 0, [&] { events += "sad "; });
  character->SetAnimation("Happy", true, 0, [&] { events += "happy "; });
  character->SetAnimation("Nonesuch", true, 0, [&] { events += "nonesuch "; });
  character->Fade(0, 0.5s, 0s, [&] { events += "gone "; });
  Run(0.2s);
  // Replaces the first fade after 0.2 of its 0.5 s, so "gone" is never heard. The run that follows
  // outlasts the 10 s of the new fade.
  character->Fade(1, 10s, 0s, [&] { events += "back"; });
  Run(11s);
  EXPECT_EQ(events, "happy back");
  EXPECT_EQ(character->AnimationName, "Happy");
}

}  // namespace
}  // namespace Testing
