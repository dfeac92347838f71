#include "shell/ui/controls/input_modality.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace keystrel::shell::ui {
namespace {

// One per application, found as its child: the last kind of input belongs to the whole
// program, not to any one control.
class ModalityWatcher : public QObject {
  Q_OBJECT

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

ModalityWatcher* watcher() {
  QCoreApplication* app = QCoreApplication::instance();
  return app ? app->findChild<ModalityWatcher*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void watchInputModality() {
  QCoreApplication* app = QCoreApplication::instance();
  if (watcher() || !app) return;
  app->installEventFilter(new ModalityWatcher(app));
}

bool lastInputWasKeyboard() {
  const ModalityWatcher* current = watcher();
  return current && current->keyboard;
}

}  // namespace keystrel::shell::ui

#include "input_modality.moc"
