#include "progress/key_text_order.h"

#include <QCollator>
#include <QLocale>

namespace keystrel::progress {

bool keyTextBefore(const QString& a, const QString& b) {
  // One per thread: a collator is not safe to share, and making one is costly.
  thread_local const QCollator collator(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const int order = collator.compare(a, b);
  if (order != 0) return order < 0;
  return a < b;
}

}  // namespace keystrel::progress
