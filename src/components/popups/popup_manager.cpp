/*
 * Runs open popups as a stack whose last element is on top. AddPopup subscribes to the popup's
 * closing, disables the previous top, hides it unless the new one is an overlay, and raises the
 * new one. OnPopupClosed takes the popup off the stack, keeps it if it is cached or destroys it,
 * and raises whatever is then on top. The header panel moves into a top popup that asks for it and
 * goes back when that popup is covered or closed.
 */
#include "components/popups/popup_manager.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include "components/ui/reparenting_controller.h"
#include "engine/graphics/afterimage.h"
#include "engine/scene/scenes.h"

namespace Popups {
namespace {

bool Contains(const std::vector<Ref<IPopup>>& popups, IPopup& popup) {
  return std::ranges::find(popups, Ref<IPopup>(popup)) != popups.end();
}

std::string TypeName(const IPopup& popup) {
  const char* mangled = typeid(popup).name();
  // __cxa_demangle returns memory from malloc, hence free as the deleter; on failure it returns
  // null and the mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : mangled;
  // "Popups::ErrorPopup" becomes "ErrorPopup". Without a colon rfind gives npos, and npos + 1
  // wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

void SendHeaderToTop(const PopupOptions& options) {
  if (!options.ForceHeaderToTop || !options.SafeArea) return;
  if (const auto header = Engine::Scenes::Find<Components::HeaderPanel>())
    header->SendToTopOf(*options.SafeArea, true);
}

void ReturnHeaderToTop(const PopupOptions& options) {
  if (!options.ForceHeaderToTop) return;
  if (const auto header = Engine::Scenes::Find<Components::HeaderPanel>())
    header->ReturnToOriginalParent();
}

void Hide(IPopup& popup, Node& host) {
  popup.GetNode().SetActive(false);
  Engine::Afterimage::Leave(popup.GetNode(), host);
  // Back in its own place, the header would lie under the fading dimmer.
  const auto header = Engine::Scenes::Find<Components::HeaderPanel>();
  if (header && popup.GetOptions().ForceHeaderToTop)
    Engine::Afterimage::Leave(header->GetNode(), host);
}

void BringToTop(IPopup& popup) {
  popup.GetNode().SetActive(true);
  popup.GetNode().MakeLastSibling();
  SendHeaderToTop(popup.GetOptions());
  popup.EnablePopup();
}

}  // namespace

void PopupManager::Describe(Fields& fields) { VX_FIELDS(fields, _topCanvas); }

IPopup& PopupManager::AddPopup(IPopup& popup) {
  if (Contains(_activePopups, popup)) return popup;
  // A click arrives a moment late, and must not act from underneath the popup.
  Components::GenericButton::InterruptAll();

  popup.OnPopupClosed.Add(this, &PopupManager::OnPopupClosed);
  if (HasActivePopups()) {
    IPopup& previous = *_activePopups.back();
    // Must come before BringToTop: afterwards it would pull the header out of the new popup again.
    ReturnHeaderToTop(previous.GetOptions());
    previous.DisablePopup();
    if (!popup.GetOptions().IsOverlay) Hide(previous, GetNode());
  }
  _activePopups.emplace_back(popup);
  AdjustCanvasSize(popup);
  BringToTop(popup);
  return popup;
}

void PopupManager::OnPopupClosed(IPopup& popup) {
  // A popup that is not on the stack is ignored, so closing one twice does nothing the second
  // time.
  if (std::erase(_activePopups, Ref<IPopup>(popup)) == 0) return;
  popup.OnPopupClosed.Remove(this);
  ReturnHeaderToTop(popup.GetOptions());

  // A popup covered by another may be inactive already; it then leaves no second afterimage.
  if (popup.GetNode().IsActive()) Hide(popup, GetNode());
  // A cached popup will be shown again, and without this the listeners of each showing would pile
  // up.
  if (Contains(_cachedPopups, popup)) {
    popup.RemoveAllEvents();
  } else {
    popup.GetNode().Destroy();
  }
  // Also runs when the closed popup lay beneath the top one, so EnablePopup can be called twice
  // with no DisablePopup in between.
  if (HasActivePopups()) BringToTop(*_activePopups.back());
}

void PopupManager::AddPopupToCache(IPopup& popup) {
  // A second popup of a cached type is neither kept nor hidden here, and OnPopupClosed will
  // destroy it.
  if (FindByType(_cachedPopups, typeid(popup))) return;
  _cachedPopups.emplace_back(popup);
  popup.GetNode().SetActive(false);
}

std::vector<std::string> PopupManager::ActivePopupNames() const {
  std::vector<std::string> names;
  for (const auto& popup : _activePopups) names.push_back(TypeName(*popup));
  return names;
}

Ref<IPopup> PopupManager::FindByType(const std::vector<Ref<IPopup>>& popups,
                                     const std::type_info& type) {
  for (const auto& candidate : popups) {
    const IPopup* popup = candidate.Get();
    // Empty references are skipped first, since typeid on a dereferenced null pointer throws.
    if (popup && typeid(*popup) == type) return candidate;
  }
  return {};
}

void PopupManager::AdjustCanvasSize(IPopup& popup) const {
  popup.GetNode().SetSize(_topCanvas ? _topCanvas->Size() : GetNode().Size());
  if (const auto& safeArea = popup.GetOptions().SafeArea)
    safeArea->Position = safeArea->SizeDelta = Vec2{0};
}

}  // namespace Popups
