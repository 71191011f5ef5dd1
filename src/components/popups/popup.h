#pragma once

#include "engine/prelude.h"

namespace Components {
struct ResourceAnimationControllers;
}

namespace Popups {

struct PopupOptions {
  // The child that holds the popup's content; lifted panels are moved into it.
  Ref<Node> SafeArea;
  bool ForceHeaderToTop = false;
  // The popup beneath stays visible.
  bool IsOverlay = false;

  void Describe(Fields& fields) { VX_FIELDS(fields, SafeArea, ForceHeaderToTop, IsOverlay); }
};

struct GamePopupOptions : PopupOptions {
  bool ForceScorePanelToTop = false;

  void Describe(Fields& fields) {
    PopupOptions::Describe(fields);
    VX_FIELDS(fields, ForceScorePanelToTop);
  }
};

// Sits on the popup's root node, which a PopupManager shows, hides, places and destroys.
class IPopup : public Component {
 public:
  Event<IPopup&> OnPopupClosed;

  [[nodiscard]] virtual const PopupOptions& GetOptions() const = 0;
  // An override must end up here.
  virtual void ClosePopup() { OnPopupClosed.Raise(*this); }
  // It has become the top popup.
  virtual void EnablePopup() {}
  // Another popup has opened above it.
  virtual void DisablePopup() {}
  // Drops the listeners that were added for one showing.
  virtual void RemoveAllEvents() {}
};

// What the popups that also open outside the game scene see of its GameComponents.
class IGameComponents {
 public:
  [[nodiscard]] virtual const Components::ResourceAnimationControllers&
  GetResourceAnimationControllers() const = 0;

 protected:
  ~IGameComponents() = default;
};

// A popup that can open in the game scene.
class IGamePopup : public IPopup {
 public:
  GamePopupOptions Options;

  // Each time it is shown there.
  virtual void Initialize(IGameComponents&) {}

  [[nodiscard]] const PopupOptions& GetOptions() const final { return Options; }
  void Describe(Fields& fields) override { VX_FIELDS(fields, Options); }
};

}  // namespace Popups
