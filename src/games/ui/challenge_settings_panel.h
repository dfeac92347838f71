#pragma once

#include <QString>

#include "games/challenge_settings.h"
#include "games/ui/game_panel.h"

class QGridLayout;
class QLabel;

namespace keystrel::shell::ui {
class Button;
class LiveAnnouncer;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

class ChoiceGroup;
class SoundToggle;

// The words each game puts on its Challenge settings panel.
struct ChallengePanelTexts {
  QString endlessDescription = QStringLiteral("Three lives");
  QString endlessLabel = kDefaultEndlessLabel;  // in the summary
  QString backLabel = QStringLiteral("Back to levels");
};

// The large panel where a Challenge is set up: what falls, which keys, how challenging, how
// long the words and the session are, with a summary of the choice, the sound switch, the way
// back and "Start Challenge". Each choice reports the whole settings with that field changed;
// the screen stores them and shows them back with setSettings.
class ChallengeSettingsPanel : public GamePanel {
  Q_OBJECT

 public:
  // Two columns of groups from this width of the panel's contents; one below it.
  static constexpr int kTwoColumnsFrom = 560;

  ChallengeSettingsPanel(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                         QWidget& page, QWidget& stage,
                         const ChallengePanelTexts& texts = ChallengePanelTexts());

  void setSettings(const ChallengeSettings& settings);
  const ChallengeSettings& settings() const { return m_settings; }
  // With none, only "All keys" can be chosen.
  void setWeakKeyCount(int count);
  void setSoundOn(bool on);

  ChoiceGroup* group(const QString& question) const;
  QString summary() const;
  shell::ui::Button* startButton() const { return m_start; }
  shell::ui::Button* backButton() const { return m_back; }
  SoundToggle* soundToggle() const { return m_sound; }
  shell::ui::LiveAnnouncer* announcer() const { return m_announcer; }

 Q_SIGNALS:
  void settingsChanged(const ChallengeSettings& settings);
  void startRequested();
  void soundToggleRequested();
  void backRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void change(const QString& question, const QString& id);
  void showSettings(bool announce);
  void showFocusOptions();
  void placeGroups();

  ChallengePanelTexts m_texts;
  ChallengeSettings m_settings;
  int m_weakKeys = 0;
  QWidget* m_groupArea;
  QGridLayout* m_groups;
  ChoiceGroup* m_type;
  ChoiceGroup* m_focus;
  ChoiceGroup* m_difficulty;
  ChoiceGroup* m_length;
  ChoiceGroup* m_duration;
  QLabel* m_summary;
  shell::ui::LiveAnnouncer* m_announcer;
  SoundToggle* m_sound;
  shell::ui::Button* m_back;
  shell::ui::Button* m_start;
  bool m_twoColumns = true;
};

}  // namespace keystrel::games::ui
