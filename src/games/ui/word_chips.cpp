#include "games/ui/word_chips.h"

#include <algorithm>

#include <QPainter>

#include "games/game_colours.h"
#include "games/ui/game_palette.h"
#include "keyboard/character_targets.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/spring.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

constexpr shell::SpringShape kChipSpring{500, 26, 1};
constexpr double kMaxChipPx = 2.75 * shell::ui::kBaseTextPx;
constexpr double kChipOfHeight = 0.15;
constexpr double kLetterOfChip = 0.45;
// Proportions of the chip, so the row keeps its look at every size.
constexpr double kGapOfChip = 0.16;
constexpr double kPaddingOfChip = 0.22;
constexpr double kChipCornerOfChip = 0.22;
constexpr double kPanelCornerOfChip = 0.36;
constexpr double kShadowPx = 3;
constexpr double kEdgePx = 2;

struct StateLook {
  double scale;
  double lift;
  double opacity;
};

constexpr StateLook lookOf(WordChipState state) {
  switch (state) {
    case WordChipState::Done:
      return {0.92, 0, 0.45};
    case WordChipState::Current:
      return {1.12, 3, 1};
    case WordChipState::Waiting:
      break;
  }
  return {1, 0, 1};
}

}  // namespace

WordChips::WordChips(const shell::ui::Palette& palette, shell::ui::Motion& motion, QObject* parent)
    : QObject(parent), m_palette(palette), m_motion(motion) {}

WordChips::~WordChips() = default;

void WordChips::setWord(const QString& text, int cursor, bool complete,
                        const keyboard::KeyboardLayout& layout) {
  const bool sameWord = text == m_text && !m_chips.empty();
  m_cursor = cursor;
  m_complete = complete;
  if (!sameWord) {
    clear();
    m_text = text;
    m_cursor = cursor;
    m_complete = complete;
    for (const QChar letter : text) {
      const auto target = keyboard::targetForCharacter(QString(letter), layout);
      m_chips.push_back({QString(letter), target ? std::optional(target->finger) : std::nullopt,
                         WordChipState::Waiting, makeSpring(0.001), makeSpring(0.01),
                         makeSpring(0.001)});
    }
  }
  for (int i = 0; i < chipCount(); ++i)
    moveTo(m_chips[static_cast<std::size_t>(i)], wordChipState(i, cursor, complete), sameWord);
  Q_EMIT changed();
}

void WordChips::clear() {
  for (const Chip& chip : m_chips) {
    delete chip.scale;
    delete chip.lift;
    delete chip.opacity;
  }
  m_chips.clear();
  m_text.clear();
  m_cursor = 0;
  m_complete = false;
}

shell::ui::Spring* WordChips::makeSpring(double precision) {
  auto* spring = new shell::ui::Spring(m_motion, kChipSpring, precision, this);
  connect(spring, &shell::ui::Spring::valueChanged, this, &WordChips::changed);
  return spring;
}

void WordChips::moveTo(Chip& chip, WordChipState state, bool spring) {
  chip.state = state;
  const StateLook look = lookOf(state);
  if (spring) {
    chip.scale->animateTo(look.scale);
    chip.lift->animateTo(look.lift);
    chip.opacity->animateTo(look.opacity);
  } else {
    chip.scale->jumpTo(look.scale);
    chip.lift->jumpTo(look.lift);
    chip.opacity->jumpTo(look.opacity);
  }
}

double WordChips::chipSizeFor(double areaHeight) {
  return std::min(kMaxChipPx, kChipOfHeight * areaHeight);
}

QSizeF WordChips::rowSize(double chip) const {
  const double count = std::max(1, chipCount());
  const double padding = kPaddingOfChip * chip;
  return {count * chip + (count - 1) * kGapOfChip * chip + 2 * padding, chip + 2 * padding};
}

WordChips::ChipLook WordChips::chipLook(int index) const {
  const Chip& chip = m_chips.at(static_cast<std::size_t>(index));
  // Under reduced motion only the fading is left.
  const bool still = m_motion.reducedMotion();
  return {chip.state, accentOf(chip), still ? 1.0 : chip.scale->value(),
          still ? 0.0 : chip.lift->value(), chip.opacity->value()};
}

QColor WordChips::accentOf(const Chip& chip) const {
  return chip.finger ? m_palette.color(*chip.finger) : gameColour(m_palette, GameColour::Ink);
}

void WordChips::paint(QPainter& painter, const QPointF& centre, double chip) const {
  if (m_chips.empty()) return;
  const QSizeF size = rowSize(chip);
  const QRectF panel(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                     size.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gameColour(m_palette, GameColour::Panel));
  const double panelCorner = kPanelCornerOfChip * chip;
  painter.drawRoundedRect(panel, panelCorner, panelCorner);
  painter.setFont(
      shell::ui::fontAtSize(shell::ui::TextFamily::Mono, kLetterOfChip * chip, QFont::Bold));
  const double padding = kPaddingOfChip * chip;
  for (int i = 0; i < chipCount(); ++i) {
    const QRectF place(panel.left() + padding + i * chip * (1 + kGapOfChip), panel.top() + padding,
                       chip, chip);
    paintChip(painter, i, place);
  }
  painter.restore();
}

void WordChips::paintChip(QPainter& painter, int index, const QRectF& place) const {
  const Chip& chip = m_chips[static_cast<std::size_t>(index)];
  const ChipLook look = chipLook(index);
  const QColor accent = look.accent;
  const QColor keyFace = m_palette.color(ColourRole::KeyFace);
  QColor face = keyFace;
  QColor border = m_palette.color(ColourRole::KeyBorder);
  QColor letter = accent;
  QColor under = m_palette.color(ColourRole::KeyEdge);
  double underPx = kEdgePx;
  switch (look.state) {
    case WordChipState::Done:
      face = shell::ui::mixed(keyFace, accent, 0.28);
      border = shell::ui::mixed(keyFace, accent, 0.40);
      underPx = 0;
      break;
    case WordChipState::Current:
      face = accent;
      border = accent;
      letter = Qt::white;
      under = shell::ui::darkened(accent, 0.40);
      underPx = kShadowPx;
      break;
    case WordChipState::Waiting:
      break;
  }
  painter.save();
  painter.setOpacity(painter.opacity() * look.opacity);
  painter.translate(place.center() - QPointF(0, look.lift));
  painter.scale(look.scale, look.scale);
  const QRectF rect(-place.width() / 2, -place.height() / 2, place.width(), place.height());
  const double corner = kChipCornerOfChip * place.width();
  if (underPx > 0) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(under);
    painter.drawRoundedRect(rect.translated(0, underPx), corner, corner);
  }
  painter.setPen(QPen(border, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
  painter.setPen(letter);
  painter.drawText(rect, Qt::AlignCenter, chip.letter);
  painter.restore();
}

}  // namespace keystrel::games::ui
