#include "platform/sqlite_record_worker.h"

#include <sqlite3.h>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace keystrel::platform {
namespace {

using records::DatabaseError;
using records::DatabaseResult;

constexpr int kBusyTimeoutMs = 2000;

// Each step brings the file from the version before it to its own; applied in order.
struct SchemaStep {
  int version;
  const char* sql;
};
constexpr SchemaStep kSchemaSteps[] = {
    {1, "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"},
};
static_assert(std::size(kSchemaSteps) > 0 && kSchemaSteps[std::size(kSchemaSteps) - 1].version ==
                                                 SqliteRecordWorker::kSchemaVersion);

std::optional<int> userVersion(SqliteConnection& connection) {
  SqliteStatement statement(connection.handle(), "PRAGMA user_version");
  if (!statement.isValid() || statement.step() != SQLITE_ROW) return std::nullopt;
  return statement.columnInt(0);
}

// A file can claim the current version and still have lost its table.
std::optional<bool> hasRecordsTable(SqliteConnection& connection) {
  SqliteStatement statement(
      connection.handle(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'records'");
  if (!statement.isValid()) return std::nullopt;
  const int code = statement.step();
  if (code != SQLITE_ROW && code != SQLITE_DONE) return std::nullopt;
  return code == SQLITE_ROW;
}

bool isBusy(int code) {
  return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

void apply(records::RecordMap& records, const records::RecordEntries& entries) {
  for (const records::RecordEntry& entry : entries) {
    if (entry.text) {
      records.insert(entry.key, *entry.text);
    } else {
      records.remove(entry.key);
    }
  }
}

}  // namespace

SqliteRecordWorker::SqliteRecordWorker(QString path) : m_path(std::move(path)) {}

DatabaseError SqliteRecordWorker::lockedOr(DatabaseError otherwise) const {
  return isBusy(m_connection.lastError()) ? DatabaseError::Blocked : otherwise;
}

DatabaseResult SqliteRecordWorker::ensureOpen() {
  // Also after this run dropped the connection itself: the files may have gone meanwhile.
  if ((m_connection.isOpen() || m_file) && !filesAreAsLeft()) dropLostFiles();
  if (!m_connection.isOpen()) {
    if (DatabaseResult error = openConnection()) return error;
  }
  if (m_rebuildPending) return rebuild();
  return std::nullopt;
}

DatabaseResult SqliteRecordWorker::openConnection() {
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  if (!m_connection.open(m_path, kBusyTimeoutMs)) return DatabaseError::DidNotOpen;
  // Checked before anything below writes to the file.
  if (userVersion(m_connection).value_or(0) > kSchemaVersion) {
    m_connection.close();
    return DatabaseError::NewerVersion;
  }
  // Write-ahead log with full sync: a commit is reported only once it is on the disk.
  if (!m_connection.execute("PRAGMA journal_mode = WAL") ||
      !m_connection.execute("PRAGMA synchronous = FULL")) {
    const DatabaseError error = lockedOr(DatabaseError::DidNotOpen);
    m_connection.close();
    return error;
  }
  if (DatabaseResult error = upgrade()) {
    m_connection.close();
    return error;
  }
  // A file opened afresh is what it holds; one opened to replace lost files is rebuilt.
  if (!m_rebuildPending) {
    std::optional<records::RecordMap> records = selectAll();
    if (!records) {
      const DatabaseError error = lockedOr(DatabaseError::DidNotOpen);
      m_connection.close();
      return error;
    }
    m_durable = std::move(*records);
  }
  noteFiles();
  return std::nullopt;
}

bool SqliteRecordWorker::filesAreAsLeft() const {
  const std::optional<FileIdentity> file = fileIdentity(m_path);
  if (!file) return false;
  // The file only ever grows under this program: shorter means emptied from outside.
  if (m_file && (!file->isSameFile(*m_file) || file->size < m_file->size)) return false;
  if (!m_log) return true;
  const std::optional<FileIdentity> log = fileIdentity(logPath());
  return log && log->isSameFile(*m_log);
}

void SqliteRecordWorker::noteFiles() {
  m_file = fileIdentity(m_path);
  m_log = fileIdentity(logPath());
}

void SqliteRecordWorker::dropLostFiles() {
  m_connection.abandon();
  // What is left of the log and its index describes a file that is gone.
  QFile::remove(logPath());
  QFile::remove(m_path + QStringLiteral("-shm"));
  m_file.reset();
  m_log.reset();
  m_rebuildPending = true;
}

DatabaseResult SqliteRecordWorker::upgrade() {
  if (userVersion(m_connection) == kSchemaVersion && hasRecordsTable(m_connection).value_or(false))
    return std::nullopt;
  SqliteTransaction transaction(m_connection, TransactionMode::Write);
  if (!transaction.isActive()) return lockedOr(DatabaseError::DidNotOpen);
  // Another copy may have upgraded the file while this one waited for the lock.
  const std::optional<int> version = userVersion(m_connection);
  const std::optional<bool> hasTable = hasRecordsTable(m_connection);
  if (!version || !hasTable) return lockedOr(DatabaseError::DidNotOpen);
  if (*version > kSchemaVersion) return DatabaseError::NewerVersion;
  // Without its table the file holds nothing of the schema: every step builds it anew.
  const int from = *hasTable ? *version : 0;
  for (const SchemaStep& step : kSchemaSteps) {
    if (step.version > from && !m_connection.execute(step.sql)) {
      return lockedOr(DatabaseError::DidNotOpen);
    }
  }
  const QByteArray setVersion =
      QByteArray("PRAGMA user_version = ") + QByteArray::number(kSchemaVersion);
  if (!m_connection.execute(setVersion.constData()) || !transaction.commit()) {
    return lockedOr(DatabaseError::DidNotOpen);
  }
  return std::nullopt;
}

DatabaseResult SqliteRecordWorker::rebuild() {
  if (DatabaseResult error = writeKnownRecords()) {
    // Perhaps opened read-only, or on a disk that refuses writes: a fresh connection tries
    // again with the next use.
    m_connection.close();
    return error;
  }
  m_rebuildPending = false;
  noteFiles();
  return std::nullopt;
}

DatabaseResult SqliteRecordWorker::writeKnownRecords() {
  SqliteTransaction transaction(m_connection, TransactionMode::Write);
  if (!transaction.isActive()) return DatabaseError::TransactionFailed;
  if (!m_connection.execute("DELETE FROM records")) return DatabaseError::TransactionAborted;
  records::RecordEntries entries;
  for (auto it = m_durable.cbegin(); it != m_durable.cend(); ++it)
    entries.append({it.key(), it.value()});
  if (DatabaseResult error = write(entries)) return error;
  if (!transaction.commit()) return DatabaseError::TransactionFailed;
  return std::nullopt;
}

bool SqliteRecordWorker::begin(std::optional<SqliteTransaction>& transaction,
                               TransactionMode mode) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (ensureOpen()) return false;
    // Left read-only by a disk that refused writes when it opened, whatever the disk says now.
    if (mode == TransactionMode::Write && m_connection.isReadOnly()) {
      m_connection.close();
      continue;
    }
    transaction.emplace(m_connection, mode);
    if (transaction->isActive()) return true;
    transaction.reset();
    m_connection.close();
  }
  return false;
}

std::optional<records::RecordMap> SqliteRecordWorker::selectAll() {
  SqliteStatement select(m_connection.handle(), "SELECT key, value FROM records");
  if (!select.isValid()) return std::nullopt;
  records::RecordMap records;
  int code = SQLITE_ROW;
  while ((code = select.step()) == SQLITE_ROW) {
    if (select.columnIsText(0) && select.columnIsText(1)) {
      records.insert(select.columnText(0), select.columnText(1));
    }
  }
  if (code != SQLITE_DONE) return std::nullopt;
  return records;
}

std::optional<records::RecordMap> SqliteRecordWorker::readAll() {
  std::optional<SqliteTransaction> transaction;
  if (!begin(transaction, TransactionMode::Read)) return std::nullopt;
  std::optional<records::RecordMap> records = selectAll();
  if (!records) return std::nullopt;
  transaction->commit();
  m_durable = *records;
  return records;
}

DatabaseResult SqliteRecordWorker::write(const records::RecordEntries& entries) {
  SqliteStatement put(m_connection.handle(),
                      "INSERT INTO records (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  SqliteStatement remove(m_connection.handle(), "DELETE FROM records WHERE key = ?1");
  if (!put.isValid() || !remove.isValid()) return DatabaseError::TransactionAborted;
  for (const records::RecordEntry& entry : entries) {
    SqliteStatement& statement = entry.text ? put : remove;
    const bool issued = statement.bind(1, entry.key) &&
                        (!entry.text || statement.bind(2, *entry.text)) &&
                        statement.step() == SQLITE_DONE;
    statement.reset();
    if (!issued) return DatabaseError::TransactionAborted;
  }
  return std::nullopt;
}

DatabaseResult SqliteRecordWorker::commit(const records::RecordEntries& entries) {
  std::optional<SqliteTransaction> transaction;
  if (!begin(transaction, TransactionMode::Write)) return DatabaseError::TransactionFailed;
  DatabaseResult error = write(entries);
  if (!error && !transaction->commit()) error = DatabaseError::TransactionFailed;
  if (error) {
    // Rolled back, and the connection dropped: the next commit starts on a fresh one.
    transaction.reset();
    m_connection.close();
    return error;
  }
  apply(m_durable, entries);
  // Files taken away while the commit ran did not keep it: write everything again.
  if (!filesAreAsLeft()) {
    dropLostFiles();
    if (ensureOpen()) return DatabaseError::TransactionFailed;
  }
  noteFiles();
  return std::nullopt;
}

void SqliteRecordWorker::close() {
  m_connection.close();
  m_durable.clear();
  m_rebuildPending = false;
  m_file.reset();
  m_log.reset();
}

}  // namespace keystrel::platform
