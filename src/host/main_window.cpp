/*
 * Sets up the program's top-level window, centred on the primary screen, and swaps the single
 * widget that fills it. Each new content resets the paint flags, so the next paint reports it once
 * through contentPainted.
 */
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
  installAccessibility();
  setAccessibleName(kProductName);
  setMinimumSize(kMinimumSize);
  // Qt no longer clears the background with this attribute, so paintEvent must fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kInitialSize);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kInitialSize, available));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void MainWindow::setContent(QWidget* content) {
  // The QPointer reads as null if the old content was already deleted elsewhere, so it is not
  // deleted twice.
  if (m_content) delete m_content;
  m_content = content;
  m_hasContent = content != nullptr;
  m_contentPainted = false;
  if (content) layout()->addWidget(content);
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
  if (m_hasContent && !m_contentPainted) {
    m_contentPainted = true;
    // The zero timer emits the signal from the event loop, after this paint event has returned.
    QTimer::singleShot(0, this, &MainWindow::contentPainted);
  }
}

}  // namespace keystrel::host
