#pragma once

#include <optional>

#include <QString>

#include "platform/file_identity.h"
#include "platform/sqlite_connection.h"
#include "records/record_database.h"

namespace keystrel::platform {

// The record database file itself: a table `records` of key and value texts, with the
// schema version in `user_version`. Used from one thread only.
class SqliteRecordWorker {
 public:
  // The version this program writes; a file of a later one is refused, never altered.
  static constexpr int kSchemaVersion = 1;

  explicit SqliteRecordWorker(QString path);

  // None when the database is open and up to date, else the reason.
  records::DatabaseResult ensureOpen();
  std::optional<records::RecordMap> readAll();
  records::DatabaseResult commit(const records::RecordEntries& entries);
  // Lets go of the file and of what it was known to hold, so a file erased after this
  // starts empty.
  void close();

 private:
  records::DatabaseResult openConnection();
  records::DatabaseResult upgrade();
  // Every record of the open file, in one statement.
  std::optional<records::RecordMap> selectAll();
  // Whether the file and its log are still the ones this connection last wrote: deleted,
  // replaced or emptied underneath, a commit into them would not be kept.
  bool filesAreAsLeft() const;
  void noteFiles();
  // Lets go of files that are no longer this connection's; the next use makes the file
  // hold again exactly what it was known to hold.
  void dropLostFiles();
  // Puts back into the file everything it was known to hold, and nothing else.
  records::DatabaseResult rebuild();
  records::DatabaseResult writeKnownRecords();
  // Starts a transaction, reopening the connection once if that fails.
  bool begin(std::optional<SqliteTransaction>& transaction, TransactionMode mode);
  records::DatabaseResult write(const records::RecordEntries& entries);
  records::DatabaseError lockedOr(records::DatabaseError otherwise) const;
  QString logPath() const { return m_path + QStringLiteral("-wal"); }

  QString m_path;
  SqliteConnection m_connection;
  // What the file holds, as read when it opened and committed since.
  records::RecordMap m_durable;
  bool m_rebuildPending = false;
  std::optional<FileIdentity> m_file;
  std::optional<FileIdentity> m_log;
};

}  // namespace keystrel::platform
