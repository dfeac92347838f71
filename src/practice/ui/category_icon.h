#pragma once

#include <QWidget>

#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::practice::ui {

// A practice category's line icon on a soft tile; the left hand's is the right hand's
// mirrored.
class CategoryIcon : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTile = 40;
  static constexpr int kIcon = 20;

  CategoryIcon(const shell::ui::Palette& palette, const QString& practiceId,
               QWidget* parent = nullptr);

  QString iconName() const { return m_name; }
  bool mirrored() const { return m_mirrored; }
  QSize sizeHint() const override { return {kTile, kTile}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  QString m_name;
  bool m_mirrored;
  shell::ui::CachedLineIcon m_icon;
};

}  // namespace keystrel::practice::ui
