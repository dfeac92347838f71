#include "shell/ui/controls/input_modality.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace keystrel::shell::ui {
namespace {

class ModalityWatcher : public QObject {
 public:
  using QObject::QObject;
  bool keyboard = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        // A lone modifier is often the start of a mouse gesture, not keyboard use.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
            key != Qt::Key_Meta) {
          keyboard = true;
        }
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
        keyboard = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

QPointer<ModalityWatcher>& watcher() {
  static QPointer<ModalityWatcher> instance;
  return instance;
}

}  // namespace

void watchInputModality() {
  QCoreApplication* app = QCoreApplication::instance();
  if (watcher() || !app) return;
  watcher() = new ModalityWatcher(app);
  app->installEventFilter(watcher());
}

bool lastInputWasKeyboard() {
  return watcher() && watcher()->keyboard;
}

}  // namespace keystrel::shell::ui
