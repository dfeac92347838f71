/*
 * Speaks a message by making it the accessible name of a tiny widget before raising an alert, so a
 * reader answering the alert finds the new text.
 */
#include "shell/ui/controls/live_announcer.h"

#include <QAccessibleEvent>

namespace keystrel::shell::ui {

LiveAnnouncer::LiveAnnouncer(QWidget* parent) : QWidget(parent) {
  installAccessibility();
  setFixedSize(1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LiveAnnouncer::announce(const QString& text) {
  m_text = text;
  setAccessibleName(text);
  QAccessibleEvent event(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
}

}  // namespace keystrel::shell::ui
