/*
 * Shows the outcome of a backup action as one line of text, coloured by its tone, with a check
 * mark for success only. A single call to showStatus sets tone, text, colour and visibility
 * together, so the getters agree with each other even while the line is hidden.
 */
#include "records/ui/backup_status_line.h"

#include <QHBoxLayout>
#include <QLabel>

#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"

namespace keystrel::records::ui {
namespace {

constexpr int kMarkPx = 16;

shell::ColourRole roleOf(StatusTone tone) {
  switch (tone) {
    case StatusTone::Done:
      return shell::ColourRole::Success;
    case StatusTone::Problem:
      return shell::ColourRole::Destructive;
    case StatusTone::Plain:
      break;
  }
  // Plain leaves the switch to end here, which also gives any value outside the enum a colour.
  return shell::ColourRole::MutedForeground;
}

}  // namespace

BackupStatusLine::BackupStatusLine(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_mark(shell::ui::lineIconLabel(palette, QStringLiteral("check"), shell::ColourRole::Success,
                                      kMarkPx, this))
    , m_text(new shell::ui::WrappedLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace2);
  layout->addWidget(m_mark, 0, Qt::AlignTop);
  layout->addWidget(m_text, 1);
  m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_mark->hide();
  setVisible(false);
}

void BackupStatusLine::showStatus(const records::StatusLine& status) {
  m_tone = status.tone;
  m_text->setText(status.text);
  // Styled again with every status, since the colour of the previous tone would otherwise remain.
  shell::ui::applyTextStyle(m_text, m_palette,
                            {shell::ui::kSmallText.pixelSize, std::nullopt, roleOf(status.tone)});
  m_mark->setVisible(status.tone == StatusTone::Done);
  // An empty text hides the whole line, mark included, even when the tone is Done.
  setVisible(!status.text.isEmpty());
}

QString BackupStatusLine::text() const {
  return m_text->text();
}

}  // namespace keystrel::records::ui
