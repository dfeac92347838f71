#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace keystrel::sounds {

// What kind of control an element is, as screen readers would see it.
enum class ControlRole {
  None,
  Button,
  Switch,
  Tab,
  Radio,
  Option,
  Checkbox,
  MenuItem,
  MenuItemRadio,
  MenuItemCheckbox,
};

// One element under a click, as far as the click sound cares.
struct ClickedElement {
  ControlRole role = ControlRole::None;
  bool silent = false;  // plays its own sounds, such as the guided tour
  bool link = false;
  bool disabled = false;  // natively, or as screen readers are told
  bool on = false;        // a switch that is on, a checked box
  bool toggle = false;    // a button that reports a pressed state
};

// The clicked element first, then each element around it out to the window.
using ClickPath = QList<ClickedElement>;

// What the interface looked like, before and after a click.
struct InterfaceState {
  QString place;  // the screen key, which tells lessons and drills apart
  int openOverlays = 0;
};

// The sound a click calls for: a name to play at once, or a control whose sound depends on
// what the click did (decide with clickSoundAfter once the result is drawn), or neither.
struct ClickSound {
  QString now;
  std::optional<ClickedElement> pending;
};

ClickSound clickSoundFor(const ClickPath& path);

QString clickSoundAfter(const ClickedElement& control, const InterfaceState& before,
                        const InterfaceState& after);

}  // namespace keystrel::sounds
