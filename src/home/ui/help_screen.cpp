/*
 * Builds the whole help page in the constructor: seven section methods each return a widget
 * without a parent, and the constructor stacks them in one column of limited width. section()
 * makes the frame they share, a heading with an optional lead, and hands back the layout that the
 * method then fills. Several sections make their rows in loops over lists kept elsewhere, so
 * changing a list changes the page. A site page that cannot be opened later adds a line under its
 * link, which openPage places by its position in the link's column.
 */
#include "home/ui/help_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "home/help_contents.h"
#include "home/open_site_page.h"
#include "home/site_address.h"
#include "home/ui/guided_tour.h"
#include "home/ui/home_sections.h"
#include "home/ui/licences_sheet.h"
#include "home/ui/site_link.h"
#include "home/user_account_words.h"
#include "progress/ui/section_head.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::home::ui {
namespace {

using shell::ColourRole;

constexpr int kSectionMaxWidth = 832;
constexpr int kSectionGap = 2 * shell::ui::kSpace8;  // 64 px between sections
constexpr int kCardMinWidth = 224;
constexpr int kCardIconPx = 20;
constexpr shell::ui::TextStyle kCardTitle{15.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextStyle kQuestionText{std::nullopt, QFont::DemiBold, ColourRole::Foreground};

// Installs a column without margins, so that nested parts line up at their edges and only
// `spacing` separates them. The owner must not have a layout yet, as a widget takes only one.
QVBoxLayout* plainColumn(QWidget* owner, int spacing) {
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return column;
}

// Describes one learning screen by icon, label and description. Nothing here connects the card to
// navigation, unlike the "Go to" cards on Home.
QWidget* screenCard(const shell::ui::Palette& palette, const shell::ScreenDefinition& screen,
                    QWidget* parent) {
  auto* card = new shell::ui::CardWidget(palette, shell::ui::kRadiusLarge, parent);
  card->setMinimumWidth(kCardMinWidth);
  card->setAccessibleName(screen.label);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace4, shell::ui::kSpace4,
                             shell::ui::kSpace4);
  column->setSpacing(shell::ui::kSpace2);
  column->addWidget(
      shell::ui::lineIconLabel(palette, screen.icon, ColourRole::Primary, kCardIconPx, card));
  column->addWidget(shell::ui::wrappedLabel(screen.label, palette, kCardTitle, card));
  column->addWidget(
      shell::ui::wrappedLabel(screen.description, palette, shell::ui::kMutedText, card));
  // Takes up the spare height, so that in a card made taller than its text the content stays at
  // the top.
  column->addStretch(1);
  return card;
}

// The renderer note: the window is drawn by Qt here, and nothing of the program connects out.
QString rendererNote() {
  return QStringLiteral(
      "Keystrel draws its window itself, with the Qt toolkit, on this computer. No part of it "
      "connects anywhere by itself: it fetches no updates, sends no crash reports and has no "
      "settings kept elsewhere. What your operating system sends about itself is governed by "
      "its own settings, not by Keystrel, and Keystrel gives it nothing to send.");
}

}  // namespace

HelpScreen::HelpScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::Help, context, QStringLiteral("How Keystrel works"),
                 QStringLiteral("Keystrel teaches you to type without looking at the keys. All "
                                "of it works on this computer, with no connection."),
                 parent)
    , m_context(context)
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  m_tour = new shell::ui::Button(context.palette, QStringLiteral("Take the tour"),
                                 shell::ui::kOutlineButton);
  // The tour is looked up through this page's window at the click, so the page keeps no pointer to
  // it; in a window without a tour the click does nothing.
  connect(m_tour, &QAbstractButton::clicked, this, [this] { requestTour(*this); });
  setHeadingAction(m_tour);

  auto* sections = new QWidget;
  sections->setMaximumWidth(kSectionMaxWidth);
  QVBoxLayout* column = plainColumn(sections, kSectionGap);
  // The calls in a braced list run from left to right, so the sections are both built and stacked
  // in the order written here.
  for (QWidget* part : {whatIsHere(), whereShouldIGo(), yourData(), sharedComputers(),
                        commonProblems(), onTheWebsite(), licences()}) {
    part->setParent(sections);
    column->addWidget(part);
  }
  auto* holder = new QWidget;
  auto* holderRow = new QHBoxLayout(holder);
  holderRow->setContentsMargins(0, 0, 0, 0);
  // The sections take the width first, up to their maximum of 832. In a wider page the stretch
  // after them takes the rest, so at 1000 the remaining 168 stay empty beside them.
  holderRow->addWidget(sections, 1);
  holderRow->addStretch(0);
  addPart(holder);
}

