#include "host/startup.h"

#include <QApplication>
#include <QPalette>

#include "host/app_identity.h"
#include "host/main_window.h"
#include "platform/monotonic_clock.h"
#include "shell/ui/colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/motion.h"
#include "typing/ui/fixed_text_view.h"
#include "typing/ui/typing_area_style.h"

namespace keystrel::host {
namespace {

void applyPalette(QWidget& window, shell::ResolvedTheme theme) {
  using shell::ColourRole;
  using shell::ui::paletteQColor;
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, paletteQColor(ColourRole::Background, theme));
  palette.setColor(QPalette::WindowText, paletteQColor(ColourRole::Foreground, theme));
  palette.setColor(QPalette::Text, paletteQColor(ColourRole::Foreground, theme));
  palette.setColor(QPalette::Button, paletteQColor(ColourRole::Card, theme));
  palette.setColor(QPalette::ButtonText, paletteQColor(ColourRole::Foreground, theme));
  palette.setColor(QPalette::Highlight, paletteQColor(ColourRole::Primary, theme));
  window.setPalette(palette);
}

}  // namespace

Program::Program() = default;
Program::~Program() = default;

void setApplicationIdentity() {
  QCoreApplication::setApplicationName(kIdentifier);
  QCoreApplication::setApplicationVersion(kVersion);
  QCoreApplication::setOrganizationName(QString());
  QGuiApplication::setApplicationDisplayName(kProductName);
}

std::unique_ptr<Program> openProgram() {
  shell::ui::registerEmbeddedFonts();
  QApplication::setFont(shell::ui::interfaceFont(16));

  auto program = std::make_unique<Program>();
  program->clock = std::make_unique<platform::MonotonicClock>();
  program->motion = std::make_unique<shell::ui::Motion>();
  program->window = std::make_unique<MainWindow>();

  // The light palette until the theme settings arrive.
  const shell::ResolvedTheme theme = shell::ResolvedTheme::Light;
  applyPalette(*program->window, theme);
  program->window->setContent(new typing::ui::FixedTextView(*program->clock, *program->motion,
                                                            typing::ui::typingAreaStyle(theme)));

  program->window->show();
  program->window->activateWindow();
  if (!program->window->isVisible() || !program->window->windowHandle()) return nullptr;
  return program;
}

}  // namespace keystrel::host
