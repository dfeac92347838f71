#include "games/ui/streak_badge.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "games/game_colours.h"
#include "games/ui/game_palette.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/spring.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

constexpr shell::SpringShape kPopSpring{500, 18, 1};
constexpr double kPopFrom = 1.35;
constexpr double kRisePx = 6;
constexpr double kRiseMs = 260;
constexpr int kHeight = 32;
constexpr int kIcon = 16;
constexpr int kPadding = shell::ui::kSpace3;
constexpr int kGap = shell::ui::kSpace1_5;
constexpr int kTextGap = shell::ui::kSpace2;
constexpr shell::ui::TextStyle kNumber{16.0, QFont::Bold, ColourRole::Foreground,
                                       shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kMilestone{14.0, QFont::DemiBold, ColourRole::Foreground};

}  // namespace

StreakBadge::StreakBadge(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                         MilestoneText milestoneText, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_texts(std::move(milestoneText))
    , m_pop(new shell::ui::Spring(motion, kPopSpring, 0.001, this))
    , m_rise(new shell::ui::Tween(motion, kRiseMs, shell::kEaseOut, this))
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  installAccessibility();
  m_pop->jumpTo(1);
  QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  setFixedHeight(kHeight);
  hide();
  connect(m_pop, &shell::ui::Spring::valueChanged, this, qOverload<>(&QWidget::update));
  connect(m_rise, &shell::ui::Tween::valueChanged, this, qOverload<>(&QWidget::update));
  shell::ui::repaintOnThemeChange(this, palette);
}

void StreakBadge::setStreak(int streak, std::optional<int> milestone) {
  const QString text = milestone && m_texts ? m_texts(*milestone) : QString();
  const bool newNumber = streak != m_streak;
  const bool newMilestone = milestone != m_milestone;
  m_streak = streak;
  m_milestone = milestone;
  m_milestoneText = text;
  const bool shown = streak >= kStreakBadgeFrom;
  setVisible(shown);
  setAccessibleName(shown ? streakPhrase(streak) : QString());
  if (shown && newNumber) m_pop->animateFrom(kPopFrom, 1);
  if (newMilestone) {
    if (text.isEmpty()) {
      m_rise->jumpTo(0);
    } else {
      m_rise->jumpTo(0);
      m_rise->animateTo(1);
      m_announcer->announce(text);
    }
  }
  updateGeometry();
  update();
}

double StreakBadge::pillWidth() const {
  const QFontMetricsF metrics(shell::ui::fontFor(kNumber));
  return 2 * kPadding + kIcon + kGap + metrics.horizontalAdvance(QString::number(m_streak));
}

QSize StreakBadge::sizeHint() const {
  double width = pillWidth();
  if (!m_milestoneText.isEmpty())
    width +=
        kTextGap + QFontMetricsF(shell::ui::fontFor(kMilestone)).horizontalAdvance(m_milestoneText);
  return {static_cast<int>(std::ceil(width)) + 1, kHeight};
}

void StreakBadge::paintEvent(QPaintEvent*) {
  if (m_streak < kStreakBadgeFrom) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double pill = pillWidth();
  const QRectF pillRect(0, 0, pill, kHeight);
  painter.save();
  painter.translate(pillRect.center());
  painter.scale(m_pop->value(), m_pop->value());
  painter.translate(-pillRect.center());
  painter.setPen(Qt::NoPen);
  painter.setBrush(gameColour(m_palette, GameColour::Panel));
  painter.drawRoundedRect(pillRect, kHeight / 2.0, kHeight / 2.0);
  const QPixmap& flame =
      m_flame.get(QStringLiteral("flame"), gameColour(m_palette, GameColour::Flame), kIcon,
                  devicePixelRatioF());
  painter.drawPixmap(QPointF(kPadding, (kHeight - kIcon) / 2.0), flame);
  painter.setFont(shell::ui::fontFor(kNumber));
  painter.setPen(shell::ui::colourFor(m_palette, kNumber));
  painter.drawText(QRectF(kPadding + kIcon + kGap, 0, pill, kHeight), Qt::AlignVCenter,
                   QString::number(m_streak));
  painter.restore();
  if (m_milestoneText.isEmpty()) return;
  const double rise = m_rise->value();
  painter.setOpacity(rise);
  painter.setFont(shell::ui::fontFor(kMilestone));
  painter.setPen(shell::ui::colourFor(m_palette, kMilestone));
  painter.drawText(
      QRectF(pill + kTextGap, (1 - rise) * kRisePx, width() - pill - kTextGap, kHeight),
      Qt::AlignVCenter, m_milestoneText);
}

}  // namespace keystrel::games::ui
