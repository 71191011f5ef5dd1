/*
 * Drives UI controls with simulated pointer and text input and checks what comes back: clicks,
 * content positions, slider values, field text and label widths. Make builds the controls on nodes
 * of their own, and the tests then press, move, type or step frames. Button clicks go to one
 * counter in the fixture, so each expectation on it covers the whole test up to that point.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/runtime_test.h"

namespace {

using Engine::Input;

class ControlsTest : public Testing::RuntimeTest {
 protected:
  template <class T>
  static T& Make(Vec2 size) {
    // The node gets its size before the component is added, so T starts out on a node that is
    // already sized.
    Node& node = MakeNode();
    node.SetSize(size);
    return node.Add<T>();
  }

  Engine::Button& MakeButton() {
    auto& button = Make<Engine::Button>({2, 2});
    button.OnClick.Add(this, [this] { ++Clicks; });
    return button;
  }

  int Clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileItIsOnTopAndOn) {
  Engine::Button& button = MakeButton();
  // Faster than a frame.
  Input::Instance().PushPointer(Input::PointerAction::Down, {270, 480});
  Input::Instance().PushPointer(Input::PointerAction::Up, {270, 480});
  Step(2);
  EXPECT_EQ(Clicks, 1);

  // None of these gestures may add to the one click above: a release off the button, a press with
  // the button switched off and on before the release, a press interrupted by loss of focus, and a
  // tap with a larger target made later on top.
  Press({0, 0});
  Release({3, 0});
  Press({0, 0});
  button.SetInteractable(false);
  button.SetInteractable(true);
  Release({0, 0});
  Press({0, 0});
  Runtime->SetFocus(false);
  Runtime->SetFocus(true);
  Release({0, 0});
  Make<Engine::PointerTarget>({5, 5});
  Tap({0, 0});
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ControlsTest, AScrollViewTakesADragFromAButtonAndSpringsBackToItsEnd) {
  auto& view = Make<Engine::ScrollView>({400, 400});
  // At this scale the view is 4 world units wide, so a drag of 0.5 moves the content by 50. The
  // content is 200 wider than the view, which leaves 100 to each side. The long drag of 1.8 asks
  // for 180 and has to settle at 100.
  view.GetNode().Scale = Vec2(0.01f);
  view.Content = view.GetNode().AddChild("Content");
  view.Content->SetSize({600, 400});
  // Keeping the world transform leaves the button 2 units wide despite the view's scale, so the
  // presses at -0.9 land on it.
  MakeButton().GetNode().SetParent(*view.Content, Keep::World);

  Press({-0.9f, 0});
  MoveTo({-0.4f, 0});
  EXPECT_NEAR(view.Content->Position.x, 50, 0.1);
  MoveTo({0.9f, 0});
  Release({0.9f, 0});
  Run(3s);
  EXPECT_NEAR(view.Content->Position.x, 100, 1);
  EXPECT_EQ(Clicks, 0);

  // Hidden in the middle of a drag, it still springs back.
  Press({-0.9f, 0});
  MoveTo({0.9f, 0});
  view.GetNode().SetActive(false);
  Release({0.9f, 0});
  view.GetNode().SetActive(true);
  Run(3s);
  EXPECT_NEAR(view.Content->Position.x, 100, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerBeyondItsEnds) {
  auto& slider = Make<Engine::Slider>({4, 1});
  std::vector<float> values;
  slider.OnValueChanged.Add(this, [&](float value) { values.push_back(value); });
  // The slider spans -2 to 2, so -1 gives (-1 + 2) / 4 = 0.25. At -3 the value is held at 0, and
  // at -4 it is still 0, so no third report comes.
  Press({-1, 0});
  MoveTo({-3, 4});
  MoveTo({-4, 4});
  EXPECT_THAT(values, testing::ElementsAre(testing::FloatNear(0.25f, 1e-4f), 0));
}

TEST_F(ControlsTest, ATextFieldTakesKeysWhileItHasTheFocus) {
  auto& field = Make<Engine::TextField>({4, 1});
  const auto type = [&](std::string_view text) {
    Input::Instance().PushText(text);
    Step();
  };
  type("no");
  Tap({0, 0});
  // The backspace has to remove both bytes of the é and nothing else, or the text would not end up
  // as 123.
  type("12é\b3");
  Tap({0, 5});
  type("no");
  EXPECT_EQ(field.Text, "123");

  // A character that does not fit is dropped whole.
  Tap({0, 0});
  // The ten digits make 13 bytes with the three already there. A euro sign takes three bytes in
  // UTF-8, so the first brings the text to 16 and the second would bring it to 19.
  type("4567890123€€");
  EXPECT_EQ(field.Text, "1234567890123€");
}

TEST_F(ControlsTest, TextShrinksOrWrapsToFitAndSaysWhenItCannot) {
  auto& label = Make<Engine::Label>({0, 0});
  label.Text = "Größe für señores";
  const float full = label.TextWidth();

  label.GetNode().SetSize({full * 0.7f, 200});
  EXPECT_NEAR(label.TextWidth(), full * 0.68f, full * 0.02f);
  // Shrinking has a lower limit: 0.7 of the full width could be met, 0.45 cannot without wrapping.
  label.GetNode().SetSize({full * 0.45f, 200});
  EXPECT_TRUE(label.Overflows());
  label.Wrap = true;
  EXPECT_FALSE(label.Overflows());
  EXPECT_LE(label.TextWidth(), full * 0.45f);

  // Neither byte is valid UTF-8 here: 0xff never occurs in it, and 0xc3 lacks its second byte.
  // Measuring must still yield a width.
  label.Text = "\xff\xc3";
  EXPECT_GT(label.TextWidth(), 0);
}

}  // namespace
