/*
 * Keeps a label in step with a resource: a matching broadcast makes it count to the value
 * GetCounterValue reads at that moment.
 */
#include "components/text/resource_counter_view.h"

#include "data/user_data_manager.h"

namespace Components {

void ResourceCounterView::Start() {
  // Written without animation, since AnimateLabel needs a number already on the label.
  UpdateCounterText(false);
  Data::UserResourceChangeBroadcaster::OnResouceChanged().Add(
      this, &ResourceCounterView::OnResourceChanged);
}

void ResourceCounterView::OnResourceChanged(ResourceChangeType type, bool immediateViewUpdate) {
  if (type == ResouceType && immediateViewUpdate) UpdateCounterText(true);
}

void ResourceCounterView::UpdateCounterText(bool animate) {
  if (animate) {
    AnimateLabel(GetCounterValue());
  } else {
    // A running count would otherwise overwrite the value on its next step.
    StopCounting();
    UpdateLabel(GetCounterValue());
  }
}

std::int64_t HeaderResourceCounter::GetCounterValue() const {
  const auto& record = Data::UserDataManager::Instance().GetData();
  if (ResouceType == ResourceChangeType::COINS) return record.Coins;
  if (ResouceType == ResourceChangeType::STARS) return record.Stars;
  return 0;
}

}  // namespace Components
