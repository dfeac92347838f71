/*
 * Offers a window's key presses to listeners before the focused control gets them. One WindowKeys
 * per window filters the application's events while it has listeners; each WindowKeyListener joins
 * when its owner is shown and leaves when it is hidden. offer() asks the listeners in turn,
 * telling each where the focus lies relative to it, until a handler returns true.
 */
#include "shell/ui/window_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/key_events.h"
#include "shell/ui/controls/overlay.h"

namespace keystrel::shell::ui {
namespace {

using input::KeyFocusOn;

// Lets controls that are not one of Qt's stock classes be judged by the role they announce. The
// const_cast is there because Qt's query takes a non-const object.
QAccessible::Role accessibleRoleOf(const QWidget* widget) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
  return accessible ? accessible->role() : QAccessible::NoRole;
}

// Item views and lists count as typing because letters drive their keyboard search.
bool takesTyping(const QWidget* widget, QAccessible::Role role) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) || role == QAccessible::EditableText ||
         role == QAccessible::List;
}

bool actsAsButton(const QWidget* widget, QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::Link:
      return true;
    default:
      return qobject_cast<const QAbstractButton*>(widget) != nullptr;
  }
}

// Starts at the widget itself and gives the nearest overlay; null in gives null out.
const Overlay* overlayAround(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (const auto* overlay = qobject_cast<const Overlay*>(widget)) return overlay;
  }
  return nullptr;
}

}  // namespace

WindowKeys::WindowKeys(QWidget& window) : QObject(&window), m_window(window) {}

WindowKeys::~WindowKeys() {
  if (!m_listeners.isEmpty()) qApp->removeEventFilter(this);
}

WindowKeys& WindowKeys::of(QWidget& window) {
  auto* keys = window.findChild<WindowKeys*>(QString(), Qt::FindDirectChildrenOnly);
  // The new object becomes a child of the window, which owns it and lets the next call find it.
  return keys ? *keys : *new WindowKeys(window);
}

WindowKeyListener* WindowKeys::listen(QWidget& owner, WindowKeyHandler handler, QWidget* ownInput) {
  return new WindowKeyListener(owner, std::move(handler), ownInput);
}

int WindowKeys::listenerCount() const {
  return static_cast<int>(m_listeners.size());
}

void WindowKeys::add(WindowKeyListener* listener) {
  // Every widget of the window, so a key-down is seen before the focused control acts on it.
  if (m_listeners.isEmpty()) qApp->installEventFilter(this);
  // The latest to subscribe is asked first: after A and then B are shown, B gets the key before A.
  m_listeners.prepend(listener);
}

void WindowKeys::remove(WindowKeyListener* listener) {
  m_listeners.removeAll(listener);
  // Also drops entries whose listener is gone, so that they cannot keep the list from counting as
  // empty.
  m_listeners.removeAll(nullptr);
  if (m_listeners.isEmpty()) qApp->removeEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* receiver = qobject_cast<QWidget*>(watched);
  // An application-wide filter also sees keys sent to the QWindow, which is not a QWidget, and to
  // widgets of other windows.
  if (!receiver || receiver->window() != &m_window) return false;
  // The window hands a key-down to its focus widget, or to itself when none has the focus;
  // from there an ignored key travels up through the parents, which must not see it again.
  QWidget* focus = m_window.focusWidget();
  if (receiver != (focus ? focus : &m_window)) return false;
  return offer(*static_cast<QKeyEvent*>(event), focus);
}

bool WindowKeys::offer(QKeyEvent& event, QWidget* focus) {
  const input::KeyEvent key = platform::toKeyEvent(event);
  // A listener may close its screen and so end other listeners: go over a copy.
  const QList<QPointer<WindowKeyListener>> listeners = m_listeners;
  for (const QPointer<WindowKeyListener>& listener : listeners) {
    // A handler called earlier in this loop may have destroyed this listener, which leaves its
    // pointer null.
    if (!listener || !listener->isListening()) continue;
    const input::KeyFocus where = listener->focusOf(focus);
    if (!input::reachesWindowListener(key, where)) continue;
    // Copied because the handler may destroy its own listener, and the stored function with it,
    // while it runs.
    const WindowKeyHandler handler = listener->m_handler;
    if (handler(key, where)) {
      event.accept();
      return true;
    }
  }
  return false;
}

WindowKeyListener::WindowKeyListener(QWidget& owner, WindowKeyHandler handler, QWidget* ownInput)
    : QObject(&owner), m_owner(owner), m_handler(std::move(handler)), m_ownInput(ownInput) {
  owner.installEventFilter(this);
  // An owner that is already visible gets no Show event to subscribe on.
  if (owner.isVisible()) subscribe();
}

WindowKeyListener::~WindowKeyListener() {
  unsubscribe();
}

bool WindowKeyListener::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_owner) {
    if (event->type() == QEvent::Show) subscribe();
    if (event->type() == QEvent::Hide) unsubscribe();
  }
  return QObject::eventFilter(watched, event);
}

void WindowKeyListener::subscribe() {
  WindowKeys& keys = WindowKeys::of(*m_owner.window());
  // The window is looked up anew on each show, as the owner may have moved to another. Staying in
  // the same one keeps the listener's place in the order.
  if (m_keys == &keys) return;
  unsubscribe();
  m_keys = &keys;
  keys.add(this);
}

void WindowKeyListener::unsubscribe() {
  if (!m_keys) return;
  m_keys->remove(this);
  m_keys = nullptr;
}

input::KeyFocus WindowKeyListener::focusOf(const QWidget* focus) const {
  // Both outside any overlay, or both in the same one, gives false. An owner on the page with the
  // focus in a dialog gives true.
  input::KeyFocus where;
  // An open dialog, sheet or menu holds the focus, so the focus tells whether one is open.
  where.inOverlay = overlayAround(focus) != overlayAround(&m_owner);
  // The order matters: the listener's own input is tested before text fields, or a line edit it
  // owns would count as a foreign one, and typing is tested before buttons.
  if (!focus || focus->isWindow()) {
    where.on = KeyFocusOn::Window;
  } else if (m_ownInput && (focus == m_ownInput || m_ownInput->isAncestorOf(focus))) {
    where.on = KeyFocusOn::OwnInput;
  } else if (const QAccessible::Role role = accessibleRoleOf(focus); takesTyping(focus, role)) {
    where.on = KeyFocusOn::TextField;
  } else if (actsAsButton(focus, role)) {
    where.on = KeyFocusOn::Button;
  } else {
    where.on = KeyFocusOn::OtherControl;
  }
  return where;
}

}  // namespace keystrel::shell::ui
