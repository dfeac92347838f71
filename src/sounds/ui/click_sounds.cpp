/*
 * Gives left presses in a window their sounds. An event filter on the native window handle finds
 * the widget under the pointer, and clickPathFor describes it and its ancestors through Qt's
 * accessibility data. From that path clickSoundFor yields a sound to play at once, a control to
 * judge later, or neither. For a later one, the interface state at the press is kept and handed
 * over with the state after a short timer, so the choice can depend on what the press changed. The
 * sound switch is read at the press and again when the timer fires.
 */
#include "sounds/ui/click_sounds.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/overlay.h"
#include "shell/ui/controls/switch.h"
#include "sounds/sound_services.h"
#include "sounds/sound_switch.h"

namespace keystrel::sounds::ui {
namespace {

const char* const kSilentProperty = "keystrelSilentClicks";

// The Switch class is tested before the accessible role, so a Switch stays a Switch whatever role
// it reports.
ControlRole roleOf(const QWidget* widget, const QAccessible::State& state, QAccessible::Role role) {
  if (qobject_cast<const shell::ui::Switch*>(widget)) return ControlRole::Switch;
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return ControlRole::Button;
    case QAccessible::CheckBox:
      return ControlRole::Checkbox;
    case QAccessible::RadioButton:
      return ControlRole::Radio;
    case QAccessible::PageTab:
      return ControlRole::Tab;
    case QAccessible::ListItem:
      return ControlRole::Option;
    case QAccessible::MenuItem:
      return state.checkable ? ControlRole::MenuItemCheckbox : ControlRole::MenuItem;
    default:
      return ControlRole::None;
  }
}

ClickedElement describe(const QWidget* widget) {
  ClickedElement element;
  // These two are read before the accessible interface, so a widget without one still reports
  // them; its other fields then keep their defaults.
  element.silent = widget->property(kSilentProperty).toBool();
  element.disabled = !widget->isEnabled();
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
  if (!accessible) return element;
  const QAccessible::State state = accessible->state();
  const QAccessible::Role role = accessible->role();
  element.link = role == QAccessible::Link;
  element.role = roleOf(widget, state, role);
  // Either source can disable the element: the widget's own flag or its accessible state.
  element.disabled = element.disabled || state.disabled;
  element.on = state.checked;
  // Only plain buttons can be toggles. Checkboxes, switches and checkable menu items have roles of
  // their own and leave this false.
  element.toggle = element.role == ControlRole::Button && state.checkable;
  return element;
}

}  // namespace

ClickPath clickPathFor(const QWidget* target) {
  ClickPath path;
  for (const QWidget* widget = target; widget; widget = widget->parentWidget()) {
    path.append(describe(widget));
    // The window itself is part of the path, since it is appended before this test. A dialog is a
    // window that may have a parent; without the break the path would run on into the window
    // behind it.
    if (widget->isWindow()) break;
  }
  return path;
}

void markClicksSilent(QWidget* element) {
  element->setProperty(kSilentProperty, true);
}

ClickSounds::ClickSounds(QWidget& window, shell::ui::AppContext& context)
    : QObject(&window)
    , m_window(&window)
    , m_context(context)
    , m_switch(new SoundSwitchValue(context.records, context.wallClock, this))
    , m_resultsDrawn(context.timers) {
  // The window's own handle sees each click once, before any widget does.
  if (QWindow* handle = window.windowHandle()) handle->installEventFilter(this);
}

// Only listens: the base class returns false, so the press still reaches its widget. childAt gives
// null over the window's bare background, which stays silent.
bool ClickSounds::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && m_window) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && m_switch->value()->on) {
      QWidget* target = m_window->childAt(mouse->position().toPoint());
      if (target) clicked(target);
    }
  }
  return QObject::eventFilter(watched, event);
}

InterfaceState ClickSounds::interfaceState() const {
  return {shell::screenKey(m_context.navigation.place()),
          m_window ? shell::ui::Overlay::openCount(*m_window) : 0};
}

void ClickSounds::clicked(QWidget* target) {
  const ClickSound sound = clickSoundFor(clickPathFor(target));
  if (!sound.now.isEmpty()) {
    playClickSound(m_context.sounds, sound.now);
    return;
  }
  if (!sound.pending) return;
  // Must be read here, while the press has not yet reached the widget; inside the timer the old
  // state would be gone.
  const InterfaceState before = interfaceState();
  // A copy, because `sound` ends with this call while the timer's callback runs 32 ms later.
  const ClickedElement control = *sound.pending;
  m_resultsDrawn.start(kResultDrawnMs, [this, before, control] {
    if (!m_switch->value()->on) return;
    playClickSound(m_context.sounds, clickSoundAfter(control, before, interfaceState()));
  });
}

void installClickSounds(QWidget& window, shell::ui::AppContext& context) {
  // The constructor makes the window the parent, so an earlier installation turns up among its
  // direct children and a second call does nothing. The window also deletes the object.
  if (window.findChild<ClickSounds*>(QString(), Qt::FindDirectChildrenOnly)) return;
  new ClickSounds(window, context);
}

}  // namespace keystrel::sounds::ui
