/*
 * Drives the keyboard chooser and the finger guide in a real window with simulated clicks and key
 * presses. The widgets get their preferences, timers, tasks and records from one ShellServices
 * object, so a test can choose a layout there and watch the widgets follow, or click a widget and
 * read the result back. Time moves only when a test advances the timers, and queued tasks run when
 * settle() is called. The window has to be shown and active before keyboard focus can be relied
 * on. FingerGuide builds on WindowTest and adds a text field beside the guide, to tell typing from
 * choosing a key.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "keyboard/key_flash.h"
#include "keyboard/layout_summary.h"
#include "keyboard/ui/finger_guide_explorer.h"
#include "keyboard/ui/finger_pill.h"
#include "keyboard/ui/key_button.h"
#include "keyboard/ui/key_cap.h"
#include "keyboard/ui/key_cap_button.h"
#include "keyboard/ui/keyboard_chooser_sheet.h"
#include "keyboard/ui/keyboard_chooser_tab.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "records/json.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_field.h"
#include "support/shell_services.h"
#include "typing/test_settings_value.h"

namespace keystrel::keyboard::ui {
namespace {

// A shown, active window, so key presses and clicks reach it.
class WindowTest : public ::testing::Test {
 protected:
  // The assertion ends only this helper, not the test that called it.
  void showWindow() {
    window.resize(1120, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Handles waiting events first and then the queued tasks, so tasks that those events add are run
  // as well.
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
  }

  // Declared before the window so that it is destroyed after it: the widgets in the window use
  // these services until they are gone.
  testing::ShellServices services;
  QWidget window;
};

QStringList labelsOf(const shell::ui::RadioGroup& group) {
  QStringList labels;
  for (const shell::ui::RadioOption& option : group.options())
    labels.append(option.label);
  return labels;
}

int litKeys(const OnScreenKeyboard& keyboard) {
  int lit = 0;
  for (const KeyPlacement& placement : keyboard.geometry().keys) {
    // Only the Lit state counts. Keys drawn as Target or Pressed are left out.
    if (keyboard.lookOf(placement.key.code).state == KeyState::Lit) ++lit;
  }
  return lit;
}

// The one ring shown in the window, checked to be drawn whole: no ancestor cuts it off.
const shell::ui::FocusRing* wholeRingShown(const QWidget& window) {
  const shell::ui::FocusRing* shown = nullptr;
  for (const shell::ui::FocusRing* ring : window.findChildren<shell::ui::FocusRing*>()) {
    if (!ring->isVisible()) continue;
    EXPECT_EQ(shown, nullptr) << "more than one ring";
    // If several rings are visible the failure is recorded and the last one is used, so the
    // clipping check still runs.
    shown = ring;
  }
  if (!shown) return nullptr;
  // The area starts in the coordinates of the ring's parent. After each check it is moved by that
  // parent's position into the next one's: a ring at (10, 5) in a parent at (40, 20) lies at (50,
  // 25) one level up. The loop stops at the window, whose own position is no longer relative to a
  // widget of the test.
  QRect area = shown->geometry();
  for (const QWidget* parent = shown->parentWidget(); parent; parent = parent->parentWidget()) {
    EXPECT_TRUE(parent->rect().contains(area)) << parent->metaObject()->className();
    if (parent == &window) break;
    area.translate(parent->pos());
  }
  return shown;
}

// Where a ring lies, and where the control it rings lies, in the window's coordinates.
QRect inWindow(const QWidget& widget, const QWidget& window) {
  return {widget.mapTo(&window, QPoint()), widget.size()};
}

TEST_F(WindowTest, ChooserOffersTheRegionOfTheCurrentLayoutAndChoosesAtOnce) {
  services.preferences.chooseLayout("fr");
  auto* tab = new KeyboardChooserTab(services.context, &window);
  showWindow();
  EXPECT_EQ(tab->text(), "FR");
  EXPECT_EQ(tab->accessibleName(), "Keyboard: French. Change keyboard");

  QTest::mouseClick(tab, Qt::LeftButton);
  auto* sheet = window.findChild<KeyboardChooserSheet*>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->selectedRegion(), "French");
  EXPECT_EQ(labelsOf(*sheet->keyboards()), QStringList({"French", "Belgian"}));
  EXPECT_EQ(sheet->keyboards()->accessibleName(), "Keyboards: French");
  EXPECT_EQ(sheet->keyboards()->value(), "fr");
  // The lit keys are those that type something other than on US: 26 for French and 27 for Belgian,
  // the counts codesDifferingFromUs gives.
  EXPECT_EQ(litKeys(*sheet->drawing()), 26);

  QTest::mouseClick(sheet->keyboards()->button("be"), Qt::LeftButton);
  settle();
  EXPECT_EQ(services.preferences.currentLayout().id, "be");
  EXPECT_EQ(tab->text(), "BE");
  EXPECT_EQ(litKeys(*sheet->drawing()), 27);
  // Choosing takes effect at once but does not close the sheet, so another layout can be tried
  // right away.
  EXPECT_TRUE(sheet->isOpen());
  EXPECT_TRUE(sheet->keyboards()->button("be")->isChecked());
  EXPECT_FALSE(sheet->keyboards()->button("fr")->isChecked());

  // Choosing a region only changes which keyboards are offered. Belgian is not among the English
  // ones, so the group has no value, and the layout in use stays Belgian until a keyboard is
  // chosen.
  QTest::mouseClick(sheet->regions()->button("English"), Qt::LeftButton);
  EXPECT_EQ(labelsOf(*sheet->keyboards()), QStringList({"US", "UK"}));
  EXPECT_EQ(sheet->keyboards()->value(), "");
  EXPECT_EQ(services.preferences.currentLayout().id, "be");
}

// The sheet at the narrowest window: every region's every layout is shown whole and can be
// chosen, and choosing one moves none of them.
TEST_F(WindowTest, ChooserReachesEveryLayoutAtTheNarrowestWindowAndKeepsItsButtonsInPlace) {
  window.resize(900, 600);
  window.show();
  auto* sheet = KeyboardChooserSheet::openOver(&window, services.context);
  settle();
  for (const QString& region : layoutGroups()) {
    sheet->selectRegion(region);
    settle();
    // The group's parent is the area the buttons must fit in. Each button is mapped to its
    // grandparent, which has to be this same widget for the two rectangles to be comparable.
    const QRect body = sheet->keyboards()->parentWidget()->rect();
    for (const shell::ui::RadioOption& option : sheet->keyboards()->options()) {
      shell::ui::RadioButton* button = sheet->keyboards()->button(option.value);
      const QRect place(button->mapTo(button->parentWidget()->parentWidget(), QPoint()),
                        button->size());
      EXPECT_TRUE(body.contains(place))
          << option.label.toStdString() << " in " << region.toStdString();
      // A button can lie inside the area and still be squeezed, so it must also have the width its
      // label asks for.
      EXPECT_GE(button->width(), button->sizeHint().width()) << option.label.toStdString();

      const QPoint before = button->pos();
      QTest::mouseClick(button, Qt::LeftButton);
      settle();
      EXPECT_EQ(services.preferences.currentLayout().id, option.value);
      // The choice must update the existing buttons. Replacing them would lose the keyboard focus
      // and could shift the others.
      EXPECT_EQ(sheet->keyboards()->button(option.value), button) << "made again";
      EXPECT_EQ(button->pos(), before) << option.label.toStdString() << " moved";
    }
  }
}

// Region, then keyboards, then Done: each group one Tab stop, the arrows choosing at once.
TEST_F(WindowTest, ChooserGroupsAreOneTabStopEachInTheOrderShown) {
  showWindow();
  services.preferences.chooseLayout("de");
  auto* sheet = KeyboardChooserSheet::openOver(&window, services.context);
  settle();
  sheet->regions()->button("Germanic and Nordic")->setFocus(Qt::TabFocusReason);
  // Looks up the focused widget anew for each press, so every key goes where the previous one left
  // the focus.
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), sheet->keyboards()->button("de"));
  press(Qt::Key_Right);
  const QString second = sheet->keyboards()->options().at(1).value;
  EXPECT_EQ(services.preferences.currentLayout().id, second);
  press(Qt::Key_End);
  EXPECT_EQ(services.preferences.currentLayout().id, sheet->keyboards()->options().back().value);
  press(Qt::Key_Home);
  EXPECT_EQ(services.preferences.currentLayout().id, sheet->keyboards()->options().front().value);
  // One Tab leaves the group however many keyboards it holds, because the arrows, Home and End
  // move within it.
  press(Qt::Key_Tab);
  const auto* done = qobject_cast<shell::ui::Button*>(QApplication::focusWidget());
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->text(), "Done");

  // The first step back goes from Done to the keyboards and the second to the regions, landing on
  // the chosen button each time.
  press(Qt::Key_Backtab);
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), sheet->regions()->button("Germanic and Nordic"));
  press(Qt::Key_Right);
  const QStringList regions = layoutGroups();
  // The remainder makes the expected region wrap around to the first if the starting one is the
  // last in the list.
  EXPECT_EQ(sheet->selectedRegion(),
            regions.at((regions.indexOf("Germanic and Nordic") + 1) % regions.size()));
}

class FingerGuide : public WindowTest {
 protected:
  // The layout hands both widgets to the window, which owns them from then on, so the raw pointers
  // below are valid as long as the window is.
  void SetUp() override {
    auto* column = new QVBoxLayout(&window);
    field = new QLineEdit;
    column->addWidget(field);
    explorer = new FingerGuideExplorer(services.context);
    column->addWidget(explorer);
    showWindow();
  }
  FingerPill* pill(Finger finger) {
    for (FingerPill* each : explorer->pills()) {
      if (each->finger() == finger) return each;
    }
    // The tests use the result without checking it, so they need a pill for each finger they ask
    // for.
    return nullptr;
  }
  QString selectedCode() {
    const std::optional<KeyTarget> target = explorer->selectedTarget();
    return target ? target->code : QStringLiteral("none");
  }

  QLineEdit* field = nullptr;
  FingerGuideExplorer* explorer = nullptr;
};

TEST_F(FingerGuide, StartsOnFAndTheThumbPillSelectsTheSpace) {
  EXPECT_EQ(selectedCode(), "f");
  EXPECT_TRUE(pill(Finger::LeftIndex)->isChecked());
  EXPECT_EQ(explorer->cardSentence(), "Press F using your left index finger.");

  QTest::mouseClick(pill(Finger::Thumb), Qt::LeftButton);
  EXPECT_EQ(explorer->cardSentence(), "Press Space using your thumb.");
  // Fatal, since the lines below take the first key. The thumb has only the space bar.
  ASSERT_EQ(explorer->fingerKeys().size(), 1);
  EXPECT_EQ(explorer->fingerKeys().front()->cap()->text(), "Space");
  EXPECT_EQ(explorer->fingerKeys().front()->cap()->tone(), KeyCapTone::Lit);
  EXPECT_TRUE(pill(Finger::Thumb)->isChecked());
  EXPECT_FALSE(pill(Finger::LeftIndex)->isChecked());
  EXPECT_EQ(explorer->announcement(), "Space is pressed with your thumb.");
}

TEST_F(FingerGuide, KeysPillsAndCapsFocusedFromTheKeyboardShowTheWholeOutlineRing) {
  explorer->keyboard()->makeClickable();
  KeyButton* backtick = nullptr;
  for (KeyButton* key : explorer->keyboard()->keyButtons()) {
    if (key->key().code == "`") backtick = key;  // at the keyboard's left edge
  }
  ASSERT_NE(backtick, nullptr);
  // The three kinds of control that can show a ring. The pinky pill and the backtick key sit near
  // an edge, where a ring is most easily cut off.
  const QList<QWidget*> controls{pill(Finger::LeftPinky), backtick, explorer->fingerKeys().front()};
  for (QWidget* control : controls) {
    SCOPED_TRACE(control->metaObject()->className());
    // The reason matters: the ring is for focus that arrives from the keyboard, and the click at
    // the end of the test must leave none visible.
    control->setFocus(Qt::TabFocusReason);
    const shell::ui::FocusRing* ring = wholeRingShown(window);
    ASSERT_NE(ring, nullptr);
    // A 2 px outline 2 px outside the control (a key cap button rings its cap).
    QWidget* ringed = control == controls.back() ? explorer->fingerKeys().front()->cap() : control;
    // Outline and distance add 4 px on each side, so a control of 100 by 30 needs a ring of at
    // least 108 by 38.
    EXPECT_TRUE(inWindow(*ring, window).contains(inWindow(*ringed, window).adjusted(-4, -4, 4, 4)));
  }
  QTest::mouseClick(pill(Finger::LeftRing), Qt::LeftButton);
  EXPECT_EQ(wholeRingShown(window), nullptr);
}

TEST_F(FingerGuide, KeyPressesSelectTheKeyUnlessTypingInAField) {
  // Takes the focus out of the text field, which would otherwise count as typing and keep the key
  // from the guide.
  field->clearFocus();
  QTest::keyClick(&window, Qt::Key_A, Qt::ShiftModifier);
  EXPECT_EQ(selectedCode(), "a");
  // Shift was held, yet the target is the plain character: the press picks the key, not what it
  // typed.
  EXPECT_EQ(explorer->selectedTarget()->key, "a");
  EXPECT_EQ(explorer->keyboard()->lookOf("a").state, KeyState::Pressed);
  // One millisecond before the flash ends the key still looks pressed, and exactly at its end it
  // turns into the target.
  services.timers.advance(kKeyFlashMs - 1);
  EXPECT_EQ(explorer->keyboard()->lookOf("a").state, KeyState::Pressed);
  services.timers.advance(1);
  EXPECT_EQ(explorer->keyboard()->lookOf("a").state, KeyState::Target);

  field->setFocus();
  QTest::keyClicks(field, "j");
  EXPECT_EQ(selectedCode(), "a");
  EXPECT_EQ(field->text(), "j");
}

TEST_F(FingerGuide, DialogsAndFocusedButtonsKeepTheirKeys) {
  auto* dialog = new shell::ui::ModalDialog(services.palette, services.motion, &window, "Rename");
  auto* name = new shell::ui::TextField(services.palette, "New name");
  dialog->addContent(name);
  dialog->setInitialFocus(name);
  dialog->open();
  // Sent to the native window instead of a widget, so that Qt itself delivers the key to whatever
  // has the focus, as with a real press. The dialog's field receives the letter and the guide's
  // selection does not move.
  QTest::keyClick(window.windowHandle(), Qt::Key_J);
  EXPECT_EQ(name->text(), "j");
  EXPECT_EQ(selectedCode(), "f");
  dialog->dismiss();

  // Space on a focused pill presses the pill instead of selecting the space bar.
  pill(Finger::LeftPinky)->setFocus();
  QTest::keyClick(window.windowHandle(), Qt::Key_Space);
  // Pressing the left pinky's pill selects A. Had the guide taken the key for itself, the code
  // would be a space.
  EXPECT_EQ(selectedCode(), "a");
}

TEST_F(FingerGuide, AClickOnADeadKeySelectsThatKey) {
  services.preferences.chooseLayout("fr");
  // The code goes along with the character so that the clicked key is the one selected. AltRight
  // staying idle shows that no AltGr combination for ^ was chosen instead.
  explorer->select({"^", "["});
  EXPECT_EQ(selectedCode(), "[");
  EXPECT_TRUE(pill(Finger::RightPinky)->isChecked());
  EXPECT_EQ(explorer->keyboard()->lookOf("[").state, KeyState::Target);
  EXPECT_EQ(explorer->keyboard()->lookOf("AltRight").state, KeyState::Idle);
}

TEST_F(FingerGuide, ACharacterTheNewLayoutCannotTypeClearsTheSelection) {
  services.preferences.chooseLayout("de");
  explorer->select({"ö", ";"});
  EXPECT_EQ(selectedCode(), ";");
  services.preferences.chooseLayout("us");
  EXPECT_EQ(selectedCode(), "none");
  for (FingerPill* each : explorer->pills())
    EXPECT_FALSE(each->isChecked());
  EXPECT_FALSE(explorer->card()->isVisible());
  EXPECT_EQ(explorer->keyboard()->highlight().targetCode, std::nullopt);
  EXPECT_TRUE(explorer->keyboard()->highlight().highlightCodes.isEmpty());
}

TEST_F(FingerGuide, FingerMapNeedsFingerColours) {
  // Works on the same records as the explorer, so a change made on either side reaches the other.
  typing::TestSettingsValue settings(services.records, services.wallClock);
  EXPECT_TRUE(explorer->fingerMapSwitch()->isEnabled());
  explorer->fingerMapSwitch()->click();
  EXPECT_TRUE(explorer->keyboard()->highlight().showFingerMap);
  settings.updateSettings([](typing::TestSettings& s) { s.colorKeys = false; });
  EXPECT_FALSE(explorer->fingerMapSwitch()->isEnabled());
  // Turning the colours off hides a map that was on, besides disabling its switch.
  EXPECT_FALSE(explorer->keyboard()->highlight().showFingerMap);

  // The hands start shown, so a single click stores false.
  explorer->handsSwitch()->click();
  EXPECT_FALSE(settings.settings().showHandGuide);
}

}  // namespace
}  // namespace keystrel::keyboard::ui
