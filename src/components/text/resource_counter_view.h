#pragma once

#include "components/text/animated_text_view.h"
#include "data/user_resource_change_broadcaster.h"

namespace Components {

// Shows one of the player's resources, and recounts when a change to it is to be shown at once.
class ResourceCounterView : public AnimatedTextView {
 public:
  using ResourceChangeType = Data::ResourceChangeType;

  ResourceChangeType ResouceType{};

  void UpdateCounterText(bool animate);
  [[nodiscard]] virtual std::int64_t GetCounterValue() const { return 0; }

  void Describe(Fields& fields) override { VX_FIELDS(fields, ResouceType); }

 protected:
  void Start() override;

 private:
  void OnResourceChanged(ResourceChangeType type, bool immediateViewUpdate);
};

// The coins or the stars.
class HeaderResourceCounter : public ResourceCounterView {
 public:
  [[nodiscard]] std::int64_t GetCounterValue() const override;
};

}  // namespace Components
