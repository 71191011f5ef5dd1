#pragma once

#include "components/text/resource_counter_view.h"
#include "components/text/text_and_icon_view.h"

// The labels of a BoosterButton. Each lies below its button.
namespace Game {

// The stock. It needs a CanvasGroup, by which it vanishes when there is none.
class BoosterInventoryView : public Components::ResourceCounterView {
 public:
  Color DisabledColor{0.5f, 0.5f, 0.5f};

  [[nodiscard]] std::int64_t GetCounterValue() const override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

// The price beside a coin. It needs a CanvasGroup, by which it vanishes while there is stock.
class BoosterPriceView : public Components::TextAndIconView {
 protected:
  void OnCreate() override;
};

// The bare price of a booster that is never stocked.
class ExpandPriceView : public Components::TextView {
 public:
  Color DisabledColor{0.5f, 0.5f, 0.5f};

  void Describe(Fields& fields) override { VX_FIELDS(fields, DisabledColor); }

 protected:
  void OnCreate() override;
};

}  // namespace Game
