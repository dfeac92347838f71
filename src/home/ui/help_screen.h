#pragma once

#include <QHash>

#include "shell/ui/screen_page.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::shell::ui {
class Button;
class LiveAnnouncer;
class TextLink;
}  // namespace keystrel::shell::ui

namespace keystrel::home::ui {

class SiteLink;

// "How Keystrel works": what each area is for, where to go for a wish, what is kept on this
// computer, shared computers, common problems, the product's web site and the licences.
class HelpScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit HelpScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  shell::ui::Button* tourButton() const { return m_tour; }
  shell::ui::Button* licencesButton() const { return m_licences; }
  const QList<shell::ui::TextLink*>& whereLinks() const { return m_whereLinks; }
  const QList<SiteLink*>& siteLinks() const { return m_siteLinks; }
  // The line under a site link that could not be opened; null until then.
  QLabel* failureLine(const SiteLink* link) const { return m_failures.value(link); }

 private:
  QWidget* section(const QString& title, const QString& lead, QVBoxLayout** body);
  QWidget* whatIsHere();
  QWidget* whereShouldIGo();
  QWidget* yourData();
  QWidget* sharedComputers();
  QWidget* commonProblems();
  QWidget* onTheWebsite();
  QWidget* licences();
  QLabel* note(const QString& text, QWidget* parent);
  void openPage(SiteLink* link, QVBoxLayout* column, const QString& address);

  shell::ui::AppContext& m_context;
  shell::ui::Button* m_tour = nullptr;
  shell::ui::Button* m_licences = nullptr;
  shell::ui::LiveAnnouncer* m_announcer;
  QList<shell::ui::TextLink*> m_whereLinks;
  QList<SiteLink*> m_siteLinks;
  QHash<const SiteLink*, QLabel*> m_failures;
};

}  // namespace keystrel::home::ui
