#include "host/main_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "host/app_identity.h"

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
  layout->setContentsMargins(56, 48, 56, 24);
}

void MainWindow::setContent(QWidget* content) {
  auto* column = static_cast<QVBoxLayout*>(layout());
  column->addWidget(content);
  column->addStretch(1);
  m_hasContent = true;
  update();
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
  if (!m_painted) {
    m_painted = true;
    QTimer::singleShot(0, this, &MainWindow::firstFramePainted);
  }
  if (m_hasContent && !m_contentPainted) {
    m_contentPainted = true;
    QTimer::singleShot(0, this, &MainWindow::contentPainted);
  }
}

}  // namespace keystrel::host
