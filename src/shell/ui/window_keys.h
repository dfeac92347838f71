#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "input/key_event.h"
#include "input/window_key_rules.h"

class QKeyEvent;
class QWidget;

namespace keystrel::shell::ui {

class WindowKeyListener;

// Looks at a window key-down; true when it took the key, which then goes no further.
using WindowKeyHandler = std::function<bool(const input::KeyEvent& key, input::KeyFocus focus)>;

// The key-downs of one window for the widgets that listen to them while shown. Each key-down
// is offered once, before the focused control sees it, unless a dialog, another text field
// or a focused button keeps it (`input::reachesWindowListener`); auto-repeats and physical
// codes come as they are. The newest listener hears first.
class WindowKeys : public QObject {
  Q_OBJECT

 public:
  ~WindowKeys() override;

  // The service of `window`, made on first use; it goes with the window.
  static WindowKeys& of(QWidget& window);

  // `owner` hears its window's key-downs while it is shown, until it is destroyed. Focus in
  // `ownInput` (and inside it) counts as the owner's own input, not another text field.
  static WindowKeyListener* listen(QWidget& owner, WindowKeyHandler handler,
                                   QWidget* ownInput = nullptr);

  int listenerCount() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class WindowKeyListener;

  explicit WindowKeys(QWidget& window);
  void add(WindowKeyListener* listener);
  void remove(WindowKeyListener* listener);
  bool offer(QKeyEvent& event, QWidget* focus);

  QWidget& m_window;
  QList<QPointer<WindowKeyListener>> m_listeners;  // newest first
};

// One widget's place among its window's listeners; a child of that widget.
class WindowKeyListener : public QObject {
  Q_OBJECT

 public:
  WindowKeyListener(QWidget& owner, WindowKeyHandler handler, QWidget* ownInput);
  ~WindowKeyListener() override;

  bool isListening() const { return m_keys != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class WindowKeys;

  void subscribe();
  void unsubscribe();
  input::KeyFocus focusOf(const QWidget* focus) const;

  QWidget& m_owner;
  WindowKeyHandler m_handler;
  QPointer<QWidget> m_ownInput;
  QPointer<WindowKeys> m_keys;
};

}  // namespace keystrel::shell::ui
