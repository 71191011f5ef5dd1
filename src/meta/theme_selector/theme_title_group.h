#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Meta {

// The first title fades in with the whole group; later changes fade only the text.
class ThemeTitleGroup : public Component {
 public:
  void SetTitle(std::string_view key);
  void AnimateIn() { FadeText(0, 1); }
  void AnimateOut() { FadeText(1, 0); }

  void Describe(Fields& fields) override { VX_FIELDS(fields, _titleLabel); }

 protected:
  void OnCreate() override;

 private:
  static constexpr Seconds s_transitionFadeDuration = 0.25s;

  void FadeText(float from, float to);

  Ref<Engine::Label> _titleLabel;
  Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Meta
