/*
 * Names each text source with the word that PassageStream puts before the serial in composed and
 * recombined ids.
 */
#include "typing/served_text.h"

namespace keystrel::typing {

QString textSourceId(TextSource source) {
  switch (source) {
    case TextSource::Paragraph:
      return QStringLiteral("paragraph");
    case TextSource::Composed:
      return QStringLiteral("composed");
    case TextSource::Recombined:
      return QStringLiteral("recombined");
  }
  return {};
}

}  // namespace keystrel::typing
