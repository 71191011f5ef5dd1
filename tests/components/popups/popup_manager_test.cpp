/*
 * Opens and closes stacks of popups and checks what each change does to the popups beneath, to
 * clicks in progress and to the header. Popups are created under the manager's node and become
 * active only through AddPopup. A closed popup is either destroyed, which empties the references
 * to it, or kept in the cache for the next opening.
 */
#include "components/popups/popup_manager.h"

#include "components/kit_test.h"
#include "components/popups/error_popup.h"
#include "components/ui/reparenting_controller.h"

namespace Testing {
namespace {

// Records only whether the manager last enabled or disabled it.
struct PlainPopup : Popups::IGamePopup {
  void EnablePopup() override { Enabled = true; }
  void DisablePopup() override { Enabled = false; }
  bool Enabled = false;
};
// Adds nothing but a type of its own, to show that the manager looks popups up by their exact
// class.
struct DerivedPopup : PlainPopup {};

class PopupManagerTest : public KitTest {
 protected:
  template <class T = PlainPopup>
  Ref<T> MakePopup() {
    T& popup = Manager.GetNode().AddChild("Popup").Add<T>();
    // The safe area is the part that the header test stretches over the popup.
    popup.Options.SafeArea = popup.GetNode().AddChild("SafeArea");
    return popup;
  }

  Popups::PopupManager& Manager =
      Prefab::Load("PopupCanvas").Instantiate().Add<Popups::PopupManager>();
};

TEST_F(PopupManagerTest, CoversAndUncoversThePopupsBeneath) {
  const auto bottom = MakePopup(), middle = MakePopup();
  const auto top = MakePopup<DerivedPopup>();
  top->Options.IsOverlay = true;
  Manager.AddPopup(*bottom);
  Manager.AddPopup(*middle);
  Manager.AddPopup(*top);
  // Adding an active popup again changes nothing: the list below names it once.
  Manager.AddPopup(*top);
  EXPECT_EQ(Manager.ActivePopupNames(),
            (std::vector<std::string>{"PlainPopup", "PlainPopup", "DerivedPopup"}));
  // The middle popup hides the bottom one. The overlay leaves the middle one visible and only
  // disables it.
  EXPECT_FALSE(bottom->GetNode().IsShown());
  EXPECT_TRUE(middle->GetNode().IsShown() && !middle->Enabled && top->Enabled);

  // Closes a covered popup before the one above it, then closes the top one twice. The references
  // turn empty after the step, and the bottom popup must be both shown and enabled again.
  middle->ClosePopup();
  top->ClosePopup();
  top->ClosePopup();
  Step();
  EXPECT_FALSE(middle || top);
  EXPECT_TRUE(bottom->GetNode().IsShown() && bottom->Enabled);

  Manager.AddPopup(*MakePopup<DerivedPopup>());
  bottom->ClosePopup();
  // A DerivedPopup is still active and is a PlainPopup to C++, yet it does not count as one here.
  EXPECT_FALSE(Manager.HasActivePopup<PlainPopup>());
}

TEST_F(PopupManagerTest, ACachedPopupIsKeptButLosesItsListeners) {
  const Prefab prefab = Prefab::Load("ErrorPopup");
  auto& popup = Manager.GetOrCreatePopup<Popups::ErrorPopup>(prefab);
  int continued = 0;
  popup.OnContinueClicked.Add(this, [&] { ++continued; });

  for (const char* button : {"Continue", "Close"}) {
    EXPECT_FALSE(popup.GetNode().IsShown());
    // Every round gets the same object back, hidden until it is added again.
    EXPECT_EQ(&Manager.AddPopup(Manager.GetOrCreatePopup<Popups::ErrorPopup>(prefab)), &popup);
    Run(0.5s);
    Tap(popup.GetNode().Find(button)->WorldPosition());
    // Long enough for the button to spring back, deliver its click and close the popup.
    Run(0.3s);
    EXPECT_FALSE(Manager.HasActivePopups());
  }
  EXPECT_EQ(continued, 1);
}

TEST_F(PopupManagerTest, OpeningAPopupDropsAClickThatIsStillOnItsWay) {
  Node& header = Make<Components::HeaderPanel>("Header")->GetNode();
  const auto button = header.FindBelow<Components::GenericButton>();
  int clicks = 0;
  button->OnReleased.Add(this, [&] {
    ++clicks;
    Manager.AddPopup(*MakePopup());
  });
  Step();
  Tap(button->GetNode().WorldRect().Center());
  // A click is delivered a moment after the release, so this second tap is still waiting when the
  // first one opens the popup, which discards it.
  Tap(button->GetNode().WorldRect().Center());
  Run(0.5s);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupManagerTest, TheHeaderFollowsTheTopPopupAndComesBackAsItWas) {
  Node& header = Make<Components::HeaderPanel>("Header")->GetNode();
  const auto button = header.FindBelow<Components::GenericButton>();
  // The state to come back to. It is switched on while the popups are open, and closing the last
  // one must undo that.
  button->SetInteractable(false);
  const Rect place = header.WorldRect();
  const auto first = MakePopup(), second = MakePopup();
  for (const auto& popup : {first, second}) {
    popup->Options.ForceHeaderToTop = true;
    popup->Options.SafeArea->FillParent();
    Manager.AddPopup(*popup);
    EXPECT_TRUE(header.IsInside(popup->GetNode()));
    // The header moves into the popup's node but must stay where it was on the screen.
    EXPECT_LT(Engine::Distance(header.WorldRect().Min, place.Min), 0.001f);
  }
  // Passes the header to the popup beneath instead of returning it to the canvas.
  second->ClosePopup();
  EXPECT_TRUE(header.IsInside(first->GetNode()));

  button->SetInteractable(true);
  // Closed in the middle of a clip.
  first->GetNode().Pose = {.Offset = {0, 300}, .Scale = Vec2(0.5f)};
  // The header is inside the popup here and so shares its offset of 300 and its half scale. None
  // of that may remain once it is back on the canvas.
  first->ClosePopup();
  Step();
  EXPECT_EQ(header.WorldRect(), place);
  EXPECT_EQ(header.Parent(), Canvas.Get());
  EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace Testing
