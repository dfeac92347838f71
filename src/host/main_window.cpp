#include "host/main_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "host/app_identity.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/modal_dialog.h"

namespace keystrel::host {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kMainWindowLabel);
  setWindowTitle(kProductName);
  setMinimumSize(kMinimumSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kInitialSize);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kInitialSize, available));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void MainWindow::setContent(QWidget* content) {
  if (m_content) delete m_content;
  m_content = content;
  m_hasContent = content != nullptr;
  m_contentPainted = false;
  if (content) layout()->addWidget(content);
  update();
}

void MainWindow::showRecoveryNotice(records::RecoveryOutcome outcome,
                                    const shell::ui::Palette& palette, shell::ui::Motion& motion) {
  if (outcome == records::RecoveryOutcome::None) return;
  const records::RecoveryNotice notice = records::recoveryNotice(outcome);
  auto* dialog = new shell::ui::ModalDialog(palette, motion, this, notice.heading, notice.text);
  shell::ui::Button* ok = dialog->addAction(QStringLiteral("OK"), shell::ui::kPrimaryButton);
  connect(ok, &QAbstractButton::clicked, dialog, &shell::ui::ModalDialog::dismiss);
  connect(dialog, &shell::ui::ModalDialog::dismissed, dialog, &QObject::deleteLater);
  dialog->setInitialFocus(ok);
  dialog->open();
}

void MainWindow::bringToFront() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (m_hasContent && !m_contentPainted) {
    m_contentPainted = true;
    QTimer::singleShot(0, this, &MainWindow::contentPainted);
  }
}

}  // namespace keystrel::host
