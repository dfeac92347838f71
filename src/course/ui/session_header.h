#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QHBoxLayout;

namespace keystrel::input::ui {
class ProgressRule;
class SteadyLabel;
}  // namespace keystrel::input::ui
namespace keystrel::keyboard::ui {
class KeyCap;
}
namespace keystrel::shell::ui {
class AccessiblePhrase;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course {
class ExerciseSession;
}

namespace keystrel::course::ui {

class CourseMarkerStrip;

// Above the exercise being typed: where it stands among the others, the live figures, the
// prompt with the keys it is about, and a rule that fills as the text is typed.
class SessionHeader : public QWidget {
  Q_OBJECT

 public:
  SessionHeader(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                QWidget* parent = nullptr);

  void show(const ExerciseSession& session);

  const CourseMarkerStrip& markers() const { return *m_markers; }
  QString counterText() const;
  // Each figure as read out: its label and value ("Accuracy 87.5%").
  QStringList figureTexts() const;
  QString promptText() const;
  QStringList focusKeyLabels() const;
  const input::ui::ProgressRule& rule() const { return *m_rule; }

 private:
  struct Figure {
    shell::ui::AccessiblePhrase* phrase;  // the label and value, read together
    input::ui::SteadyLabel* value;
  };
  Figure addFigure(QHBoxLayout* row, const QString& label);
  void showFigure(Figure& figure, const QString& label, const QString& value);
  void showFocusKeys(const ExerciseSession& session);

  const shell::ui::Palette& m_palette;
  CourseMarkerStrip* m_markers;
  QLabel* m_counter;
  Figure m_accuracy;
  Figure m_mistakes;
  Figure m_done;
  QLabel* m_prompt;
  QWidget* m_focusKeys;
  QHBoxLayout* m_focusCaps;
  QList<keyboard::ui::KeyCap*> m_caps;
  int m_shownExercise = -1;
  input::ui::ProgressRule* m_rule;
};

}  // namespace keystrel::course::ui
