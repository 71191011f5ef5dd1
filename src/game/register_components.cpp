/*
 * Enters the game's component types in the engine's registry, each under a text name. One call to
 * RegisterComponents covers board, tiles, bar, boosters, scoring, popups, gifts and tutorial. The
 * type and its name are given side by side, and the entries do not use one another.
 */
#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/board/board_component.h"
#include "game/board/tile_layer.h"
#include "game/boosters/booster_button.h"
#include "game/boosters/booster_views.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/game_components.h"
#include "game/game_main.h"
#include "game/gifts/gift_box_component.h"
#include "game/play_area.h"
#include "game/popups/game_popup_manager.h"
#include "game/popups/out_of_space_popup.h"
#include "game/popups/slot_machine_popup.h"
#include "game/scoring/bonus_counter.h"
#include "game/scoring/bonus_counter_view.h"
#include "game/scoring/score_counter.h"
#include "game/scoring/scoring_manager.h"
#include "game/session_tracking.h"
#include "game/slot_machine/slot_machine_component.h"
#include "game/slot_machine/slot_reel.h"
#include "game/tile_bar/tile_bar_background.h"
#include "game/tile_bar/tile_bar_component.h"
#include "game/tile_bar/tile_bar_slot.h"
#include "game/tiles/board_pools_component.h"
#include "game/tiles/darkness_controller.h"
#include "game/tiles/tile.h"
#include "game/tiles/tile_shadow.h"
#include "game/tiles/tile_timeline_animator.h"
#include "game/tutorial/game_main_tutorial.h"
#include "game/tutorial/skeleton_cues.h"
#include "game/tutorial/tutorial_finger.h"
#include "game/tutorial/tutorial_panel.h"

namespace Game {

// The name is a literal of its own, so renaming a class leaves it unchanged, and anything that
// refers to a component by name depends on the literal. A new component needs both its header
// above and a line here.
void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Add<BoardComponent>("BoardComponent");
  registry.Add<TileLayer>("TileLayer");
  registry.Add<TileRecallLayer>("TileRecallLayer");
  registry.Add<BoosterButton>("BoosterButton");
  registry.Add<BoosterInventoryView>("BoosterInventoryView");
  registry.Add<BoosterPriceView>("BoosterPriceView");
  registry.Add<ExpandPriceView>("ExpandPriceView");
  registry.Add<DifficultyManager>("DifficultyManager");
  registry.Add<GameComponents>("GameComponents");
  registry.Add<GameMain>("GameMain");
  registry.Add<GameMainTutorial>("GameMainTutorial");
  registry.Add<TutorialPanel>("TutorialPanel");
  registry.Add<TutorialFinger>("TutorialFinger");
  registry.Add<SkeletonCues>("SkeletonCues");
  registry.Add<SessionTracking>("SessionTracking");
  registry.Add<PlayArea>("PlayArea");
  // The manager is registered along with the two rescue popups that it creates from prefabs. The
  // settings, shop and error popups come from other namespaces and are not entered here.
  registry.Add<GamePopupManager>("GamePopupManager");
  // Only the final popup classes are entered. Their shared base RescuePopup is never placed by
  // itself, so it has no name.
  registry.Add<OutOfSpacePopup>("OutOfSpacePopup");
  registry.Add<SlotMachinePopup>("SlotMachinePopup");
  registry.Add<SlotMachineComponent>("SlotMachineComponent");
  registry.Add<SlotReel>("SlotReel");
  registry.Add<SlotReelIcon>("SlotReelIcon");
  // GiftQueue, which opens this box, has no entry because it is a plain member of GameMain and not
  // a component.
  registry.Add<GiftBoxComponent>("GiftBoxComponent");
  registry.Add<BonusCounter>("BonusCounter");
  registry.Add<BonusCounterView>("BonusCounterView");
  registry.Add<ScoreCounter>("ScoreCounter");
  registry.Add<ScoringManager>("ScoringManager");
  registry.Add<TileBarBackground>("TileBarBackground");
  registry.Add<TileBarComponent>("TileBarComponent");
  registry.Add<TileBarSlot>("TileBarSlot");
  registry.Add<BoardPoolsComponent>("BoardPoolsComponent");
  registry.Add<DarknessController>("DarknessController");
  registry.Add<Tile>("Tile");
  registry.Add<TileShadow>("TileShadow");
  registry.Add<TileTimelineAnimator>("TileTimelineAnimator");
}

}  // namespace Game
