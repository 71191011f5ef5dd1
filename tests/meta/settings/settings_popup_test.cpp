#include "meta/settings/settings_popup.h"

#include "components/kit_test.h"
#include "components/popups/popup_manager.h"
#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "meta/register_components.h"
#include "support/player_record.h"
#include "utils/audio_manager.h"

namespace Testing {
namespace {

using Quillbay::Utils::Sound::AudioManager;

class SettingsPopupTest : public KitTest {
 protected:
  SettingsPopupTest() { Meta::RegisterComponents(Engine::Service<Engine::ComponentRegistry>()); }

  // The popup as authored, or built without its developer panel.
  Popups::SettingsPopup& Open(bool withCheats) {
    Engine::Value tree = *Engine::MainBundle().Document("templates", "SettingsPopup");
    Engine::Value::List components = tree["components"].AsList();
    if (!withCheats) {
      std::erase_if(components,
                    [](const auto& one) { return one["type"].AsText() == "CheatsPanel"; });
    }
    tree.Set("components", std::move(components));
    auto& popup = *Prefab(std::make_shared<const Engine::Value>(std::move(tree)))
                       .InstantiateAs<Popups::SettingsPopup>(Manager.GetNode());
    Manager.AddPopup(popup);
    popup.Initialize(false);
    Run(0.5s);
    return popup;
  }

  Popups::PopupManager& Manager =
      Prefab::Load("PopupCanvas").Instantiate().Add<Popups::PopupManager>();
};

// Volumes saved, then the close raised, then the panel reset: a listener of the close still sees
// the panel as it was.
TEST_F(SettingsPopupTest, ClosingSavesTheVolumesThenRaisesTheCloseThenResetsThePanel) {
  for (const bool withCheats : {false, true}) {
    SCOPED_TRACE(withCheats);
    auto& popup = Open(withCheats);
    if (withCheats) {
      for (int tap = 0; tap < 3; ++tap) {
        Tap(popup.GetNode().Find("Cogs")->WorldPosition());
        Run(0.3s);
      }
      ASSERT_TRUE(popup.GetNode().Find("DevSettings")->IsActive());
    }
    AudioManager::Instance().ChangeMusicVolume(withCheats ? 0.25f : 0.5f);
    int closes = 0;
    popup.OnPopupClosed.Add(this, [&](Popups::IPopup&) {
      ++closes;
      EXPECT_EQ(Record().MusicVolume, withCheats ? 0.25f : 0.5f);
      if (withCheats) EXPECT_TRUE(popup.GetNode().Find("DevSettings")->IsActive());
    });
    popup.OnContinue();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Manager.HasActivePopups());
    if (withCheats) EXPECT_FALSE(popup.GetNode().Find("DevSettings")->IsActive());
  }
  // The kit has no sounds registered, so each click leaves a warning, and nothing else may.
  EXPECT_EQ(Logged.Problems().size(), static_cast<std::size_t>(TimesPlayed("FX_CLICK")));
}

}  // namespace
}  // namespace Testing
