#include "shell/ui/saving_notice.h"

#include <QPainter>

#include "records/record_access.h"
#include "shell/ui/colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kHeight = 36;
constexpr int kIconPx = 16;
constexpr int kPaddingX = 24;

}  // namespace

const QString SavingNotice::kText = QStringLiteral(
    "Your progress is not being saved on this computer right now. What you do still counts "
    "until Keystrel is closed, but it may not be here next time.");

SavingNotice::SavingNotice(records::RecordAccess& records, const Palette& palette, QWidget* parent)
    : QWidget(parent), m_records(records), m_palette(palette) {
  setFont(interfaceFont(14, QFont::Medium));
  setAccessibleName(kText);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  connect(&palette, &Palette::changed, this, qOverload<>(&QWidget::update));
  connect(&records, &records::RecordAccess::savingChanged, this, &SavingNotice::follow);
  follow();
}

void SavingNotice::follow() {
  setVisible(!m_records.isSaving());
}

QSize SavingNotice::sizeHint() const {
  return {400, kHeight};
}

void SavingNotice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor destructive = m_palette.color(ColourRole::Destructive);
  // A light wash of the warning colour over the page, not a solid alarm.
  painter.fillRect(rect(), mixed(destructive, m_palette.color(ColourRole::Background), 0.88));
  painter.fillRect(QRect(0, height() - 1, width(), 1), m_palette.color(ColourRole::Border));
  painter.drawPixmap(
      kPaddingX, (height() - kIconPx) / 2,
      m_icon.get(QStringLiteral("cloud-off"), destructive, kIconPx, devicePixelRatioF()));
  painter.setPen(m_palette.color(ColourRole::Foreground));
  painter.drawText(
      rect().adjusted(kPaddingX + kIconPx + 10, 0, -kPaddingX, 0),
      Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
      fontMetrics().elidedText(kText, Qt::ElideRight, width() - 2 * kPaddingX - kIconPx - 10));
}

}  // namespace keystrel::shell::ui