// `body` must not be null, as it is written without a test. It receives the column that holds the
// heading, so whatever the caller adds to it afterwards appears below the heading and lead. The
// returned widget has no parent; the caller has to give it one.
QWidget* HelpScreen::section(const QString& title, const QString& lead, QVBoxLayout** body) {
  auto* part = new QWidget;
  *body = plainColumn(part, shell::ui::kSpace4);
  auto* head = new QWidget(part);
  QVBoxLayout* headColumn = plainColumn(head, shell::ui::kSpace1);
  headColumn->addWidget(
      new progress::ui::SectionHead(m_context.palette, title, QString(), nullptr, head));
  // The lead keeps to a comfortable line length, as the notes do.
  if (!lead.isEmpty()) headColumn->addWidget(note(lead, head));
  (*body)->addWidget(head);
  return part;
}

QLabel* HelpScreen::note(const QString& text, QWidget* parent) {
  return noteLabel(text, m_context.palette, parent);
}

QWidget* HelpScreen::whatIsHere() {
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("What is here"),
                          QStringLiteral("Five parts, used in any order. Accuracy comes first, and "
                                         "speed follows it."),
                          &body);
  auto* cards = new QWidget(part);
  auto* flow = new shell::ui::FlowLayout(cards, shell::ui::kSpace3, shell::ui::kSpace3,
                                         shell::ui::FlowLayout::Widths::EqualColumns);
  // The cards follow learningScreens(), the same list as Home's "Go to" cards, so a screen added
  // there appears on both pages. The "Five" in the lead is fixed text and has to be changed by
  // hand with that list.
  for (shell::ScreenId screen : shell::learningScreens())
    flow->addWidget(screenCard(m_context.palette, shell::screenById(screen), cards));
  body->addWidget(cards);
  body->addWidget(note(QStringLiteral("Lessons and drills are scored on accuracy alone, and a "
                                      "lesson has no clock. Home, at the top of the sidebar, "
                                      "always shows what to do next."),
                       part));
  return part;
}

QWidget* HelpScreen::whereShouldIGo() {
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("Where should I go?"), QString(), &body);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(shell::ui::kSpace8);
  grid->setVerticalSpacing(shell::ui::kSpace3);
  const QList<WhereToGo>& rows = whereToGo();
  for (int i = 0; i < rows.size(); ++i) {
    const WhereToGo& row = rows.at(i);
    auto* line = new QWidget(part);
    auto* lineRow = new QHBoxLayout(line);
    lineRow->setContentsMargins(0, 0, 0, 0);
    lineRow->setSpacing(shell::ui::kSpace3);
    lineRow->addWidget(
        shell::ui::wrappedLabel(row.question, m_context.palette, shell::ui::kMutedText, line), 1);
    auto* link = new shell::ui::TextLink(m_context.palette, row.link, shell::ui::kTextLink, line);
    // The screen to open is captured by value, so the handler does not depend on `row` once the
    // loop has moved on.
    connect(link, &QAbstractButton::clicked, this,
            [this, screen = row.opens] { m_context.navigation.navigate(screen); });
    // Top alignment keeps the link level with the first line of a question that wraps.
    lineRow->addWidget(link, 0, Qt::AlignTop);
    m_whereLinks.append(link);
    // Down the first column, then the second, so the list reads in order.
    const int perColumn = static_cast<int>((rows.size() + 1) / 2);
    // Rounding the half up keeps the column index at 0 or 1. With 7 rows perColumn is 4: index 3
    // lands in the fourth line of the first column and index 4 at the top of the second, so an odd
    // row goes to the first column.
    grid->addWidget(line, i % perColumn, i / perColumn);
  }
  // Equal stretch shares spare width evenly between the two columns, whatever the length of their
  // questions.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  body->addLayout(grid);
  return part;
}

