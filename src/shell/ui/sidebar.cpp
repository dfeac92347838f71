#include "shell/ui/sidebar.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/cubic_bezier.h"
#include "shell/ui/fonts.h"
#include "shell/ui/logo_mark.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/sidebar_entry.h"
#include "shell/ui/tween.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kWidthChangeMs = 200;
constexpr int kPadding = 8;

// The logo mark with the product's name beside it; the name is always announced, and shown
// only when there is room for it.
class SidebarLogo : public QWidget {
 public:
  explicit SidebarLogo(const Palette& palette, QWidget* parent)
      : QWidget(parent), m_palette(palette) {
    setAccessibleName(QStringLiteral("Keystrel"));
    setFixedHeight(40);
    connect(&palette, &Palette::changed, this, qOverload<>(&QWidget::update));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF mark(4, (height() - 24) / 2.0, 24, 24);
    paintLogoMark(painter, mark, m_palette);
    const QRect word = rect().adjusted(40, 0, 0, 0);
    if (word.width() < 80) return;  // closed: announced, not drawn
    painter.setFont(interfaceFont(18, QFont::DemiBold));
    painter.setPen(m_palette.color(ColourRole::Foreground));
    painter.drawText(word, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Keystrel"));
  }

 private:
  const Palette& m_palette;
};

}  // namespace

Sidebar::Sidebar(const Palette& palette, Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_width(new Tween(motion, kWidthChangeMs, kEaseOut, this))
    , m_logo(new SidebarLogo(palette, this))
    , m_learningHeading(new QLabel(QStringLiteral("Learning"), this)) {
  setAccessibleName(QStringLiteral("Main"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&palette, &Palette::changed, this, [this] {
    QPalette colours = m_learningHeading->palette();
    colours.setColor(QPalette::WindowText, m_palette.color(ColourRole::MutedForeground));
    m_learningHeading->setPalette(colours);
    update();
  });
  m_learningHeading->setFont(interfaceFont(12, QFont::Medium));
  QPalette colours = m_learningHeading->palette();
  colours.setColor(QPalette::WindowText, palette.color(ColourRole::MutedForeground));
  m_learningHeading->setPalette(colours);
  m_learningHeading->setContentsMargins(kPadding, 8, 0, 4);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(2);
  column->addWidget(m_logo);
  column->addSpacing(8);
  column->addWidget(addEntry(ScreenId::Home));
  column->addSpacing(8);
  column->addWidget(m_learningHeading);
  for (ScreenId screen : learningScreens())
    column->addWidget(addEntry(screen));
  column->addStretch(1);
  column->addWidget(addEntry(ScreenId::Help));

  m_width->jumpTo(kOpenWidth);
  setFixedWidth(kOpenWidth);
  connect(m_width, &Tween::valueChanged, this,
          [this](double width) { setFixedWidth(qRound(width)); });
}

SidebarEntry* Sidebar::addEntry(ScreenId screen) {
  auto* entry = new SidebarEntry(screenById(screen), m_palette, this);
  connect(entry, &QAbstractButton::clicked, this, [this, screen] { Q_EMIT chosen(screen); });
  m_entries.append(entry);
  return entry;
}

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

void Sidebar::setCurrent(ScreenId topLevel) {
  for (SidebarEntry* entry : std::as_const(m_entries))
    entry->setCurrent(entry->screen() == topLevel);
}

void Sidebar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_palette.color(ColourRole::Card));
  painter.fillRect(QRect(width() - 1, 0, 1, height()), m_palette.color(ColourRole::Border));
}

}  // namespace keystrel::shell::ui
