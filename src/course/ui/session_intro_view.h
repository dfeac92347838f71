#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
class Button;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course {
class ExerciseSession;
}

namespace keystrel::course::ui {

// Before the first exercise: the intro lines, each with a tick, then the start button, or on
// a session picked up from a checkpoint a card offering to resume or begin again.
class SessionIntroView : public QWidget {
  Q_OBJECT

 public:
  SessionIntroView(const shell::ui::Palette& palette, const ExerciseSession& session,
                   QWidget* parent = nullptr);

  QStringList lines() const { return m_lines; }
  // The start button, or on a resumed session "Resume at exercise {n}".
  shell::ui::Button* startButton() const { return m_start; }
  // "Start from the beginning"; null unless resumed.
  shell::ui::Button* restartButton() const { return m_restart; }
  QString resumeHeading() const { return m_resumeHeading; }
  QString resumeBody() const { return m_resumeBody; }

 Q_SIGNALS:
  void start();
  void restart();

 private:
  QWidget* resumeCard(const shell::ui::Palette& palette, const ExerciseSession& session);

  QStringList m_lines;
  shell::ui::Button* m_start = nullptr;
  shell::ui::Button* m_restart = nullptr;
  QString m_resumeHeading;
  QString m_resumeBody;
};

}  // namespace keystrel::course::ui
