#pragma once

#include "engine/prelude.h"

namespace Engine {
class Label;
}

namespace Services::Localizations {

// Translates a label once, when it is created. Without a key, the label's own text is the key.
class LocalizedTextComponent : public Component {
 public:
  void LocalizeText();
  [[nodiscard]] const std::string& Key() const { return _localizationKey; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { LocalizeText(); }

 private:
  Ref<Engine::Label> _textField;
  std::string _localizationKey;
};

}  // namespace Services::Localizations
