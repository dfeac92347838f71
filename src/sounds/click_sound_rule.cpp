/*
 * Decides which sound a click makes, in two steps around the click's effect. The first step reads
 * the element path and gives silence, a switch sound or the control itself; the second takes that
 * control and compares the interface before and after.
 */
#include "sounds/click_sound_rule.h"

#include <algorithm>

namespace keystrel::sounds {
namespace {

bool choosesAnOption(const ClickedElement& control) {
  switch (control.role) {
    case ControlRole::Radio:
    case ControlRole::Tab:
    case ControlRole::Option:
    case ControlRole::MenuItem:
    case ControlRole::MenuItemRadio:
    case ControlRole::MenuItemCheckbox:
    case ControlRole::Checkbox:
      return true;
    default:
      return control.toggle;
  }
}

}  // namespace

ClickSound clickSoundFor(const ClickPath& path) {
  const bool quiet = std::any_of(path.begin(), path.end(), [](const ClickedElement& element) {
    return element.silent || element.link;
  });
  if (quiet) return {};
  const auto control = std::find_if(path.begin(), path.end(), [](const ClickedElement& element) {
    return element.role != ControlRole::None;
  });
  // The nearest control decides alone: a disabled button inside an enabled one gives silence, as
  // the search does not go on outwards.
  if (control == path.end() || control->disabled) return {};
  // The switch has not flipped yet: one that is on is about to go off.
  if (control->role == ControlRole::Switch) {
    return {control->on ? QStringLiteral("switchOff") : QStringLiteral("switchOn"), {}};
  }
  return {{}, *control};
}

QString clickSoundAfter(const ClickedElement& control, const InterfaceState& before,
                        const InterfaceState& after) {
  if (after.place != before.place) return QStringLiteral("navigate");
  if (after.openOverlays > before.openOverlays) return QStringLiteral("open");
  // Tested before closing, so a menu item that takes openOverlays from 1 to 0 gives "select", not
  // "close".
  if (choosesAnOption(control)) return QStringLiteral("select");
  if (after.openOverlays < before.openOverlays) return QStringLiteral("close");
  return QStringLiteral("click");
}

}  // namespace keystrel::sounds
