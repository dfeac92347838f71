/*
 * Checks which sound follows each kind of click, and when it plays. The tests build controls in a
 * shown window, click them through that window, move the manual timers past the wait for the
 * result to be drawn, and read back the names of the sounds that reached the fake output. Those
 * names can be recovered because the sound services load a file as its own name and the fake
 * decoder remembers the bytes behind each clip.
 */
#include "sounds/ui/click_sounds.h"

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_link.h"
#include "sounds/sound_catalogue.h"
#include "support/shell_services.h"
#include "typing/test_settings_value.h"

namespace keystrel::sounds::ui {
namespace {

using shell::ui::Button;
using shell::ui::ModalDialog;
using shell::ui::RadioButton;
using shell::ui::RadioGroup;
using shell::ui::Switch;
using shell::ui::TextLink;

// A shown window with the click sounds installed; each case builds a small tree in it.
class ClickSoundsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing here ticks the manual frame clock, so a change that had to animate would stay
    // unfinished.
    services.motion.setReducedMotion(true);
    layout = new QVBoxLayout(&window);
    window.resize(640, 480);
    window.show();
    QApplication::setActiveWindow(&window);
    // The clicks go to the native window, which must be on screen first. A failure here ends the
    // set-up, and the test body is then skipped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    installClickSounds(window, services.context);
  }

  template <typename W>
  W* add(W* widget) {
    layout->addWidget(widget);
    widget->show();
    return widget;
  }

  // Clicks through the window, as a real click.
  void press(QWidget* widget) {
    // A widget added a moment ago may not have its final place yet. Running the pending layout now
    // makes the mapped centre the point where the widget really is.
    layout->activate();
    // Sending the click to the window leaves Qt to choose the widget under the point. Sending it
    // straight to the widget would skip that choice.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(&window, widget->rect().center()));
    QApplication::processEvents();
  }
  // Clicks and lets the time pass until the result is drawn.
  void click(QWidget* widget) {
    press(widget);
    services.timers.advance(ClickSounds::kResultDrawnMs);
  }

  // The click sounds played, by name.
  QStringList played() const {
    QStringList names;
    for (const auto& sound : services.audio.played) {
      // The clip's bytes are the name of its file. Only the first clip of an entry is compared, so
      // a sound played from a later clip adds no name.
      const QString file = QString::fromUtf8(services.clipDecoder.bytesOf(sound.clip));
      for (const SoundEntry& entry : clickSounds()) {
        if (entry.clips.value(0) == file) names.append(entry.name);
      }
    }
    return names;
  }

  ModalDialog* dialog(const QString& title) {
    return new ModalDialog(services.palette, services.motion, &window, title);
  }

  // Declared before the window and so destroyed after it, which keeps the palette, motion and
  // timers alive while the widgets that use them go.
  testing::ShellServices services;
  QWidget window;
  QVBoxLayout* layout = nullptr;
};

