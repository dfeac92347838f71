#pragma once

#include <functional>

#include <QWidget>

#include "shell/screens.h"
#include "shell/ui/controls/spacing.h"

class QVBoxLayout;

namespace keystrel::shell::ui {

struct AppContext;
class ErrorView;
class PageHeading;

// The page every screen stands on: its title and lead text, then its parts one under the
// other with the page's spacing. Screen readers know it by its screen's label.
class ScreenPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPartSpacing = kSpace8;

  ScreenPage(ScreenId screen, AppContext& context, const QString& title, const QString& lead,
             QWidget* parent = nullptr);

  // A control at the right of the title, such as Help's way back into the tour.
  void setHeadingAction(QWidget* action);
  // Below the parts already there.
  void addPart(QWidget* part);
  // Above the title, as a link back to where the screen was opened from.
  void addPartAboveTitle(QWidget* part);
  // The screen's most intricate part: if making it throws, or it reports a failure, the error
  // view stands in its place and its "Start again" rebuilds the whole interface.
  ErrorView* addGuardedPart(const std::function<QWidget*()>& build);
  // The replacement takes the part's place; the part goes.
  void replacePart(QWidget* part, QWidget* replacement);

  PageHeading* heading() const { return m_heading; }

 private:
  AppContext& m_context;
  QVBoxLayout* m_column;
  PageHeading* m_heading;
};

}  // namespace keystrel::shell::ui
