/*
 * Places the icon again after each text update, since the text's width moves its left edge.
 */
#include "components/text/text_and_icon_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Components {

void TextAndIconView::Describe(Fields& fields) { VX_FIELDS(fields, Icon, _iconOffest); }

void TextAndIconView::OnCreate() {
  TextView::OnCreate();
  LayoutChildren();
}

void TextAndIconView::UpdateLabel(std::string_view text) {
  TextView::UpdateLabel(text);
  LayoutChildren();
}

void TextAndIconView::LayoutChildren() {
  if (!Icon || !TextLabel) return;
  // With the label at 0, a width of 100 and an offset of 10, the icon lands at -60.
  Icon->GetNode().Position.x =
      TextLabel->GetNode().Position.x - TextLabel->TextWidth() / 2 - _iconOffest;
}

}  // namespace Components
