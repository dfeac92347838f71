/*
 * Builds the navigation column and animates its width. addEntry() makes the entries, keeps them in
 * m_entries and turns a click into chosen(screen); the click does not move the current mark, which
 * waits for setCurrent(). setOpen() and setCurrent() then walk that same list. The width runs
 * through one tween, whose valueChanged sets the widget's fixed width on each step, while labels
 * and heading switch at once.
 */
#include "shell/ui/sidebar.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/cubic_bezier.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/tooltips.h"
#include "shell/ui/logo_mark.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/sidebar_entry.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kWidthChangeMs = 200;
constexpr int kPadding = kSpace2;
constexpr int kEntryGap = kSpace0_5;

constexpr TextStyle kProductNameText{18.0, QFont::DemiBold, ColourRole::Foreground};

// The logo mark with the product's name beside it; the name is always announced, and shown
// only when there is room for it.
class SidebarLogo : public QWidget {
 public:
  explicit SidebarLogo(const Palette& palette, QWidget* parent)
      : QWidget(parent), m_palette(palette) {
    setAccessibleName(QStringLiteral("Keystrel"));
    setFixedHeight(40);
    repaintOnThemeChange(this, palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF mark(4, (height() - 24) / 2.0, 24, 24);
    paintLogoMark(painter, mark, m_palette);
    // The mark ends at x = 28 and the name starts at 40. A logo 48 px wide would leave the name 8
    // px, so it is skipped; from 120 px on it is drawn, which while opening happens part-way
    // through the width change.
    const QRect word = rect().adjusted(40, 0, 0, 0);
    if (word.width() < 80) return;  // closed: announced, not drawn
    painter.setFont(fontFor(kProductNameText));
    painter.setPen(colourFor(m_palette, kProductNameText));
    painter.drawText(word, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Keystrel"));
  }

 private:
  const Palette& m_palette;
};

// A group of entries, which screen readers announce by its name when it has one.
class SidebarGroup : public QWidget, public AccessibleControl {
 public:
  SidebarGroup(const QString& name, QWidget* parent) : QWidget(parent) {
    installAccessibility();
    setAccessibleName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kEntryGap);
  }

  void add(QWidget* widget) { layout()->addWidget(widget); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
};

constexpr TextStyle kGroupHeading{12.0, QFont::Medium, ColourRole::MutedForeground};

}  // namespace

Sidebar::Sidebar(const Palette& palette, Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_width(new Tween(motion, kWidthChangeMs, kEaseOut, this))
    , m_logo(new SidebarLogo(palette, this))
    , m_learningHeading(new QLabel(QStringLiteral("Learning"))) {
  setAccessibleName(QStringLiteral("Main"));
  // Qt skips clearing the background, so paintEvent() must cover the whole rectangle or old pixels
  // stay visible.
  setAttribute(Qt::WA_OpaquePaintEvent);
  repaintOnThemeChange(this, palette);
  applyTextStyle(m_learningHeading, palette, kGroupHeading);
  m_learningHeading->setContentsMargins(kPadding, kSpace2, 0, kSpace1);

  auto* home = new SidebarGroup(QString(), this);
  home->add(addEntry(ScreenId::Home));
  auto* learning = new SidebarGroup(QStringLiteral("Learning"), this);
  // The heading was created without a parent; adding it to the group's layout makes the group its
  // owner.
  learning->add(m_learningHeading);
  for (ScreenId screen : learningScreens())
    learning->add(addEntry(screen));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(kEntryGap);
  column->addWidget(m_logo);
  column->addSpacing(kSpace2);
  column->addWidget(home);
  column->addSpacing(kSpace2);
  column->addWidget(learning);
  column->addStretch(1);
  column->addWidget(addEntry(ScreenId::Help));

  // The tween starts at 0, so without this jump the first close would animate from 0 instead of
  // 256. It comes before the connection, hence the fixed width is set by hand as well.
  m_width->jumpTo(kOpenWidth);
  setFixedWidth(kOpenWidth);
  connect(m_width, &Tween::valueChanged, this,
          [this](double width) { setFixedWidth(qRound(width)); });
}

// The entry starts as the sidebar's child and still needs a place in a layout from the caller.
// Call order fixes the order of entries(): Home, the learning screens, Help.
SidebarEntry* Sidebar::addEntry(ScreenId screen) {
  auto* entry = new SidebarEntry(screenById(screen), m_palette, this);
  connect(entry, &QAbstractButton::clicked, this, [this, screen] { Q_EMIT chosen(screen); });
  m_entries.append(entry);
  return entry;
}

// m_open changes before the width has moved, so isOpen() tells the state being headed for, not the
// one on screen.
void Sidebar::setOpen(bool open, bool animate) {
  m_open = open;
  m_learningHeading->setVisible(open);
  for (SidebarEntry* entry : std::as_const(m_entries))
    entry->setLabelShown(open);
  const double width = open ? kOpenWidth : kClosedWidth;
  if (animate) {
    m_width->animateTo(width);
  } else {
    m_width->jumpTo(width);
  }
}

// A screen that has no entry here leaves none of them marked.
void Sidebar::setCurrent(ScreenId topLevel) {
  for (SidebarEntry* entry : std::as_const(m_entries))
    entry->setCurrent(entry->screen() == topLevel);
}

void Sidebar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_palette.color(ColourRole::Card));
  // Drawn after the card fill, over its last column: x = 255 when 256 px wide.
  painter.fillRect(QRect(width() - 1, 0, 1, height()), m_palette.color(ColourRole::Border));
}

}  // namespace keystrel::shell::ui
