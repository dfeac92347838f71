#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

namespace keystrel::core {

// Reads an ISO 8601 date ("2026-12-14") or date and time ("2026-12-14T08:51:03.120Z", with an
// optional offset, seconds and fraction). A date alone is midnight UTC; a time without an
// offset is local time. Anything else, or an impossible date, gives none.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// UTC with milliseconds and "Z", the form every record stores.
QString formatIsoDateTime(const QDateTime& moment);

}  // namespace keystrel::core
