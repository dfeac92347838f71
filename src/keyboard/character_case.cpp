/*
 * Lower-cases and pairs letters with the Turkish i's taken into account, whatever the system's
 * locale.
 */
#include "keyboard/character_case.h"

namespace keystrel::keyboard {
namespace {

constexpr char16_t kCapitalDottedI = 0x0130;
constexpr char16_t kSmallDotlessI = 0x0131;

}  // namespace

QString turkishLower(const QString& text) {
  QString lowered = text;
  // Both capitals are replaced before toLower runs, as it would turn "I" into the dotted "i".
  lowered.replace(QChar(u'I'), QChar(kSmallDotlessI));
  lowered.replace(QChar(kCapitalDottedI), QChar(u'i'));
  return lowered.toLower();
}

bool isCasePair(const QString& lower, const QString& upper) {
  if (upper.isEmpty() || upper == lower) return false;
  // The default mapping pairs "a" with "A" and "ı" with "I"; "i" with "İ" needs the Turkish rule,
  // since "i" upper-cases to "I".
  return lower.toUpper() == upper || turkishLower(upper) == lower;
}

}  // namespace keystrel::keyboard
