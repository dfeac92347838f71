#include "keyboard/ui/finger_guide_screen.h"

#include "keyboard/ui/finger_chart.h"
#include "keyboard/ui/finger_guide_explorer.h"

namespace keystrel::keyboard::ui {

FingerGuideScreen::FingerGuideScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::FingerGuide, context, QStringLiteral("Keyboard finger guide"),
                 QStringLiteral("Click any key, or just press one, to see which finger owns it. "
                                "Nothing here is timed or scored: it is a reference to come back "
                                "to."),
                 parent) {
  addGuardedPart([&context]() -> QWidget* { return new FingerGuideExplorer(context); });
  addPart(new FingerChart(context));
}

}  // namespace keystrel::keyboard::ui