TEST_F(ClickSoundsFixture, EachKindOfClickHasItsSound) {
  struct Case {
    const char* what;
    // Builds the tree and gives the widget to click.
    std::function<QWidget*()> build;
    QStringList sounds;
  };
  // Each `build` runs inside its own round, because the widgets of the round before are deleted
  // first. An empty list of sounds means the click must be silent.
  const std::vector<Case> cases{
      {"a switch that is on",
       [&] {
         // The sound tells the state the click leads to: a switch that starts on gives
         // "switchOff".
         auto* toggle = add(new Switch(services.palette, services.motion, "Sound"));
         toggle->setChecked(true);
         return toggle;
       },
       {"switchOff"}},
      {"a switch that is off",
       [&] { return add(new Switch(services.palette, services.motion, "Sound")); },
       {"switchOn"}},
      {"a disabled button",
       [&] {
         auto* button = add(new Button(services.palette, "Start"));
         button->setEnabled(false);
         return button;
       },
       {}},
      {"the label inside a button",
       [&] {
         auto* button = add(new Button(services.palette, {}));
         button->setMinimumSize(200, 60);
         auto* label = new QLabel("Start", button);
         label->setGeometry(button->rect());
         return label;
       },
       {"click"}},
      {"a radio-like navigation entry",
       [&] {
         auto* entry = add(new RadioButton(services.palette, "Test"));
         // Moving to another screen in the click's handler is what makes this "navigate". The
         // segment in the next case has no such handler and gives "select".
         QObject::connect(entry, &RadioButton::clicked,
                          [&] { services.navigation.navigate(shell::ScreenId::Test); });
         return entry;
       },
       {"navigate"}},
      {"a segment that stays on the screen",
       [&] {
         auto* group =
             add(new RadioGroup(services.palette, "Text", {{"easy", "Easy"}, {"hard", "Hard"}},
                                Qt::Horizontal, nullptr, shell::ui::kSegment));
         return group->button("hard");
       },
       {"select"}},
      {"a button that opens a dialog",
       [&] {
         auto* opener = add(new Button(services.palette, "Change"));
         ModalDialog* settings = dialog("Test settings");
         // The dialog opens in answer to the click, so "open" is expected in place of the plain
         // "click".
         QObject::connect(opener, &Button::clicked, settings, &ModalDialog::open);
         return opener;
       },
       {"open"}},
      {"a toggle button",
       [&] {
         auto* bold = add(new Button(services.palette, "Bold"));
         // Being checkable is what sets this button apart from a plain one, which gives "click".
         bold->setCheckable(true);
         return bold;
       },
       {"select"}},
      {"a link", [&] { return add(new TextLink(services.palette, "Read more")); }, {}},
      {"a button inside an area with its own sounds",
       [&] {
         auto* tour = add(new QWidget);
         markClicksSilent(tour);
         auto* next = new Button(services.palette, "Next", shell::ui::kPrimaryButton,
                                 shell::ui::kStandardButton, tour);
         tour->setMinimumSize(next->sizeHint());
         return next;
       },
       {}},
      {"a plain label", [&] { return add(new QLabel("Welcome back")); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Asking for widgets leaves the layout in place, since it is a child of the window but not a
    // widget. The search returns a list of its own, so deleting while walking through it is fine.
    for (QWidget* old : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      delete old;
    }
    services.audio.played.clear();
    // Starts each round at Home, so that going to the Test screen is a real change of place.
    services.navigation.navigate(shell::ScreenId::Home);
    QWidget* target = c.build();
    click(target);
    EXPECT_EQ(played(), c.sounds);
  }
}

TEST_F(ClickSoundsFixture, TheDialogsDoneCloses) {
  ModalDialog* settings = dialog("Test settings");
  Button* done = settings->addAction("Done");
  QObject::connect(done, &Button::clicked, settings, &ModalDialog::dismiss);
  // Opened by the test and not by a click, so no "open" comes before the expected "close".
  settings->open();
  click(done);
  EXPECT_EQ(played(), QStringList{"close"});
}

TEST_F(ClickSoundsFixture, AnOpeningSoundWaitsUntilTheDialogIsDrawn) {
  auto* opener = add(new Button(services.palette, "Change"));
  ModalDialog* settings = dialog("Test settings");
  Button* done = settings->addAction("Done");
  QObject::connect(opener, &Button::clicked, settings, &ModalDialog::open);
  QObject::connect(done, &Button::clicked, settings, &ModalDialog::dismiss);
  press(opener);
  // Stops one millisecond short of the wait, then takes the last one, which pins the sound to the
  // exact moment.
  services.timers.advance(ClickSounds::kResultDrawnMs - 1);
  EXPECT_TRUE(played().isEmpty());
  services.timers.advance(1);
  EXPECT_EQ(played(), QStringList{"open"});

  // Gone before the result is drawn: nothing is left to play.
  press(done);
  // The click sounds are found as a child of the window. They are deleted while the sound for the
  // Done click is still due, so running out the wait must add no "close" and must not reach the
  // deleted object.
  delete window.findChild<ClickSounds*>();
  services.timers.advance(ClickSounds::kResultDrawnMs);
  EXPECT_EQ(played(), QStringList{"open"});
}

TEST_F(ClickSoundsFixture, WithSoundOffClicksAreSilentAndNothingIsDecoded) {
  // The set-up has already installed the click sounds, so this change has to reach them while they
  // are running.
  typing::TestSettingsValue settings(services.records, services.wallClock);
  settings.updateSettings([](typing::TestSettings& s) { s.sound = false; });
  auto* button = add(new Button(services.palette, "Start"));
  auto* toggle = add(new Switch(services.palette, services.motion, "Sound"));
  click(button);
  click(toggle);
  EXPECT_TRUE(services.audio.played.empty());
  EXPECT_TRUE(services.clipDecoder.decoded.isEmpty());
}

}  // namespace
}  // namespace keystrel::sounds::ui
