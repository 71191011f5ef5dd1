#pragma once

#include <typeinfo>

#include "components/popups/popup.h"

namespace Popups {

// A screen's stack of open popups, and its cache of those that are shown again and again.
class PopupManager : public Component {
 public:
  // Opens it on top, unless it is open already.
  IPopup& AddPopup(IPopup& popup);

  // Hides it and keeps it, unless one of its type is kept already.
  void AddPopupToCache(IPopup& popup);
  template <class T>
  [[nodiscard]] Ref<T> GetCachedPopup() const {
    return FindByType(_cachedPopups, typeid(T)).template As<T>();
  }
  // The cached T. The first call makes it from the template, as a child of the manager's node.
  template <class T>
  T& GetOrCreatePopup(const Prefab& prefab) {
    if (!GetCachedPopup<T>()) AddPopupToCache(*prefab.InstantiateAs<T>(GetNode()));
    return *GetCachedPopup<T>();
  }

  // Exactly a T, not something derived from it.
  template <class T>
  [[nodiscard]] bool HasActivePopup() const {
    return static_cast<bool>(FindByType(_activePopups, typeid(T)));
  }
  [[nodiscard]] bool HasActivePopups() const { return !_activePopups.empty(); }
  [[nodiscard]] bool HasMultipleActivePopups() const { return _activePopups.size() > 1; }
  // The open popups' type names without their namespaces, from bottom to top.
  [[nodiscard]] std::vector<std::string> ActivePopupNames() const;

  // Without a _topCanvas, popups take the size of the manager's own node.
  void Describe(Fields& fields) override;

 protected:
  virtual void OnPopupClosed(IPopup& popup);

 private:
  [[nodiscard]] static Ref<IPopup> FindByType(const std::vector<Ref<IPopup>>& popups,
                                              const std::type_info& type);
  void AdjustCanvasSize(IPopup& popup) const;

  Ref<Node> _topCanvas;
  std::vector<Ref<IPopup>> _activePopups;
  std::vector<Ref<IPopup>> _cachedPopups;
};

}  // namespace Popups
