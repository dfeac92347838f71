// Every screen, as a screen reader and a keyboard-only learner meet it inside the window.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "host/main_window.h"
#include "host/screens.h"
#include "keyboard/ui/keyboard_chooser_sheet.h"
#include "keyboard/ui/keyboard_chooser_tab.h"
#include "shell/ui/content_area.h"
#include "shell/ui/frame.h"
#include "shell/ui/frame_fixture.h"
#include "typing/test_history_value.h"

namespace keystrel::host {
namespace {

using shell::ScreenDefinition;
using shell::ScreenPlace;

// What each node of the accessible tree must hold, gathered while walking it.
struct Walk {
  int headings = 0;
  int tables = 0;
  // Collected instead of asserted on the spot, so one walk reports each problem it meets on a
  // screen.
  QStringList faults;

  // Goes depth first from the given node. The screen's label takes no part in the checks; it only
  // tells the reader of a fault where it was found.
  void visit(QAccessibleInterface* node, const QString& screen) {
    const QString name = node->text(QAccessible::Name);
    const QString description = node->text(QAccessible::Description);
    const QString where = QStringLiteral("%1: %2 (role %3)").arg(screen, name).arg(node->role());
    // A reader that speaks both would say the same words twice. Case is ignored, and an empty
    // description is fine.
    if (!description.isEmpty() && description.compare(name, Qt::CaseInsensitive) == 0)
      faults << where + QStringLiteral(" has its name as its description");
    switch (node->role()) {
      case QAccessible::Heading:
        ++headings;
        if (name.isEmpty()) faults << where + QStringLiteral(" is a heading without a name");
        break;
      case QAccessible::Table:
        ++tables;
        checkTable(node, where);
        return;  // its cells were checked with it
      case QAccessible::ProgressBar:
      case QAccessible::SpinBox:
        checkValue(node, where);
        break;
      default:
        break;
    }
    for (int i = 0; i < node->childCount(); ++i) {
      // A node may count a child it cannot give, so null children are passed over.
      if (QAccessibleInterface* child = node->child(i)) visit(child, screen);
    }
  }

  // The maximum must be strictly above the minimum: 0 to 100 passes, 0 to 0 is a fault. Bounds
  // that are not set convert to 0 and so fail as well.
  void checkValue(QAccessibleInterface* node, const QString& where) {
    QAccessibleValueInterface* value = node->valueInterface();
    if (!value) {
      faults << where + QStringLiteral(" has no value");
      return;
    }
    if (!(value->maximumValue().toDouble() > value->minimumValue().toDouble()))
      faults << where + QStringLiteral(" has an empty range");
  }

  // Holds a table to one layout: child 0 is the header row and child r + 1 is data row r, while
  // rowCount() leaves the header out. Two stored results therefore mean a rowCount() of 2 and
  // three children, and the cells of row 1 must have child 2 as their parent.
  void checkTable(QAccessibleInterface* node, const QString& where) {
    QAccessibleTableInterface* table = node->tableInterface();
    if (!table || table->columnCount() == 0) {
      faults << where + QStringLiteral(" has no columns");
      return;
    }
    if (node->childCount() != table->rowCount() + 1 || node->child(0)->role() != QAccessible::Row)
      faults << where + QStringLiteral(" does not give its header row and rows");
    for (int row = 0; row < table->rowCount(); ++row) {
      if (node->child(row + 1)->role() != QAccessible::Row)
        faults << where + QStringLiteral(" row %1 is not a row").arg(row);
      for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        QAccessibleTableCellInterface* place = cell ? cell->tableCellInterface() : nullptr;
        const QList<QAccessibleInterface*> headers =
            place ? place->columnHeaderCells() : QList<QAccessibleInterface*>();
        // The order of these tests matters. A missing cell leaves place null, which ends the
        // condition before the cell is used, and the header count is settled before headers[0] is
        // read. The parent is compared by pointer, so the table and the cell must hand out the
        // same interface object for a row.
        if (!place || cell->role() != QAccessible::Cell ||
            cell->text(QAccessible::Name).isEmpty() || headers.size() != 1 ||
            headers[0]->role() != QAccessible::ColumnHeader ||
            headers[0]->text(QAccessible::Name).isEmpty() || cell->parent() != node->child(row + 1))
          faults
              << where +
                     QStringLiteral(" cell %1,%2 lacks its place or header").arg(row).arg(column);
      }
    }
  }
};

// Tells whether a role says what the widget is. Buttons and line edits have a fixed list to choose
// from, so a button that reports Client fails. Other widgets pass with a role that is not one of
// the three generic ones at the end.
bool fitsItsKind(const QWidget* widget, QAccessible::Role role) {
  if (qobject_cast<const QAbstractButton*>(widget)) {
    return role == QAccessible::Button || role == QAccessible::CheckBox ||
           role == QAccessible::RadioButton || role == QAccessible::MenuItem ||
           role == QAccessible::Link || role == QAccessible::PageTab;
  }
  if (qobject_cast<const QLineEdit*>(widget))
    return role == QAccessible::EditableText || role == QAccessible::SpinBox;
  return role != QAccessible::NoRole && role != QAccessible::Client && role != QAccessible::Pane;
}

// Builds the whole frame over a history of two results, so that the History screen has rows for
// the table checks to look at.
class AccessibilityWalkTest : public testing::FrameFixture {
 protected:
  void SetUp() override {
    typing::TestHistoryValue history(services.records);
    history.addResult(typing::TestResult{QStringLiteral("a"),
                                         QStringLiteral("2026-12-01T10:00:00.000Z"), 60, 60, 42,
                                         96.4, 300, 290, 4});
    history.addResult(typing::TestResult{QStringLiteral("b"),
                                         QStringLiteral("2026-12-01T10:05:00.000Z"), 60, 60, 48,
                                         98.0, 300, 296, 2});
    // The screens are registered before the base SetUp runs, and the keyboard tab is added
    // afterwards, on the frame.
    registry = allScreens();
    FrameFixture::SetUp();
    frame->setEdgeTab(new keyboard::ui::KeyboardChooserTab(services.context));
  }
  void go(const ScreenDefinition& screen) {
    // Both ids are passed whatever the screen is, so one call serves the entire table without a
    // case for the screens that need them.
    services.navigation.navigate(
        ScreenPlace{screen.id, QStringLiteral("home-row"), QStringLiteral("weak-keys")});
    settle();
  }
  // The controls a Tab can reach on the screen and around it.
  QList<QWidget*> focusable() {
    QList<QWidget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      // Tests the Tab bit and not equality, so strong and wheel focus count and click-only focus
      // does not. Visibility is asked relative to the window, which leaves out controls inside
      // hidden parents.
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
          widget->isVisibleTo(&window))
        found.append(widget);
    }
    return found;
  }
};

