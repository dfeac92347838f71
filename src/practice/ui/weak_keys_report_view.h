#pragma once

#include <QList>
#include <QWidget>

#include "course/key_stats.h"
#include "course/weak_keys.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::practice::ui {

// "Your weak keys in this drill": each round key's accuracy before the drill and in it, and
// the change; each line read as one phrase.
class WeakKeysReportView : public QWidget {
  Q_OBJECT

 public:
  WeakKeysReportView(const shell::ui::Palette& palette, const QList<course::WeakKey>& roundKeys,
                     const course::KeyStatsMap& drillStats, const keyboard::KeyboardLayout& layout,
                     QWidget* parent = nullptr);

  QStringList spokenLines() const { return m_spoken; }

 private:
  QStringList m_spoken;
};

}  // namespace keystrel::practice::ui
