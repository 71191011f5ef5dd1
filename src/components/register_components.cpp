/*
 * Enters component types into the engine's registry, each under a string name. The types come from
 * several namespaces, but each string is the bare class name, so the names share one flat space.
 * The function keeps no state of its own; everything it does goes into the registry it is given.
 */
#include "components/register_components.h"

#include "components/animation/character_animation_controller.h"
#include "components/animation/game_timeline_animator.h"
#include "components/animation/spine_animation_controller.h"
#include "components/animation/spine_animation_placeholder.h"
#include "components/animation/spine_background_element_controller.h"
#include "components/animation/timeline_animator.h"
#include "components/fly_ins/booster_sprites_animation_controller.h"
#include "components/fly_ins/coins_animation_controller.h"
#include "components/fly_ins/score_animation_controller.h"
#include "components/fly_ins/star_animation_controller.h"
#include "components/fly_ins/targeted_sprites.h"
#include "components/localization/localization_manager.h"
#include "components/localization/localized_text_component.h"
#include "components/performance/afps_logger.h"
#include "components/performance/fps_optimizer.h"
#include "components/popups/error_popup.h"
#include "components/popups/popup_manager.h"
#include "components/scenes/loading_indicator.h"
#include "components/scenes/theme_config_component.h"
#include "components/scenes/themed_scene_loader.h"
#include "components/sound/audio_source_setup.h"
#include "components/text/animated_text_view.h"
#include "components/text/resource_counter_view.h"
#include "components/text/text_and_icon_view.h"
#include "components/text/text_timer_view.h"
#include "components/text/text_view.h"
#include "components/ui/canvas_safe_area_resize.h"
#include "components/ui/generic_button.h"
#include "components/ui/reparenting_controller.h"
#include "components/ui/screen_resizer.h"
#include "engine/scene/component_registry.h"

namespace Components {

// A new component needs its header above and a line here. The names are literals, so renaming a
// class does not change the name it is registered under, and anything that refers to the old
// string keeps depending on it.
void RegisterComponents(Engine::ComponentRegistry& registry) {
  // The groups follow the order of the includes, from animation to ui, which makes a forgotten
  // line easier to spot.
  registry.Add<CharacterAnimationController>("CharacterAnimationController");
  registry.Add<GameTimelineAnimator>("GameTimelineAnimator");
  registry.Add<SpineAnimationController>("SpineAnimationController");
  registry.Add<SpineAnimationPlaceholder>("SpineAnimationPlaceholder");
  registry.Add<SpineBackgroundElementController>("SpineBackgroundElementController");
  registry.Add<TimelineAnimator>("TimelineAnimator");
  registry.Add<BoosterSpritesAnimationController>("BoosterSpritesAnimationController");
  registry.Add<CoinsAnimationController>("CoinsAnimationController");
  registry.Add<ScoreAnimationController>("ScoreAnimationController");
  registry.Add<StarAnimationController>("StarAnimationController");
  registry.Add<TargetedSprites>("TargetedSprites");
  registry.Add<Services::Localizations::LocalizationManager>("LocalizationManager");
  // Asks the LocalizationManager for its text on creation; if there is no manager by then, the
  // label shows its key.
  registry.Add<Services::Localizations::LocalizedTextComponent>("LocalizedTextComponent");
  // Works with a FrameRateCounter on the same node, which is not among the types registered here.
  registry.Add<AFPSLogger>("AFPSLogger");
  // Keeps its node across scenes, as LocalizationManager does.
  registry.Add<FPSOptimizer>("FPSOptimizer");
  registry.Add<Popups::ErrorPopup>("ErrorPopup");
  // Creates cached popups as children of its own node and, without a _topCanvas, sizes popups by
  // that node too.
  registry.Add<Popups::PopupManager>("PopupManager");
  // Deactivates its node on creation, so it stays unseen until Show is called.
  registry.Add<Loading::LoadingIndicator>("LoadingIndicator");
  registry.Add<Scenes::ThemeConfigComponent>("ThemeConfigComponent");
  registry.Add<Scenes::ThemedSceneLoader>("ThemedSceneLoader");
  registry.Add<Game::Sound::AudioSourceSetup>("AudioSourceSetup");
  registry.Add<AnimatedTextView>("AnimatedTextView");
  registry.Add<HeaderResourceCounter>("HeaderResourceCounter");
  registry.Add<TextAndIconView>("TextAndIconView");
  registry.Add<TextTimerView>("TextTimerView");
  registry.Add<TextView>("TextView");
  registry.Add<CanvasSafeAreaResize>("CanvasSafeAreaResize");
  // ErrorPopup listens to two of these, and PopupManager interrupts them all when it opens a
  // popup.
  registry.Add<GenericButton>("GenericButton");
  registry.Add<BoosterGroupPanel>("BoosterGroupPanel");
  // PopupManager finds this panel in the scene by its type, and does without it when there is
  // none.
  registry.Add<HeaderPanel>("HeaderPanel");
  registry.Add<ScorePanel>("ScorePanel");
  registry.Add<ScreenResizer>("ScreenResizer");
}

}  // namespace Components
