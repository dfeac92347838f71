/*
 * Builds a page with only the heading, from the label and description in the screen's definition.
 */
#include "shell/ui/placeholder_screen.h"

namespace keystrel::shell::ui {

PlaceholderScreen::PlaceholderScreen(const ScreenDefinition& screen, AppContext& context,
                                     QWidget* parent)
    : ScreenPage(screen.id, context, screen.label, screen.description, parent) {}

}  // namespace keystrel::shell::ui
