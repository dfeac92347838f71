/*
 * Lays out the next step as a title and paragraph on the left and two buttons on the right, over a
 * tinted rounded panel it paints itself. setText stores the whole text and passes its pieces to
 * the child widgets. The paragraph is built from that stored copy, so it can be made again when
 * the theme changes without the caller's help. Clicks are only passed on as signals; what they
 * lead to is left to the owner.
 */
#include "home/ui/next_step_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "course/ui/step_button.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::home::ui {
namespace {

using shell::ColourRole;

constexpr double kBorderOpacity = 0.25;
constexpr double kFillOpacity = 0.05;
constexpr shell::ui::TextStyle kTitleText{20.0, QFont::DemiBold, ColourRole::Foreground};

}  // namespace

NextStepBanner::NextStepBanner(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_title(new shell::ui::HeadingLabel(QString(), shell::ui::HeadingLabel::kSectionLevel, this))
    , m_paragraph(new shell::ui::WrappedLabel(this))
    , m_step(new course::ui::StepButton(palette, QString(), course::StepSymbol::Arrow,
                                        shell::ui::kPrimaryButton, this))
    , m_weakKeys(new shell::ui::Button(palette, QStringLiteral("Practise weak keys"),
                                       shell::ui::kOutlineButton, shell::ui::kLargeButton, this)) {
  m_step->setMetrics(shell::ui::kLargeButton);
  m_title->setWordWrap(true);
  shell::ui::applyTextStyle(m_title, palette, kTitleText);
  shell::ui::applyTextStyle(m_paragraph, palette, shell::ui::kMutedText);
  m_paragraph->setWordWrap(true);
  // Set outright rather than left to detection: text with escaped characters but no tags could be
  // taken as plain and show "&amp;" literally.
  m_paragraph->setTextFormat(Qt::RichText);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                          shell::ui::kSpace6);
  row->setSpacing(shell::ui::kSpace6);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace2);
  words->addWidget(m_title);
  words->addWidget(m_paragraph);
  // The words take the spare width, and the buttons keep to what they need.
  row->addLayout(words, 1);
  auto* buttons = new QWidget(this);
  auto* flow = new shell::ui::FlowLayout(buttons, shell::ui::kSpace2, shell::ui::kSpace2);
  flow->addWidget(m_weakKeys);
  flow->addWidget(m_step);
  row->addWidget(buttons, 0, Qt::AlignVCenter);

  connect(m_step, &QAbstractButton::clicked, this, &NextStepBanner::stepChosen);
  connect(m_weakKeys, &QAbstractButton::clicked, this, &NextStepBanner::weakKeysChosen);
  // The lesson's title is coloured inside the paragraph's text.
  shell::ui::repaintOnThemeChange(this, palette, [this] { showParagraph(); });
}

// The copy is stored first because showParagraph reads m_text, not the argument.
void NextStepBanner::setText(const NextStepText& text) {
  m_text = text;
  m_title->setText(text.title);
  m_step->setText(text.buttonLabel);
  m_weakKeys->setVisible(text.offersWeakKeys);
  showParagraph();
}

// A space is added only before a lesson title, and nothing before the steps, so the steps must
// bring their own separator. Body "Continue with", title "Home row" and steps ", 3 left" give
// "Continue with Home row, 3 left".
QString NextStepBanner::paragraph() const {
  QString read = m_text.body;
  if (!m_text.lessonTitle.isEmpty()) read += QLatin1Char(' ') + m_text.lessonTitle;
  return read + m_text.steps;
}

// Follows the same joining rules as paragraph(), so the two must change together. Each piece is
// escaped on its own, since only the span around the title is meant as markup. The title's colour
// is written into the HTML as a fixed value, so a new theme needs the text built again. The
// accessible name is the plain version, free of tags.
void NextStepBanner::showParagraph() {
  QString html = m_text.body.toHtmlEscaped();
  if (!m_text.lessonTitle.isEmpty()) {
    html += QStringLiteral(" <span style=\"color:%1; font-weight:500\">%2</span>")
                .arg(m_palette.color(ColourRole::Foreground).name(),
                     m_text.lessonTitle.toHtmlEscaped());
  }
  html += m_text.steps.toHtmlEscaped();
  m_paragraph->setText(html);
  m_paragraph->setAccessibleName(paragraph());
}

void NextStepBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // Pulled in by half a pixel so that the one-pixel border falls on whole pixels: in a panel 400
  // wide the right edge runs at 399.5 and the line covers 399 to 400. Without it, half the line
  // would be cut off at the widget's edge.
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), shell::ui::kRadiusExtraLarge,
                       shell::ui::kRadiusExtraLarge);
  const QColor primary = m_palette.color(ColourRole::Primary);
  painter.fillPath(shape, shell::ui::withOpacity(primary, kFillOpacity));
  painter.setPen(QPen(shell::ui::withOpacity(primary, kBorderOpacity), 1.0));
  painter.drawPath(shape);
}

}  // namespace keystrel::home::ui
