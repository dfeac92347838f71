#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace keystrel::practice {

// How a category's drill is made: key patterns, words, or sentences.
enum class PracticeBuild { Keys, Words, Sentences };

struct PracticeGroup {
  QString id;  // "skill", "hand" or "real"
  QString title;
  QString description;
};

struct PracticeCategory {
  QString id;  // also the drill's practice id
  QString title;
  QString summary;
  QString description;
  QString group;
  QStringList keys;  // key codes
  PracticeBuild build = PracticeBuild::Keys;
};

// In the order the practice screen shows them.
const QList<PracticeGroup>& practiceGroups();
const QList<PracticeCategory>& practiceCategories();

// Null for an unknown id.
const PracticeCategory* practiceCategoryById(const QString& id);

}  // namespace keystrel::practice
