#pragma once

#include <optional>

#include <QString>

#include "platform/sqlite_connection.h"
#include "records/record_database.h"

namespace keystrel::platform {

// The record database file itself: a table `records` of key and value texts, with the
// schema version in `user_version`. Used from one thread only.
class SqliteRecordWorker {
 public:
  explicit SqliteRecordWorker(QString path);

  // None when the database is open and has its table, else the reason.
  std::optional<QString> ensureOpen();
  std::optional<records::RecordMap> readAll();
  std::optional<QString> commit(const records::RecordEntries& entries);
  void close() { m_connection.close(); }

 private:
  std::optional<QString> upgradeIfNeeded();
  // Starts a transaction, reopening the connection once if that fails.
  bool begin(std::optional<SqliteTransaction>& transaction, bool write);

  QString m_path;
  SqliteConnection m_connection;
};

}  // namespace keystrel::platform
