/*
 * Builds trees of nodes from JSON and checks the order of component hooks, the errors for faulty
 * content, the layout of rectangles and the change of scenes. Probe notes each hook with its
 * node's name in a Journal service, and TakeNotes hands over the notes and empties it, so each
 * check sees only what happened since the last.
 */
#include <gmock/gmock.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "support/runtime_test.h"
#include "support/trees.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
  std::vector<std::string> Notes;
};

class Probe : public Component {
 public:
  Ref<Node> Target;

  void Describe(Fields& fields) override { VX_FIELDS(fields, Target); }

 protected:
  void OnCreate() override { Note("create"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }

 private:
  void Note(std::string hook) {
    Engine::Service<Journal>().Notes.push_back(hook + " " + GetNode().Name);
  }
};

class NodeTest : public Testing::RuntimeTest {
 protected:
  // Content names components by type, so Probe has to be registered before a tree that uses it is
  // built.
  NodeTest() { Engine::Service<Engine::ComponentRegistry>().Add<Probe>("Probe"); }

  static std::vector<std::string> TakeNotes() {
    return std::exchange(Engine::Service<Journal>().Notes, {});
  }
};

TEST_F(NodeTest, HiddenTreesAreCreatedAtOnceAndStartWhenShown) {
  Node& popup = Testing::BuildTree(
      R"({"name": "popup", "active": false, "components": [{"type": "Probe", "fields": {}}],
    "children": [{"name": "x"}, {"name": "row", "components": [{"type": "Probe", "fields": {"Target": "x"}}], "children": [{"name": "x"}]}]})");
  Step();
  // Creation does not wait for the tree to be shown and goes from child to parent; start and
  // update wait, and go from parent to child.
  EXPECT_THAT(TakeNotes(), ElementsAre("create row", "create popup"));
  // Both popup and row have a child x. The path is looked up from the component's own node, so
  // row's child is meant.
  EXPECT_EQ(popup.Find("row")->Get<Probe>()->Target, popup.Find("row/x"));

  // Shown after this frame's updates, yet started before it is drawn.
  Tween::Call(popup, 0s, [&] { popup.SetActive(true); });
  Step();
  // Started in the frame in which it was shown, but its first update comes only with the next.
  EXPECT_THAT(TakeNotes(), ElementsAre("start popup", "start row"));
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("update popup", "update row"));
}

TEST_F(NodeTest, FaultyContentNamesItsPlaceAndLeavesNothingBehind) {
  // Each first part is pasted into a component below, next to "at", the place that errors quote.
  const std::pair<std::string, std::string> cases[] = {
      {R"("type": "Ghost", "fields": {})", "a.yaml:3: Ghost: unknown component"},
      {R"("type": "Probe", "fields": {"Tarket": "."})", "a.yaml:3: Probe: unknown field 'Tarket'"},
      {R"("type": "Probe", "fields": {"Target": "b"})",
       "a.yaml:3: Probe: Target: there is no node 'b'"},
      {R"("type": "Image", "fields": {"Sprite": "ui/none"})", "Sprite: unknown sprite 'ui/none'"},
  };
  for (const auto& [component, message] : cases) {
    const std::string tree =
        R"({"name": "a", "components": [{"at": "a.yaml:3", )" + component + "}]}";
    EXPECT_THAT([&] { Testing::BuildTree(tree); },
                ThrowsMessage<Engine::DataError>(HasSubstr(message)));
  }
  // The node was part of a tree that failed halfway, so it must have been taken out again.
  EXPECT_TRUE(Engine::Scenes::SceneRoot().Children().empty());
}

TEST_F(NodeTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
  Node& canvas = Testing::BuildTree(
      R"({"name": "canvas", "components": [{"type": "Canvas", "fields": {}}], "children": [
    {"name": "bar", "anchor": "top-edge", "pivot": [0.5, 1], "position": [0, -60], "size": [-80, 200]}]})");
  Node& bar = *canvas.Find("bar");
  // The bar stretches along the top edge, so its width is relative to the canvas: 1080 - 80 =
  // 1000. Its height is taken as it is.
  EXPECT_EQ(bar.Size(), Vec2(1000, 200));
  // The pivot is at the top, 60 below the canvas edge. At a scale of 0.01 that is 9.6 - 0.6 = 9.
  EXPECT_NEAR(bar.WorldRect().Max.y, 9.0f, 1e-4);

  Node& other = MakeNode();
  other.Position = {3, 1};
  other.Scale = Vec2(2);
  other.Rotation = 90;
  // The new parent is moved, doubled and turned, so the local values have to change for the place,
  // size and angle in the world to stay.
  bar.SetParent(other, Keep::World);
  EXPECT_LT(Engine::Distance(bar.WorldPosition(), {0, 9}), 1e-4);
  EXPECT_NEAR(bar.WorldScale().x, 0.01f, 1e-6);
  EXPECT_NEAR(bar.WorldRotation(), 0, 1e-4);
}

TEST_F(NodeTest, AHeldSceneWaitsAndThenReplacesAllThatIsNotKept) {
  const Ref<Node> old = MakeNode(), kept = MakeNode();
  kept->KeepAcrossScenes();
  const auto load = Engine::Scenes::LoadHeld("Startup", Engine::LoadSceneMode::Single);
  Step(3);
  // A held scene stops at 0.9 however many frames pass, and the old one stays until activation is
  // allowed.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(old);

  load->AllowActivation();
  Step();
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Startup");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_THROW(Engine::Scenes::Load("Nowhere"), Engine::DataError);
}

}  // namespace
