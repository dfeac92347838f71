#include "shell/ui/saving_notice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "records/record_access.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

// A light wash of the warning colour over the page, not a solid alarm.
struct SavingNoticeStyle {
  ColourRole warning = ColourRole::Destructive;  // the icon, and the tint of the strip
  ColourRole page = ColourRole::Background;
  double pageShare = 0.88;  // of the page colour in the strip's fill
  ColourRole edge = ColourRole::Border;
  TextStyle text{14.0, QFont::Medium, ColourRole::Foreground};
  int paddingX = 24;
  int paddingY = 9;
  int iconPx = 16;
  int iconGap = 10;
};

constexpr SavingNoticeStyle kStyle;

}  // namespace

const QString SavingNotice::kText = QStringLiteral(
    "Your progress is not being saved on this computer right now. What you do still counts "
    "until Keystrel is closed, but it may not be here next time.");

SavingNotice::SavingNotice(records::RecordAccess& records, const Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_records(records)
    , m_palette(palette)
    , m_text(new WrappedLabel(kText, this)) {
  setAccessibleName(kText);
  // Never cut short: on a narrow window the text takes a second line.
  applyTextStyle(m_text, palette, kStyle.text);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kStyle.paddingX + kStyle.iconPx + kStyle.iconGap, kStyle.paddingY,
                          kStyle.paddingX, kStyle.paddingY);
  row->addWidget(m_text);
  repaintOnThemeChange(this, palette);
  connect(&records, &records::RecordAccess::savingChanged, this, &SavingNotice::follow);
  follow();
}

void SavingNotice::follow() {
  setVisible(!m_records.isSaving());
}

void SavingNotice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor warning = m_palette.color(kStyle.warning);
  painter.fillRect(rect(), mixed(warning, m_palette.color(kStyle.page), kStyle.pageShare));
  painter.fillRect(QRect(0, height() - 1, width(), 1), m_palette.color(kStyle.edge));
  // Beside the first line of the text.
  const int firstLine = m_text->geometry().top() + m_text->fontMetrics().height() / 2;
  painter.drawPixmap(
      kStyle.paddingX, firstLine - kStyle.iconPx / 2,
      m_icon.get(QStringLiteral("cloud-off"), warning, kStyle.iconPx, devicePixelRatioF()));
}

}  // namespace keystrel::shell::ui
