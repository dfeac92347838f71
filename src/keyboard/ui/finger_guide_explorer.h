/*
 * Declares a widget that keeps one selection and presents it through finger pills, an on-screen
 * keyboard, two hand drawings with a caption, and a card about the chosen key. The same selection
 * can be set from code through select() and read back through selectedTarget(). The accessors
 * expose the live child widgets and the texts shown or announced.
 */
#pragma once

#include <optional>

#include <QList>
#include <QWidget>

#include "keyboard/guide_selection.h"
#include "keyboard/key_flash.h"
#include "keyboard/key_target.h"
#include "keyboard/practice_aid_settings.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::shell::ui {
struct AppContext;
class LiveAnnouncer;
class Switch;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

class FingerPill;
class HandCaption;
class HandDrawing;
class KeyCap;
class KeyCapButton;
class OnScreenKeyboard;

// The interactive part of the finger guide: choose a finger, click a key or press one, and
// see the finger, its keys and the hands.
class FingerGuideExplorer : public QWidget {
  Q_OBJECT
 public:
  explicit FingerGuideExplorer(shell::ui::AppContext& context, QWidget* parent = nullptr);

  void select(const GuideSelection& selection);
  // The result can be empty, so callers must test it before reading a target from it.
  std::optional<KeyTarget> selectedTarget() const;
  QList<FingerPill*> pills() const { return m_pills; }
  OnScreenKeyboard* keyboard() const { return m_keyboard; }
  shell::ui::Switch* fingerMapSwitch() const { return m_fingerMap; }
  shell::ui::Switch* handsSwitch() const { return m_handsSwitch; }
  QWidget* card() const { return m_card; }
  QString cardSentence() const;
  QList<KeyCapButton*> fingerKeys() const { return m_fingerKeys; }
  QString announcement() const;

 private:
  QWidget* pillRow();
  QWidget* handsRow();
  QWidget* switchRow();
  QWidget* buildCard();
  void refresh();
  void refreshCard(const std::optional<KeyTarget>& target);
  bool pressKey(const input::KeyEvent& key);

  // Held by reference, so the context must outlive this widget.
  shell::ui::AppContext& m_context;
  PracticeAidSettingsValue* m_settings;
  // The selection already holds "f" before any input arrives.
  GuideSelection m_selection{QStringLiteral("f"), std::nullopt};
  KeyFlash m_flash;
  QList<FingerPill*> m_pills;
  // This pointer and the ones below have no initialiser, so the constructor must assign each
  // before an accessor or a refresh reads it.
  OnScreenKeyboard* m_keyboard;
  QWidget* m_handsRow;
  HandDrawing* m_leftHand;
  HandDrawing* m_rightHand;
  HandCaption* m_caption;
  shell::ui::Switch* m_fingerMap;
  shell::ui::Switch* m_handsSwitch;
  QLabel* m_colourNote;
  QWidget* m_card;
  KeyCap* m_cardCap;
  QLabel* m_cardFinger;
  QLabel* m_cardSentence;
  QWidget* m_keysRow;
  QList<KeyCapButton*> m_fingerKeys;
  shell::ui::LiveAnnouncer* m_announcer;
};

}  // namespace keystrel::keyboard::ui
