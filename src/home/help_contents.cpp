#include "home/help_contents.h"

#include "home/user_account_words.h"

namespace keystrel::home {

const QList<WebPage>& webPages() {
  static const QList<WebPage> pages{
      {QStringLiteral("Privacy"), QStringLiteral("/privacy")},
      {QStringLiteral("Terms"), QStringLiteral("/terms-services")},
      {QStringLiteral("Keystrel's website"), QStringLiteral("/")},
  };
  return pages;
}

const QList<WhereToGo>& whereToGo() {
  using shell::ScreenId;
  static const QList<WhereToGo> rows{
      {QStringLiteral("Learn to type"), QStringLiteral("Learn"), ScreenId::Learn},
      {QStringLiteral("See which finger presses each key"), QStringLiteral("Finger guide"),
       ScreenId::FingerGuide},
      {QStringLiteral("Practise particular keys"), QStringLiteral("Practice"), ScreenId::Practice},
      {QStringLiteral("Practise the keys I get wrong"), QStringLiteral("Weak keys"),
       ScreenId::WeakKeys},
      {QStringLiteral("Play a typing game"), QStringLiteral("Play"), ScreenId::Play},
      {QStringLiteral("Measure my speed"), QStringLiteral("Test"), ScreenId::Test},
      {QStringLiteral("See how I am getting on"), QStringLiteral("Progress"), ScreenId::Progress},
      {QStringLiteral("See every test I have taken"), QStringLiteral("History"), ScreenId::History},
  };
  return rows;
}

const QStringList& keptData() {
  static const QStringList kept{
      QStringLiteral("Your lessons, and for each key how often you typed it right and which keys "
                     "you pressed instead"),
      QStringLiteral("Your typing tests: speed, accuracy and the date"),
      QStringLiteral("Your records in the two games"),
      QStringLiteral("Your settings, the keyboard you chose and the theme"),
      QStringLiteral("Whether the sidebar is open and whether you have seen the tour"),
  };
  return kept;
}

QList<CommonProblem> commonProblems() {
  return {
      {QStringLiteral("The keys on screen do not match my keyboard"),
       QStringLiteral("Choose your keyboard with the button on the right edge of the window. "
                      "Until you choose one, Keystrel shows the US keyboard. Your typing is "
                      "judged by the character your key typed, so a wrong choice changes the "
                      "picture and never your marks.")},
      {QStringLiteral("I cannot hear anything"),
       QStringLiteral("Sound is switched on and off in Settings, at the top right. While it is "
                      "off, nothing plays. If it is on, check the volume on this computer.")},
      {QStringLiteral("My progress is not on my other computer"),
       QStringLiteral("Keystrel keeps your progress on the computer you practised on, %1. It "
                      "does not copy it anywhere else.")
           .arg(userAccountWords().forThatUser)},
      {QStringLiteral("I want to start again"),
       QStringLiteral("Open Manage your data at the end of Progress. You can clear one record, "
                      "such as your typing tests, or choose Clear everything.")},
  };
}

}  // namespace keystrel::home
