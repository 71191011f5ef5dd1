#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Engine {

class Label;

// While it is counting it measures the frame rate twice a second and shows it on its label.
class FrameRateCounter final : public Component {
 public:
  struct Figures {
    float Current = 0, Average = 0, Minimum = 0, Maximum = 0;
    float RenderMilliseconds = 0;
  };

  [[nodiscard]] bool IsCounting() const { return _counting; }
  void SetCounting(bool counting);
  [[nodiscard]] const Figures& LastFigures() const { return _figures; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Ref<Label> _label;
  bool _counting = false;
  Figures _figures;
  Seconds _elapsed{0};
  int _frames = 0;
  int _samples = 0;
};

}  // namespace Engine
