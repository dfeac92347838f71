/*
 * Keeps the theme button and its menu in step with the theme controller. A chosen item goes to
 * setTheme(), whose themeChanged signal comes back to refresh(), which updates the icon and the
 * check marks. The menu is built on first opening and kept for later ones.
 */
#include "shell/ui/theme_menu.h"

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/menu.h"
#include "shell/ui/controls/menu_item.h"
#include "shell/ui/theme_controller.h"

namespace keystrel::shell::ui {
namespace {

struct ThemeItem {
  ThemeChoice choice;
  const char* label;
  const char* icon;
};

// refresh() pairs these with the menu's items by index, so the items must be added in this order
// and with nothing between them.
constexpr ThemeItem kItems[] = {{ThemeChoice::Light, "Light", "sun"},
                                {ThemeChoice::Dark, "Dark", "moon"},
                                {ThemeChoice::System, "System", "monitor"}};

}  // namespace

ThemeMenu::ThemeMenu(ThemeController& theme, const Palette& palette, Motion& motion,
                     QWidget* buttonParent)
    : QObject(buttonParent)
    , m_theme(theme)
    , m_palette(palette)
    , m_motion(motion)
    , m_button(new Button(palette, QStringLiteral("Change theme"), kGhostButton, kIconButton,
                          buttonParent)) {
  m_button->setExpanded(false);
  connect(m_button, &QAbstractButton::clicked, this, [this] { isOpen() ? close() : open(); });
  connect(&m_theme, &ThemeController::themeChanged, this, &ThemeMenu::refresh);
  refresh();
}

ThemeMenu::~ThemeMenu() {
  // The pointer is a QPointer: if the menu was already destroyed it is null and the delete does
  // nothing.
  delete m_menu;
}

bool ThemeMenu::isOpen() const {
  return m_menu && m_menu->isOpen();
}

void ThemeMenu::build() {
  // The menu lives over the whole window, which the button only has once it is placed.
  m_menu = new Menu(m_palette, m_motion, m_button->window(), m_button, QStringLiteral("Theme"));
  for (const ThemeItem& entry : kItems) {
    MenuItem* item = m_menu->addItem(QString::fromUtf8(entry.label), QString::fromUtf8(entry.icon));
    item->setChosenNote(QStringLiteral("On"));
    const ThemeChoice choice = entry.choice;
    connect(item, &QAbstractButton::clicked, this, [this, choice] {
      m_theme.setTheme(choice);
      close();
    });
  }
  // The expanded state follows the menu's own signals, so a dismissal that does not come through
  // close() resets it as well.
  connect(m_menu, &Overlay::opened, this, [this] { m_button->setExpanded(true); });
  connect(m_menu, &Overlay::dismissed, this, [this] { m_button->setExpanded(false); });
}

void ThemeMenu::refresh() {
  // The icon shows the resolved theme and the check mark the choice: following a dark system gives
  // a moon with System checked.
  const bool dark = m_theme.resolvedTheme() == ResolvedTheme::Dark;
  m_button->setIconName(dark ? QStringLiteral("moon") : QStringLiteral("sun"));
  if (!m_menu) return;
  const QList<MenuItem*>& items = m_menu->items();
  for (int i = 0; i < items.size(); ++i)
    items.at(i)->setChecked(kItems[i].choice == m_theme.currentTheme());
}

void ThemeMenu::open() {
  // Builds anew when there is no menu yet or the button now sits in another window, as the menu is
  // tied to the window it was made for.
  if (!m_menu || m_menu->host() != m_button->window()) {
    delete m_menu;
    build();
  }
  // Needed before the loop, since items just built have not had their check marks set.
  refresh();
  MenuItem* chosen = nullptr;
  for (MenuItem* item : m_menu->items()) {
    if (item->isChecked()) chosen = item;
  }
  m_menu->openAt(chosen);
}

void ThemeMenu::close() {
  if (isOpen()) m_menu->dismiss();
}

}  // namespace keystrel::shell::ui
