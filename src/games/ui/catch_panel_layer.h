#pragma once

#include <QWidget>

class QStackedLayout;

namespace keystrel::shell::ui {
class CardWidget;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// The layer over the game's stage that holds its panels: a tinted backdrop with one panel
// centred on it at a time; the stage beneath takes no clicks while a panel shows.
class CatchPanelLayer : public QWidget {
  Q_OBJECT

 public:
  enum class Width { Medium, Large };

  CatchPanelLayer(const shell::ui::Palette& palette, QWidget* stage);

  void addPanel(QWidget* panel);
  // Shows `panel` (one added before), or hides the layer for none.
  void showPanel(QWidget* panel, Width width = Width::Medium);
  QWidget* shownPanel() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void place();

  const shell::ui::Palette& m_palette;
  shell::ui::CardWidget* m_card;
  QStackedLayout* m_panels;
  Width m_width = Width::Medium;
};

}  // namespace keystrel::games::ui
