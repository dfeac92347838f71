#include "shell/ui/theme_menu.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "shell/ui/card.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/fonts.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_controller.h"

namespace keystrel::shell::ui {

// One choice of the menu, with its icon and the note "On" when it is the current choice.
class ThemeMenuItem : public QAbstractButton, public AccessibleControl {
 public:
  ThemeMenuItem(ThemeChoice choice, const QString& label, const QString& icon,
                const Palette& palette, QWidget* parent)
      : QAbstractButton(parent), m_choice(choice), m_icon(icon), m_palette(palette) {
    installAccessibility();
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(32);
    setMinimumWidth(168);
  }

  ThemeChoice choice() const { return m_choice; }
  QAccessible::Role accessibleRole() const override { return QAccessible::MenuItem; }
  void addAccessibleStates(QAccessible::State& state) const override {
    state.checkable = true;
    state.checked = isChecked();
  }

 protected:
  void nextCheckState() override {}
  void keyPressEvent(QKeyEvent* event) override {
    // Menu items are chosen with Enter as well as Space.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QAbstractButton::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus() || underMouse()) {
      QPainterPath fill;
      fill.addRoundedRect(QRectF(rect()), kRadiusSmall, kRadiusSmall);
      painter.fillPath(fill, m_palette.color(ColourRole::Accent));
    }
    const QColor text = m_palette.color(ColourRole::Foreground);
    painter.drawPixmap(8, 8, m_iconCache.get(m_icon, text, 16, devicePixelRatioF()));
    painter.setFont(interfaceFont(14, isChecked() ? QFont::Medium : QFont::Normal));
    painter.setPen(text);
    painter.drawText(rect().adjusted(34, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, this->text());
    if (isChecked()) {
      painter.setFont(interfaceFont(12));
      painter.setPen(m_palette.color(ColourRole::MutedForeground));
      painter.drawText(rect().adjusted(0, 0, -10, 0), Qt::AlignVCenter | Qt::AlignRight,
                       QStringLiteral("On"));
    }
  }

 private:
  ThemeChoice m_choice;
  QString m_icon;
  CachedLineIcon m_iconCache;
  const Palette& m_palette;
};

namespace {

// The floating card the items sit on.
class MenuCard : public QWidget {
 public:
  MenuCard(const Palette& palette, QWidget* parent) : QWidget(parent), m_palette(palette) {
    setAccessibleName(QStringLiteral("Theme"));
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintCard(painter, rect(), m_palette, kRadiusLarge);
  }

 private:
  const Palette& m_palette;
};

}  // namespace

ThemeMenu::ThemeMenu(ThemeController& theme, const Palette& palette, QWidget* buttonParent)
    : QObject(buttonParent)
    , m_theme(theme)
    , m_palette(palette)
    , m_button(new Button(palette, QStringLiteral("Change theme"), kGhostButton, kIconButton,
                          buttonParent)) {
  m_button->setExpanded(false);
  connect(m_button, &QAbstractButton::clicked, this, [this] { isOpen() ? close() : open(); });
  connect(&m_theme, &ThemeController::themeChanged, this, &ThemeMenu::refresh);
  refresh();
}

ThemeMenu::~ThemeMenu() {
  qApp->removeEventFilter(this);
  delete m_menu;
}

bool ThemeMenu::isOpen() const {
  return m_menu && m_menu->isVisible();
}

void ThemeMenu::refresh() {
  const bool dark = m_theme.resolvedTheme() == ResolvedTheme::Dark;
  m_button->setIconName(dark ? QStringLiteral("moon") : QStringLiteral("sun"));
  for (ThemeMenuItem* item : std::as_const(m_items))
    item->setChecked(item->choice() == m_theme.currentTheme());
}

void ThemeMenu::open() {
  if (!m_menu) {
    m_menu = new MenuCard(m_palette, m_button->window());
    auto* column = new QVBoxLayout(m_menu);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(0);
    const std::tuple<ThemeChoice, const char*, const char*> choices[] = {
        {ThemeChoice::Light, "Light", "sun"},
        {ThemeChoice::Dark, "Dark", "moon"},
        {ThemeChoice::System, "System", "monitor"}};
    for (const auto& [choice, label, icon] : choices) {
      auto* item = new ThemeMenuItem(choice, QString::fromUtf8(label), QString::fromUtf8(icon),
                                     m_palette, m_menu);
      connect(item, &QAbstractButton::clicked, this,
              [this, choice = choice] { this->choose(choice); });
      column->addWidget(item);
      m_items.append(item);
    }
  }
  refresh();
  place();
  m_menu->show();
  m_menu->raise();
  m_button->setExpanded(true);
  qApp->installEventFilter(this);
  for (ThemeMenuItem* item : std::as_const(m_items)) {
    if (item->isChecked()) item->setFocus(Qt::PopupFocusReason);
  }
}

void ThemeMenu::place() {
  m_menu->adjustSize();
  const QPoint below =
      m_button->mapTo(m_button->window(), QPoint(m_button->width(), m_button->height() + 4));
  m_menu->move(below.x() - m_menu->width(), below.y());
}

void ThemeMenu::close(bool focusButton) {
  if (!isOpen()) return;
  qApp->removeEventFilter(this);
  m_menu->hide();
  m_button->setExpanded(false);
  if (focusButton) m_button->setFocus(Qt::PopupFocusReason);
}

void ThemeMenu::choose(ThemeChoice choice) {
  m_theme.setTheme(choice);
  close();
}

void ThemeMenu::moveFocus(int step) {
  int focused = -1;
  for (int i = 0; i < m_items.size(); ++i) {
    if (m_items.at(i)->hasFocus()) focused = i;
  }
  const int count = static_cast<int>(m_items.size());
  m_items.at((focused + step + count) % count)->setFocus(Qt::TabFocusReason);
}

bool ThemeMenu::eventFilter(QObject* watched, QEvent* event) {
  if (!isOpen()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inside = widget && (widget == m_button || m_menu->isAncestorOf(widget) ||
                                   widget == m_menu || m_button->isAncestorOf(widget));
    if (!inside) close(false);
    return false;
  }
  const bool fromMenu =
      watched == m_button || std::any_of(m_items.cbegin(), m_items.cend(),
                                         [watched](QObject* item) { return item == watched; });
  if (event->type() == QEvent::KeyPress && fromMenu) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      close();
      return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
      moveFocus(key == Qt::Key_Down ? 1 : -1);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace keystrel::shell::ui