// The window is never shown, so its role and name must be right from construction.
TEST(MainWindowAccessibility, TheWindowIsAFrameNamedKeystrel) {
  MainWindow window;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  EXPECT_EQ(accessible->role(), QAccessible::Window);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Keystrel"));
}

TEST_F(AccessibilityWalkTest, EveryScreenReadsWell) {
  for (const ScreenDefinition& screen : shell::screenTable()) {
    go(screen);
    // A new Walk for each screen, so that counts and faults do not carry over.
    Walk walk;
    // Starts at the window and not at the page, so the frame is checked again around each screen
    // and its headings and tables count too.
    walk.visit(QAccessible::queryAccessibleInterface(&window), screen.label);
    EXPECT_GE(walk.headings, 1) << screen.label.toStdString() << " has no heading";
    if (screen.id == shell::ScreenId::History) {
      EXPECT_EQ(walk.tables, 1) << "the recent tests are not a table";
    }
    for (const QString& fault : walk.faults)
      ADD_FAILURE() << fault.toStdString();

    // The walk above judged nodes of the accessible tree. This pass judges the widgets Tab can
    // stop on, each through its own interface.
    for (QWidget* widget : focusable()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      const QString what = screen.label + QStringLiteral(": ") + widget->metaObject()->className();
      EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << what.toStdString();
      EXPECT_TRUE(fitsItsKind(widget, accessible->role()))
          << what.toStdString() << " has role " << accessible->role();
    }
  }
}

TEST_F(AccessibilityWalkTest, EveryScreenTakesTheFocusWhenShown) {
  for (const ScreenDefinition& screen : shell::screenTable()) {
    go(screen);
    const QWidget* focus = QApplication::focusWidget();
    // Has to stop the test, because the lines below use the pointer.
    ASSERT_NE(focus, nullptr) << screen.label.toStdString();
    // A widget is not its own ancestor, so focus resting on the content area itself fails:
    // something inside it must have taken it.
    EXPECT_TRUE(frame->content()->isAncestorOf(focus)) << screen.label.toStdString();
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focus))
                     ->text(QAccessible::Name)
                     .isEmpty())
        << screen.label.toStdString();
  }
}

TEST_F(AccessibilityWalkTest, ViewHistoryPutsTheFocusOnTheHistorysTitle) {
  go(shell::screenById(shell::ScreenId::Test));
  services.navigation.navigate(shell::ScreenId::History);  // as "View history" does
  settle();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focus);
  EXPECT_EQ(read->role(), QAccessible::Heading);
  EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Your typing history"));
  // The next Tab goes on within the screen, not back to the sidebar.
  QTest::keyClick(focus, Qt::Key_Tab);
  EXPECT_TRUE(frame->content()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(AccessibilityWalkTest, EnterOnTheKeyboardTabOpensTheChooser) {
  QWidget* tab = frame->edgeTab();
  // The name gives the current keyboard first and then what pressing the tab does.
  EXPECT_EQ(tab->accessibleName(), QStringLiteral("Keyboard: US. Change keyboard"));
  tab->setFocus(Qt::TabFocusReason);
  QTest::keyClick(tab, Qt::Key_Return);
  settle();
  EXPECT_NE(window.findChild<keyboard::ui::KeyboardChooserSheet*>(), nullptr);
}

TEST_F(AccessibilityWalkTest, EnterPressesEveryButton) {
  for (const ScreenDefinition& screen : shell::screenTable()) {
    go(screen);
    // Guarded pointers, because pressing one button may destroy others in the list. Those turn
    // null instead of dangling.
    QList<QPointer<QAbstractButton>> buttons;
    for (QWidget* widget : focusable()) {
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) buttons.append(button);
    }
    // A press may move on or open something; each button is pressed where it stood.
    for (const QPointer<QAbstractButton>& button : buttons) {
      // Passes over buttons that an earlier press destroyed or disabled.
      if (!button || !button->isEnabled()) continue;
      int clicks = 0;
      const auto counting =
          QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
      QTest::keyClick(button, Qt::Key_Return);
      // The lambda refers to a counter that ends with this turn of the loop, so a surviving button
      // must be disconnected here. A destroyed one took its connection with it, and its count is
      // not checked.
      if (button) {
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, 1) << screen.label.toStdString() << ": "
                             << button->accessibleName().toStdString() << " ("
                             << button->metaObject()->className() << ")";
      }
    }
    settle();
    // The presses may have led anywhere, so the next screen is approached from Home.
    services.navigation.navigate(shell::ScreenId::Home);
    settle();
  }
}

}  // namespace
}  // namespace keystrel::host
