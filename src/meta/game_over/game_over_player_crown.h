#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace Meta {

// The crown on a marker of one of the best ranks. Its node carries a canvas group.
class GameOverPlayerCrown : public Component {
 public:
  // Hides it for a rank that has no sprite.
  void SetRank(std::uint32_t rank, bool animateIn);

  void Describe(Fields& fields) override { VX_FIELDS(fields, _crownSprites, _crownImage); }

 protected:
  void OnCreate() override;

 private:
  void AnimateIn();
  void Attract();

  // The best first.
  std::vector<Sprite> _crownSprites;
  Ref<Engine::Image> _crownImage;
  Vec2 _restScale{1};
};

}  // namespace Meta
