#pragma once

#include "shell/ui/controls/modal_dialog.h"

class QLabel;

namespace keystrel::shell::ui {
class Button;
class LiveAnnouncer;
}  // namespace keystrel::shell::ui

namespace keystrel::home::ui {

// The guided tour's dialog at one step: where it stands, the step's title and paragraphs, and
// Skip, Back and Next (Finish on the last step). It only shows; the tour decides.
class TourDialog : public shell::ui::ModalDialog {
  Q_OBJECT

 public:
  static constexpr shell::ui::DialogEntrance kEntrance{150.0, 4};

  TourDialog(const shell::ui::Palette& palette, shell::ui::Motion& motion, QWidget* host);

  void showStep(int step);
  int step() const { return m_step; }

  QString stepLabel() const;
  shell::ui::Button* skipButton() const { return m_skip; }
  shell::ui::Button* backButton() const { return m_back; }
  shell::ui::Button* nextButton() const { return m_next; }
  shell::ui::LiveAnnouncer* announcer() const { return m_announcer; }

 private:
  int m_step = 0;
  QLabel* m_stepLabel;
  shell::ui::LiveAnnouncer* m_announcer;
  shell::ui::Button* m_skip;
  shell::ui::Button* m_back;
  shell::ui::Button* m_next;
};

}  // namespace keystrel::home::ui
