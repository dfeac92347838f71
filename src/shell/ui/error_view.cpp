/*
 * Shows the widget that `build` makes, or a card with a message and a button in its place. The
 * constructor goes straight to `fail` when the build throws or returns null, and a caller can use
 * `fail` later for a widget that breaks while shown. The button only emits `startAgain`;
 * restarting is left to whoever is connected.
 */
#include "shell/ui/error_view.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "shell/ui/card.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

// The bordered card the message sits on.
class ErrorPanel : public QWidget {
 public:
  ErrorPanel(const Palette& palette, QWidget* parent) : QWidget(parent), m_palette(palette) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintCard(painter, rect(), m_palette, kRadiusExtraLarge);
  }

 private:
  // Held by reference, so the palette must outlive the panel.
  const Palette& m_palette;
};

}  // namespace

const QString ErrorView::kHeading = QStringLiteral("Something went wrong");
const QString ErrorView::kText =
    QStringLiteral("The typing test could not be shown. Starting it again usually fixes this.");

ErrorView::ErrorView(const Palette& palette, const std::function<QWidget*()>& build,
                     QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // An exception of whatever type ends here and becomes a null widget, so it never leaves the
  // constructor.
  try {
    m_guarded = build();
  } catch (...) {
    m_guarded = nullptr;
  }
  if (!m_guarded) {
    fail();
    return;
  }
  m_guarded->setParent(this);
  column->addWidget(m_guarded);
}

void ErrorView::fail() {
  // A second call would add another panel below the first.
  if (m_failed) return;
  m_failed = true;
  // Deleted from the event loop, so `fail` may be called from within the guarded widget's own
  // code. The pointer is cleared at once, so `guarded` stops handing it out.
  if (m_guarded) m_guarded->deleteLater();
  m_guarded = nullptr;

  auto* panel = new ErrorPanel(m_palette, this);
  auto* heading = new QLabel(kHeading, panel);
  applyTextStyle(heading, m_palette, kHeadingText);
  auto* text = new WrappedLabel(kText, panel);
  applyTextStyle(text, m_palette, TextStyle{14.0, QFont::Normal, ColourRole::MutedForeground});
  auto* again =
      new Button(m_palette, QStringLiteral("Start again"), kPrimaryButton, kStandardButton, panel);
  connect(again, &QAbstractButton::clicked, this, &ErrorView::startAgain);

  auto* content = new QVBoxLayout(panel);
  content->setContentsMargins(kSpace6, kSpace6, kSpace6, kSpace6);
  content->setSpacing(kSpace2);
  content->addWidget(heading);
  content->addWidget(text);
  content->addSpacing(kSpace2);
  content->addWidget(again, 0, Qt::AlignLeft);
  // The constructor sets the layout before it can call `fail`, so there is one here on both paths.
  layout()->addWidget(panel);
}

}  // namespace keystrel::shell::ui
