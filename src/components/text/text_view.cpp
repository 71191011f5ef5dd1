#include "components/text/text_view.h"

#include "engine/ui/label.h"
#include "utils/number_util.h"

namespace Components {

void TextView::OnCreate() { TextLabel = GetNode().FindBelow<Engine::Label>(); }

void TextView::UpdateLabel(std::string_view text) {
  // A component that is created earlier may already have something to show.
  if (!TextLabel) TextView::OnCreate();
  if (TextLabel) TextLabel->Text = text;
}

void TextView::UpdateLabel(std::int64_t number) {
  UpdateLabel(Quillbay::Utils::NumberFormatUtil::ToFormattedString(number));
}

}  // namespace Components
