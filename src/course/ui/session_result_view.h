#pragma once

#include <functional>

#include <QList>
#include <QWidget>

#include "course/session_outcome.h"

class QLabel;

namespace keystrel::shell::ui {
class Button;
class HeadingLabel;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

class StarRating;

// What the screen that runs a session adds to its result, each made for the result shown.
struct SessionResultExtras {
  std::function<QWidget*(const SessionResult&)> details;         // under the figures; or null
  std::function<QList<QWidget*>(const SessionResult&)> actions;  // after "Try again"
};

// A finished session: the stars, a title and message by stars, the figures, then what the
// screen adds, "Try again" and the screen's own actions.
class SessionResultView : public QWidget {
  Q_OBJECT

 public:
  SessionResultView(const shell::ui::Palette& palette, const SessionResult& result,
                    const SessionResultExtras& extras, QWidget* parent = nullptr);

  const StarRating& stars() const { return *m_stars; }
  shell::ui::HeadingLabel* title() const { return m_title; }
  QString message() const;
  // "Accuracy 87.5%", "Typed 40", "Mistakes 5".
  QStringList figureTexts() const { return m_figures; }
  shell::ui::Button* tryAgainButton() const { return m_tryAgain; }
  QList<QWidget*> actions() const { return m_actions; }

 Q_SIGNALS:
  void tryAgain();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  StarRating* m_stars;
  shell::ui::HeadingLabel* m_title;
  QLabel* m_message;
  QStringList m_figures;
  shell::ui::Button* m_tryAgain;
  QList<QWidget*> m_actions;
};

}  // namespace keystrel::course::ui
