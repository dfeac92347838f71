/*
 * Makes two controls that lead back to the practice screen, sharing one label and one destination.
 * Both click handlers hold the context by reference, so it must outlive the widgets.
 */
#include "practice/ui/practice_links.h"

#include <QHBoxLayout>

#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/text_link.h"

namespace keystrel::practice::ui {

namespace {

const QString kAllPractice = QStringLiteral("All practice");

}  // namespace

// The row is returned without a parent, and the caller has to place it. The link is its child and
// goes with it.
QWidget* allPracticeLink(shell::ui::AppContext& context) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* link = new shell::ui::TextLink(context.palette, kAllPractice, shell::ui::kTextLink, row);
  QObject::connect(link, &QAbstractButton::clicked, row,
                   [&context] { context.navigation.navigate(shell::ScreenId::Practice); });
  layout->addWidget(link);
  // Keeps the link at its own width on the left, so the empty part of the row is not clickable.
  layout->addStretch(1);
  return row;
}

shell::ui::Button* allPracticeButton(shell::ui::AppContext& context) {
  auto* button = new shell::ui::Button(context.palette, kAllPractice, shell::ui::kGhostButton,
                                       shell::ui::kStandardButton);
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [&context] { context.navigation.navigate(shell::ScreenId::Practice); });
  return button;
}

}  // namespace keystrel::practice::ui
