/*
 * Shows the crown sprite for a rank and can bring it in with a fade and an elastic growth,
 * followed by endless pulsing and swaying.
 */
#include "meta/game_over/game_over_player_crown.h"

#include "engine/ui/canvas.h"

namespace Meta {
namespace {

constexpr float s_swayDegrees = 3;
constexpr Seconds s_swayDuration = 2s;
constexpr float s_pulseScale = 1.0375f;

}  // namespace

void GameOverPlayerCrown::OnCreate() {
  // Stored before AnimateIn shrinks the node, as its tweens return to this scale.
  _restScale = GetNode().Scale;
  GetNode().SetActive(false);
}

void GameOverPlayerCrown::SetRank(std::uint32_t rank, bool animateIn) {
  // Rank 0 is excluded, because rank - 1 serves as the index below.
  const bool crowned = rank >= 1 && rank <= _crownSprites.size();
  GetNode().SetActive(crowned);
  if (!crowned) return;
  _crownImage->Sprite = _crownSprites[rank - 1];
  if (animateIn) AnimateIn();
}

void GameOverPlayerCrown::AnimateIn() {
  Node& crown = GetNode();
  auto& group = *crown.Get<Engine::CanvasGroup>();
  // The pulse and sway never end by themselves and would compete with a new entrance.
  Tween::CancelAll(crown);
  group.Alpha = 0;
  crown.Scale = _restScale / 4.f;
  Tween::Fade(group, 1, 0.25s).Eased(Ease::InOutQuad);
  Tween::Scale(crown, _restScale, 1.5s).Eased(Ease::OutElastic).OnComplete([this] {
    Tween::Scale(GetNode(), _restScale * s_pulseScale, s_swayDuration / 2)
        .Eased(Ease::InOutSine)
        .PingPong();
    Attract();
  });
}

void GameOverPlayerCrown::Attract() {
  // Each sway ends by starting the next towards a new random angle.
  Tween::Rotate(GetNode(), Random::Float(-s_swayDegrees, s_swayDegrees), s_swayDuration)
      .Eased(Ease::InOutSine)
      .OnComplete([this] { Attract(); });
}

}  // namespace Meta
