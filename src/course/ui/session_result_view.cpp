/*
 * Builds the page shown after a session: stars, a title and message chosen by the star count,
 * three figures and a row of buttons. The caller can add a details widget and further buttons
 * through two optional callbacks, which run once each during construction with the result. Trying
 * again is passed on as a signal, and showing the page moves the focus to the title.
 */
#include "course/ui/session_result_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "course/session_texts.h"
#include "course/ui/course_labels.h"
#include "course/ui/star_rating.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;
using shell::ui::TextFamily;
using shell::ui::TextStyle;

constexpr TextStyle kResultTitle{24.0, QFont::DemiBold, ColourRole::Foreground};
constexpr TextStyle kFigureValue{30.0, QFont::DemiBold, ColourRole::Foreground, TextFamily::Mono};

}  // namespace

SessionResultView::SessionResultView(const shell::ui::Palette& palette, const SessionResult& result,
                                     const SessionResultExtras& extras, QWidget* parent)
    : QWidget(parent) {
  const ResultWords words = resultWords(result.stars);
  m_stars = new StarRating(palette, result.stars, kStarRatingLg, this);
  m_title = shell::ui::sectionHeading(palette, words.title, this, kResultTitle);
  m_message = shell::ui::wrappedLabel(words.message, palette, shell::ui::kMutedText, this);

  auto* figures = new QHBoxLayout;
  figures->setSpacing(shell::ui::kSpace12);
  // The order here is the order on screen and in the stored figure texts.
  const std::pair<QString, QString> entries[] = {
      {QStringLiteral("Accuracy"), core::formatOneDecimal(result.accuracy) + QLatin1Char('%')},
      {QStringLiteral("Typed"), QString::number(result.keystrokes)},
      {QStringLiteral("Mistakes"), QString::number(result.errors)},
  };
  for (const auto& [name, value] : entries) {
    auto* phrase = new shell::ui::AccessiblePhrase(this);
    auto* pair = new QVBoxLayout(phrase);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(shell::ui::kSpace0_5);
    pair->addWidget(styledLabel(value, palette, kFigureValue, phrase));
    pair->addWidget(styledLabel(name, palette, shell::ui::kMutedText, phrase));
    // On screen the value stands above its name, but it is read name first: 3 errors become
    // "Mistakes 3". The same string is kept in the list, so the stored texts match what is read
    // out.
    const QString text = name + QLatin1Char(' ') + value;
    phrase->setAccessibleName(text);
    m_figures.append(text);
    figures->addWidget(phrase);
  }
  // Takes up the spare width, so the figures stay together at the left.
  figures->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace4);
  column->addWidget(m_stars, 0, Qt::AlignLeft);
  column->addWidget(m_title);
  column->addWidget(m_message);
  column->addSpacing(shell::ui::kSpace2);
  column->addLayout(figures);
  if (extras.details) {
    // The callback may return null to show nothing for this result. A widget it does return is
    // taken over by this view through the layout.
    if (QWidget* details = extras.details(result)) column->addWidget(details);
  }

  auto* buttons = new QWidget(this);
  auto* flow = new shell::ui::FlowLayout(buttons, shell::ui::kSpace3, shell::ui::kSpace3);
  m_tryAgain =
      new shell::ui::Button(palette, QStringLiteral("Try again"), shell::ui::kPrimaryButton,
                            shell::ui::kStandardButton, buttons);
  m_tryAgain->setIconName(QStringLiteral("rotate-ccw"));
  flow->addWidget(m_tryAgain);
  if (extras.actions) {
    // Unlike the details, these must not be null, as each is used at once. They follow the try
    // again button in the order returned, and the new parent makes the button row their owner.
    for (QWidget* action : extras.actions(result)) {
      action->setParent(buttons);
      flow->addWidget(action);
      m_actions.append(action);
    }
  }
  column->addSpacing(shell::ui::kSpace2);
  column->addWidget(buttons);
  connect(m_tryAgain, &QAbstractButton::clicked, this, &SessionResultView::tryAgain);
}

QString SessionResultView::message() const {
  return m_message->text();
}

// The base class handles the event first; then the focus goes to the title, so that keyboard and
// screen reader users begin at the outcome and not at a button.
void SessionResultView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_title->setFocus(Qt::OtherFocusReason);
}

}  // namespace keystrel::course::ui
