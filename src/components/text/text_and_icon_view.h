#pragma once

#include "components/text/text_view.h"

namespace Engine {
class Image;
}

namespace Components {

// Keeps an icon just left of a centred text. Icon and label share their parent and anchor.
class TextAndIconView : public TextView {
 public:
  Ref<Engine::Image> Icon;

  using TextView::UpdateLabel;
  void UpdateLabel(std::string_view text) override;
  void LayoutChildren();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  // From the text's left edge to the icon's pivot.
  float _iconOffest = 0;
};

}  // namespace Components
