#pragma once

#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "course/exercise_session.h"
#include "course/ui/session_result_view.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::input::ui {
class TypingArea;
}
namespace keystrel::keyboard::ui {
class PracticeAidsPanel;
}
namespace keystrel::shell::ui {
struct AppContext;
class Button;
class LiveAnnouncer;
}  // namespace keystrel::shell::ui
namespace keystrel::sounds {
class SwitchedSoundPlayer;
}

namespace keystrel::course::ui {

class ExploreSurface;
class SessionHeader;
class SessionIntroView;

// An exercise session on screen, for a lesson or a drill: the intro, each exercise with its
// header and either the explore surface or the typing area, the practice aids under it, and
// the result with whatever the screen adds to it. It plays the session's sounds and reads out
// its announcements unless the handlers given do so themselves.
class ExerciseSessionView : public QWidget {
  Q_OBJECT

 public:
  ExerciseSessionView(shell::ui::AppContext& context, SessionInputs inputs,
                      SessionHandlers handlers, SessionResultExtras extras = {},
                      QWidget* parent = nullptr);
  ~ExerciseSessionView() override;

  ExerciseSession& session() { return *m_session; }
  const ExerciseSession& session() const { return *m_session; }

  // Each is null while its phase is not shown.
  SessionIntroView* intro() const { return m_intro; }
  SessionHeader* header() const { return m_header; }
  ExploreSurface* exploreSurface() const { return m_explore; }
  shell::ui::Button* readyButton() const { return m_ready; }
  input::ui::TypingArea* typingArea() const { return m_area; }
  SessionResultView* resultView() const { return m_result; }
  keyboard::ui::PracticeAidsPanel* aids() const { return m_aids; }
  QString lastAnnouncement() const;

 private:
  void refresh();
  void showPhase(SessionPhase phase);
  QWidget* buildPractice();
  void showExercise();

  shell::ui::AppContext& m_context;
  SessionResultExtras m_extras;
  sounds::SwitchedSoundPlayer* m_sounds;
  shell::ui::LiveAnnouncer* m_announcer;
  std::unique_ptr<ExerciseSession> m_session;

  QVBoxLayout* m_column;
  // The shown phase's part goes later, not at once: the keystroke that ends a phase is still
  // being delivered to a widget inside it.
  QPointer<QWidget> m_part;
  std::optional<SessionPhase> m_shownPhase;
  int m_shownExercise = -1;
  SessionIntroView* m_intro = nullptr;
  SessionHeader* m_header = nullptr;
  QWidget* m_exploreBox = nullptr;
  ExploreSurface* m_explore = nullptr;
  shell::ui::Button* m_ready = nullptr;
  QWidget* m_typingBox = nullptr;
  input::ui::TypingArea* m_area = nullptr;
  SessionResultView* m_result = nullptr;
  keyboard::ui::PracticeAidsPanel* m_aids;
};

}  // namespace keystrel::course::ui
