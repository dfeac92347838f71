/*
 * Builds a sentence out of separate labels and links, laid one after another so that it reads as
 * running text. Two small lambdas style each piece and add it to the layout, so the order of the
 * calls is the order of the words.
 */
#include "progress/ui/nothing_typed_text.h"

#include <QLabel>

#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::progress::ui {
namespace {

constexpr shell::ui::TextStyle kEmptyText{13.0, std::nullopt, shell::ColourRole::MutedForeground};
constexpr shell::ui::TextLinkStyle kEmptyLink{{13.0, QFont::Medium, shell::ColourRole::Primary}};

}  // namespace

QWidget* nothingTypedText(shell::ui::AppContext& context) {
  auto* widget = new QWidget;
  // No gap of its own: each piece carries the spaces the sentence needs.
  auto* flow = new shell::ui::FlowLayout(widget, 0, 0);
  const auto text = [&](const QString& words) {
    auto* label = new QLabel(words, widget);
    shell::ui::applyTextStyle(label, context.palette, kEmptyText);
    flow->addWidget(label);
  };
  const auto link = [&](const QString& words, shell::ScreenId screen) {
    auto* anchor = new shell::ui::TextLink(context.palette, words, kEmptyLink, widget);
    // screen is copied because the handler runs long after the lambda returns; context is a
    // reference and must outlive the widget.
    QObject::connect(anchor, &QAbstractButton::clicked, widget,
                     [&context, screen] { context.navigation.navigate(screen); });
    flow->addWidget(anchor);
  };
  // Apart from the no-break spaces, the pieces add up to kNothingTypedText, so a change of wording
  // belongs in both places.
  text(QStringLiteral("Nothing typed yet. Finish a\u00a0"));
  link(QStringLiteral("lesson"), shell::ScreenId::Learn);
  text(QStringLiteral(", a\u00a0"));
  link(QStringLiteral("typing test"), shell::ScreenId::Test);
  text(QStringLiteral("\u00a0or a game and this fills in."));
  return widget;
}

}  // namespace keystrel::progress::ui
