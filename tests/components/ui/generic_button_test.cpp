/*
 * Presses a button in simulated time and checks when a click is delivered, when it is dropped and
 * how the button looks meanwhile. Releasing only starts the spring back; the click follows at its
 * end, and anything that interrupts the button before then cancels it.
 */
#include "components/ui/generic_button.h"

#include "components/kit_test.h"
#include "engine/input/input.h"

namespace Testing {
namespace {

using Components::GenericButton;

class GenericButtonTest : public KitTest {
 protected:
  GenericButtonTest() {
    // The button already exists here, as members are initialized before the constructor's body
    // runs.
    Button->OnReleased.Add(this, [this] { ++Clicks; });
    Step();
  }

  Ref<GenericButton> Button = Make<GenericButton>("TextButton");
  int Clicks = 0;
};

TEST_F(GenericButtonTest, ShrinksAndClicksOnceItHasSprungBack) {
  Press({0, 0});
  Run(0.2s);
  EXPECT_EQ(Button->PressScale(), GenericButton::PRESS_SCALE);
  Release({0, 0});
  // Halfway through the spring back there is no click yet; 0.1 s later it has come.
  Run(0.1s);
  EXPECT_EQ(Clicks, 0);
  Run(0.1s);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Button->PressScale(), 1);
  EXPECT_EQ(TimesPlayed("FX_CLICK"), 1);
}

TEST_F(GenericButtonTest, ADoubleClickCountsTwiceUnlessTheFirstSwitchesItOff) {
  const auto doubleClick = [&] {
    Tap({0, 0});
    // Arrives before the first tap's click has been delivered.
    Tap({0, 0});
    Run(0.5s);
  };
  doubleClick();
  EXPECT_EQ(Clicks, 2);
  Button->OnReleased.Add(this, [] { GenericButton::DisableAll(); });
  doubleClick();
  // The first click of this pair counts and then disables the buttons, which drops the second: 2 +
  // 1 = 3.
  EXPECT_EQ(Clicks, 3);
}

TEST_F(GenericButtonTest, AnInterruptedPressGivesNoClickAndLeavesTheButtonUsable) {
  const auto blink = [&] {
    Canvas->SetActive(false);
    Canvas->SetActive(true);
  };
  const auto toggle = [&] {
    Button->SetInteractable(false);
    Button->SetInteractable(true);
  };
  const auto cancel = [] { Engine::Input::Instance().CancelPointer(); };
  const auto nothing = [] {};
  // Three interruptions while the button is held, and two between the release and its click.
  const std::pair<std::function<void()>, std::function<void()>> cases[] = {
      {blink, nothing}, {toggle, nothing}, {cancel, nothing}, {nothing, blink}, {nothing, toggle}};

  for (const auto& [whileHeld, afterRelease] : cases) {
    Clicks = 0;
    Press({0, 0});
    Run(0.2s);
    whileHeld();
    Release({0, 0});
    afterRelease();
    Run(0.3s);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Button->PressScale(), 1);
    // A normal tap must work straight after each interruption, so no state of the broken press may
    // linger.
    Tap({0, 0});
    Run(0.3s);
    EXPECT_EQ(Clicks, 1);
  }
}

TEST_F(GenericButtonTest, ADisabledButtonOnlyReportsTheAttempt) {
  std::string events;
  Button->OnDisabledPressed.Add(this, [&] { events += "down "; });
  Button->OnDisabledReleased.Add(this, [&] { events += "up"; });
  Button->SetInteractable(false);
  Tap({0, 0});
  Run(0.3s);
  EXPECT_EQ(events, "down up");
  // Neither count can be negative, so a sum of 0 rules out both a click and its sound.
  EXPECT_EQ(Clicks + TimesPlayed("FX_CLICK"), 0);
}

}  // namespace
}  // namespace Testing