QWidget* HelpScreen::yourData() {
  const UserAccountWords& words = userAccountWords();
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("Your data on this computer"),
                          QStringLiteral("Keystrel keeps your progress here, %1, and nowhere else.")
                              .arg(words.forThisUser),
                          &body);
  auto* list = new QWidget(part);
  list->setAccessibleName(QStringLiteral("What Keystrel keeps"));
  QVBoxLayout* listColumn = plainColumn(list, shell::ui::kSpace1_5);
  for (const QString& kept : keptData()) {
    auto* item = shell::ui::wrappedLabel(QStringLiteral("•  ") + kept, m_context.palette,
                                         shell::ui::kSmallText, list);
    // The bullet is only for the eye; the accessible name is the sentence without it.
    item->setAccessibleName(kept);
    listColumn->addWidget(item);
  }
  body->addWidget(list);

  // Created empty, because showNever below supplies the text both now and after each theme change.
  QLabel* never = note(QString(), part);
  // Rich text lets a bold and a muted sentence run on in one wrapped paragraph. Only the first has
  // its colour in the markup; the second takes the label's own.
  never->setTextFormat(Qt::RichText);
  const QString bold = QStringLiteral(
      "The words you type are never saved: only results, such as speed, accuracy and which keys "
      "you missed.");
  const QString muted = QStringLiteral(
      "Keystrel has no account and no analytics, and does not connect to the internet itself. A "
      "link to Keystrel's website opens in your browser, and only when you choose it.");
  // The two strings are captured by value because the theme hook keeps this function after the
  // method has returned. The palette colour is read inside it, so each run picks up the current
  // theme.
  const auto showNever = [this, never, bold, muted] {
    // The three values go in through one arg call, which fills all the places at once, so a
    // percent sign in one text cannot be taken as a place for the next. Escaping keeps characters
    // such as & and < from being read as markup.
    never->setText(QStringLiteral("<span style=\"color:%1; font-weight:600\">%2</span> %3")
                       .arg(m_context.palette.color(ColourRole::Foreground).name(),
                            bold.toHtmlEscaped(), muted.toHtmlEscaped()));
  };
  showNever();
  // The bold part is coloured inside the text, so it follows the theme by hand.
  shell::ui::repaintOnThemeChange(never, m_context.palette, showNever);
  // Made from the unescaped strings, so the accessible name carries no markup. It does not depend
  // on the theme and is set just once.
  never->setAccessibleName(bold + QLatin1Char(' ') + muted);
  body->addWidget(never);
  body->addWidget(note(rendererNote(), part));
  body->addWidget(note(QStringLiteral("Manage your data, at the end of Progress, clears any one "
                                      "record, or everything at once. Clearing removes it from "
                                      "Keystrel."),
                       part));
  return part;
}

QWidget* HelpScreen::sharedComputers() {
  const UserAccountWords& words = userAccountWords();
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("Shared computers"),
                          QStringLiteral("In a lab or at a centre, more than one person uses the "
                                         "same computer."),
                          &body);
  // The first wording opens a sentence and is followed by "has", while the second stands in
  // mid-sentence after "People who share". New wordings have to fit both places.
  body->addWidget(note(QStringLiteral("%1 has their own progress in Keystrel. People who share "
                                      "%2 share one set of progress, so when you finish, open "
                                      "Manage your data at the end of Progress and choose Clear "
                                      "everything.")
                           .arg(words.eachUser, words.oneUser),
                       part));
  return part;
}

