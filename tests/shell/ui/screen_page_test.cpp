/*
 * Builds a ScreenPage and checks it from outside, through the widgets in its layout and the label
 * texts that would show. The fixture's makePage() puts a guarded part between two plain labels, so
 * each test can tell whether a change to one part disturbs its neighbours. The tests cover the
 * normal page, a part whose builder throws, and a part swapped for another.
 */
#include "shell/ui/screen_page.h"

#include <stdexcept>

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/error_view.h"
#include "shell/ui/page_heading.h"
#include "support/shell_services.h"

namespace keystrel::shell::ui {
namespace {

QStringList labelTexts(const QWidget* within) {
  QStringList texts;
  for (const QLabel* label : within->findChildren<QLabel*>()) {
    // isVisibleTo() asks whether the label would show if `within` were shown, so the page never
    // has to be opened, while a hidden label is still left out.
    if (label->isVisibleTo(within)) texts.append(label->text());
  }
  return texts;
}

// A page with a guarded part between two plain ones, in the order they were added.
class ScreenPageTest : public ::testing::Test {
 protected:
  // Layout positions are 0 for the heading, 1 for "before", 2 for the guard and 3 for "after"; the
  // tests index by these.
  ErrorView* makePage(const std::function<QWidget*()>& build) {
    page = std::make_unique<ScreenPage>(ScreenId::FingerGuide, services.context,
                                        QStringLiteral("Title"), QStringLiteral("Lead"));
    page->addPart(new QLabel(QStringLiteral("before")));
    ErrorView* guard = page->addGuardedPart(build);
    page->addPart(new QLabel(QStringLiteral("after")));
    return guard;
  }
  QList<QWidget*> partsInOrder() const {
    QList<QWidget*> parts;
    for (int i = 0; i < page->layout()->count(); ++i) {
      // A layout item that holds no widget, such as a spacer, gives null here and is not counted
      // as a part.
      if (QWidget* part = page->layout()->itemAt(i)->widget()) parts.append(part);
    }
    return parts;
  }

  testing::ShellServices services;
  // Declared after `services`, so it is destroyed first: the page was built with the services'
  // context.
  std::unique_ptr<ScreenPage> page;
};

TEST_F(ScreenPageTest, HeadingThenPartsInOrderNamedAfterTheScreen) {
  auto* guarded = new QLabel(QStringLiteral("guarded"));
  ErrorView* guard = makePage([guarded]() -> QWidget* { return guarded; });
  EXPECT_FALSE(guard->hasFailed());
  EXPECT_EQ(guard->guarded(), guarded);
  EXPECT_EQ(page->accessibleName(), QStringLiteral("Finger guide"));  // the screen's label
  const QList<QWidget*> parts = partsInOrder();
  ASSERT_EQ(parts.size(), 4);
  EXPECT_NE(qobject_cast<PageHeading*>(parts.at(0)), nullptr);
  EXPECT_EQ(parts.at(2), guard);
  EXPECT_EQ(labelTexts(page.get()), (QStringList{"Title", "Lead", "before", "guarded", "after"}));
  EXPECT_EQ(page->layout()->spacing(), ScreenPage::kPartSpacing);
}

TEST_F(ScreenPageTest, APartThatThrowsWhileBeingMadeOffersToStartAgain) {
  ErrorView* guard =
      makePage([]() -> QWidget* { throw std::runtime_error("cannot draw the passage"); });
  ASSERT_TRUE(guard->hasFailed());
  // The rest of the page stays; only the guarded part gives way.
  EXPECT_EQ(labelTexts(page.get()), (QStringList{"Title", "Lead", "before", ErrorView::kHeading,
                                                 ErrorView::kText, "after"}));
  Button* again = guard->findChild<Button*>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text(), QStringLiteral("Start again"));
  again->click();
  EXPECT_EQ(services.startAgainCount, 1);
}

TEST_F(ScreenPageTest, AReplacedPartKeepsItsPlace) {
  makePage([]() -> QWidget* { return new QLabel(QStringLiteral("guarded")); });
  QWidget* before = partsInOrder().at(1);
  auto* instead = new QLabel(QStringLiteral("instead"));
  page->replacePart(before, instead);
  EXPECT_EQ(partsInOrder().at(1), instead);
  EXPECT_FALSE(before->isVisibleTo(page.get()));  // gone from sight until it is deleted
  // Still four: the old label has left the layout although the object is still there to be asked
  // about.
  EXPECT_EQ(partsInOrder().size(), 4);
}

}  // namespace
}  // namespace keystrel::shell::ui
