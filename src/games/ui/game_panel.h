#pragma once

#include <QImage>
#include <QPointer>

#include "shell/ui/controls/overlay.h"

class QGraphicsEffect;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace keystrel::shell::ui {
class Spring;
}

namespace keystrel::games::ui {

class PanelEntryEffect;

// The widths a game panel may take, at most: 24, 28 and 46 rem.
enum class GamePanelSize { Small, Medium, Large };

// A modal panel of a game screen, centred over the game's stage (the play area, keyboard and
// what goes with them) on a blurred, ink-tinted backdrop. While it is open the rest of the
// page is inert and the focus stays inside; closing gives the focus back to the control in
// the stage that had it. It springs up into place, or only fades in under reduced motion.
// Escape and clicks beside it leave it alone: the screen decides what Escape does.
class GamePanel : public shell::ui::Overlay {
  Q_OBJECT

 public:
  static constexpr int kStageMargin = 16;  // kept clear on each side of the stage

  // `page` is the game screen's page, made inert while the panel is open; `stage` is the part
  // it is centred over.
  GamePanel(const shell::ui::Palette& palette, shell::ui::Motion& motion, QWidget& page,
            QWidget& stage, GamePanelSize size, const QString& title);
  ~GamePanel() override;

  static int maxWidth(GamePanelSize size);

  void setTitle(const QString& title);
  QString title() const;
  // The panel's title heading; a panel may put an eyebrow above it.
  QLabel* titleLabel() const { return m_title; }
  // The column under the title, for the panel's own contents.
  QVBoxLayout* contents() const { return m_contents; }
  void addContent(QWidget* content);
  // Above the title, such as an eyebrow naming the kind of panel.
  void addAboveTitle(QWidget* widget);
  QWidget* stage() const { return m_stage; }

 Q_SIGNALS:
  // Escape while the panel is open and nothing inside took it.
  void escapePressed();

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;
  void progressChanged(double progress) override;
  bool returnsFocusTo(const QWidget& widget) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect stageRect() const;
  void onEntry();
  void takeBackdrop();
  // Once, after the events in hand: a resize comes in many steps, and each picture is a
  // grab and a blur of the whole stage.
  void takeBackdropSoon();

  const shell::ui::Palette& m_palette;
  GamePanelSize m_size;
  QPointer<QWidget> m_stage;
  QScrollArea* m_scroll;
  QWidget* m_body;
  QVBoxLayout* m_column;
  int m_aboveTitle = 0;
  QLabel* m_title;
  QVBoxLayout* m_contents;
  shell::ui::Spring* m_entry;
  PanelEntryEffect* m_effect;
  QImage m_backdrop;  // the stage as it stood at opening, blurred
  double m_fade = 0;
  bool m_backdropDue = false;
};

}  // namespace keystrel::games::ui