QWidget* HelpScreen::commonProblems() {
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("Common problems"), QString(), &body);
  auto* list = new shell::ui::CardWidget(m_context.palette, shell::ui::kRadiusLarge, part);
  auto* listColumn = new QVBoxLayout(list);
  listColumn->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace4, shell::ui::kSpace4,
                                 shell::ui::kSpace4);
  listColumn->setSpacing(shell::ui::kSpace4);
  // The namespace is needed: inside this class the bare name finds this section method instead of
  // the list of problems.
  for (const CommonProblem& problem : home::commonProblems()) {
    auto* item = new QWidget(list);
    QVBoxLayout* itemColumn = plainColumn(item, shell::ui::kSpace1);
    itemColumn->addWidget(
        shell::ui::wrappedLabel(problem.question, m_context.palette, kQuestionText, item));
    itemColumn->addWidget(note(problem.answer, item));
    listColumn->addWidget(item);
  }
  body->addWidget(list);
  return part;
}

QWidget* HelpScreen::onTheWebsite() {
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("On the website"),
                          QStringLiteral("These open in your browser."), &body);
  auto* row = new QHBoxLayout;
  row->setSpacing(shell::ui::kSpace6);
  for (const WebPage& page : webPages()) {
    auto* holder = new QWidget(part);
    QVBoxLayout* holderColumn = plainColumn(holder, shell::ui::kSpace1);
    auto* link = new SiteLink(m_context.palette, page.text, holder);
    holderColumn->addWidget(link, 0, Qt::AlignLeft);
    // The column now holds the link at index 0 and this stretch at index 1. openPage relies on
    // that order when it puts a line between them.
    holderColumn->addStretch(1);
    const QString address = sitePageAddress(page.path);
    // The link, its column and the address are captured by value, so each handler keeps its own
    // set and a failure appears under the link that was clicked.
    connect(link, &QAbstractButton::clicked, this,
            [this, link, holderColumn, address] { openPage(link, holderColumn, address); });
    m_siteLinks.append(link);
    // Each holder keeps to the top of the row, so the other links stay in place when one holder
    // grows by a failure line.
    row->addWidget(holder, 1, Qt::AlignTop);
  }
  body->addLayout(row);
  return part;
}

void HelpScreen::openPage(SiteLink* link, QVBoxLayout* column, const QString& address) {
  // Opening is tried before the failures are looked up, so a click after a failure asks the host
  // again. Only the first failure of a link goes on to add a line and announce it; later ones
  // return here. An address refused by the site check counts as a failure too.
  if (openSitePage(m_context.host, address) || m_failures.contains(link)) return;
  const QString failure =
      QStringLiteral("Your browser could not be opened from here. The address is %1.")
          .arg(addressWithoutScheme(address));
  QLabel* line = shell::ui::wrappedLabel(failure, m_context.palette, shell::ui::kHintText);
  // Index 1 is directly below the link and above the stretch. The line has no parent until this
  // call, which hands it to the widget that owns the column.
  column->insertWidget(1, line);
  // A child added to a parent that is already visible stays hidden until it is shown.
  line->show();
  // This entry stops a second line for the same link and is what failureLine() returns.
  m_failures.insert(link, line);
  // Announced as well as shown, since the focus does not move to the new line.
  m_announcer->announce(failure);
}

QWidget* HelpScreen::licences() {
  QVBoxLayout* body = nullptr;
  QWidget* part = section(QStringLiteral("Third-party licences"),
                          QStringLiteral("Keystrel is built with other people's software and "
                                         "fonts, each under its own licence."),
                          &body);
  m_licences = new shell::ui::Button(m_context.palette, QStringLiteral("Show the licences"),
                                     shell::ui::kOutlineButton, shell::ui::kStandardButton, part);
  connect(m_licences, &QAbstractButton::clicked, this,
          [this] { LicencesSheet::openOver(window(), m_context.palette, m_context.motion); });
  body->addWidget(m_licences, 0, Qt::AlignLeft);
  return part;
}

}  // namespace keystrel::home::ui
