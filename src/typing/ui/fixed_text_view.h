/*
 * Declares a widget that holds the session, the driver feeding it and the controls showing it,
 * with the session as the one source for both the area and the figures.
 */
#pragma once

#include <memory>

#include <QTimer>
#include <QWidget>

#include "typing/fixed_text_session.h"
#include "typing/typing_input_driver.h"

class QLabel;

namespace keystrel::core {
class Clock;
}
namespace keystrel::shell::ui {
class Button;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::typing::ui {

class TypingArea;

// The warm-up the window opens on: one fixed passage with live speed and accuracy.
class FixedTextView : public QWidget {
  Q_OBJECT

 public:
  FixedTextView(const core::Clock& clock, shell::ui::Motion& motion,
                const shell::ui::Palette& palette, QWidget* parent = nullptr);
  ~FixedTextView() override;

  const FixedTextSession& session() const { return m_session; }
  TypingArea& typingArea() const { return *m_area; }

 private:
  void apply(const TypingAction& action);
  void showFigures();
  void restart();
  void recolour();

  const shell::ui::Palette& m_palette;
  // Must stay declared above the driver: members are built in this order and destroyed in reverse,
  // and the driver's callbacks use the session.
  FixedTextSession m_session;
  TypingInputDriver m_driver;
  TypingArea* m_area;
  QLabel* m_speed;
  QLabel* m_accuracy;
  shell::ui::Button* m_restart;
  QTimer m_tick;
};

}  // namespace keystrel::typing::ui
