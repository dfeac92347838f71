#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::typing::ui {

enum class StatTone { Normal, Primary };
enum class StatCardSize { Regular, Small };

// What a stat card says: the label (after an optional line icon), the figure with its unit,
// and an optional hint under it.
struct StatCardContent {
  QString label;
  QString value;
  QString unit = {};
  QString icon = {};
  QString hint = {};
};

// One figure on a card, written the way the test writes its figures.
class StatCard : public QWidget {
  Q_OBJECT

 public:
  StatCard(const shell::ui::Palette& palette, const StatCardContent& content,
           StatTone tone = StatTone::Normal, StatCardSize size = StatCardSize::Regular,
           QWidget* parent = nullptr);

  const StatCardContent& content() const { return m_content; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  StatCardContent m_content;
};

}  // namespace keystrel::typing::ui
