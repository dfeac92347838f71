#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "shell/screens.h"

namespace keystrel::home {

// A page of the product's site that Help links to.
struct WebPage {
  QString text;
  QString path;
};

const QList<WebPage>& webPages();

// "Where should I go?": a wish, and the screen that answers it.
struct WhereToGo {
  QString question;
  QString link;
  shell::ScreenId opens;
};

const QList<WhereToGo>& whereToGo();

// What Keystrel keeps on this computer, in order.
const QStringList& keptData();

struct CommonProblem {
  QString question;
  QString answer;
};

QList<CommonProblem> commonProblems();

}  // namespace keystrel::home
