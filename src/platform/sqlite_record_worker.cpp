#include "platform/sqlite_record_worker.h"

#include <sqlite3.h>
#include <utility>

#include <QDir>
#include <QFileInfo>

namespace keystrel::platform {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int userVersion(SqliteConnection& connection) {
  SqliteStatement statement(connection.handle(), "PRAGMA user_version");
  return statement.isValid() && statement.step() == SQLITE_ROW ? statement.columnInt(0) : 0;
}

bool hasRecordsTable(SqliteConnection& connection) {
  SqliteStatement statement(
      connection.handle(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'records'");
  return statement.isValid() && statement.step() == SQLITE_ROW;
}

bool isBusy(int code) {
  return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

}  // namespace

SqliteRecordWorker::SqliteRecordWorker(QString path) : m_path(std::move(path)) {}

std::optional<QString> SqliteRecordWorker::ensureOpen() {
  // A connection to a file that has since been deleted would write into nothing.
  if (m_connection.isOpen() && !QFileInfo::exists(m_path)) m_connection.close();
  if (m_connection.isOpen()) return std::nullopt;

  QDir().mkpath(QFileInfo(m_path).absolutePath());
  if (!m_connection.open(m_path, kBusyTimeoutMs)) return records::kDatabaseDidNotOpen;
  // Write-ahead log with full sync: a commit is reported only once it is on the disk.
  if (!m_connection.execute("PRAGMA journal_mode = WAL") ||
      !m_connection.execute("PRAGMA synchronous = FULL")) {
    const bool blocked = isBusy(m_connection.lastError());
    m_connection.close();
    return blocked ? records::kDatabaseBlocked : records::kDatabaseDidNotOpen;
  }
  if (std::optional<QString> error = upgradeIfNeeded()) {
    m_connection.close();
    return error;
  }
  return std::nullopt;
}

std::optional<QString> SqliteRecordWorker::upgradeIfNeeded() {
  if (hasRecordsTable(m_connection)) return std::nullopt;
  SqliteTransaction upgrade(m_connection);
  if (!upgrade.isActive()) {
    return isBusy(m_connection.lastError()) ? records::kDatabaseBlocked
                                            : records::kDatabaseDidNotOpen;
  }
  // Another copy may have created it while this one waited for the lock.
  if (hasRecordsTable(m_connection)) return std::nullopt;
  const QByteArray bump =
      QStringLiteral("PRAGMA user_version = %1").arg(userVersion(m_connection) + 1).toUtf8();
  if (!m_connection.execute("CREATE TABLE records (key TEXT PRIMARY KEY NOT NULL, "
                            "value TEXT NOT NULL)") ||
      !m_connection.execute(bump.constData()) || !upgrade.commit()) {
    return isBusy(m_connection.lastError()) ? records::kDatabaseBlocked
                                            : records::kDatabaseDidNotOpen;
  }
  return std::nullopt;
}

bool SqliteRecordWorker::begin(std::optional<SqliteTransaction>& transaction, bool write) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (ensureOpen()) return false;
    transaction.emplace(m_connection, write);
    if (transaction->isActive()) return true;
    transaction.reset();
    m_connection.close();
  }
  return false;
}

std::optional<records::RecordMap> SqliteRecordWorker::readAll() {
  std::optional<SqliteTransaction> transaction;
  if (!begin(transaction, false)) return std::nullopt;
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
  transaction->commit();
  return records;
}

std::optional<QString> SqliteRecordWorker::commit(const records::RecordEntries& entries) {
  std::optional<SqliteTransaction> transaction;
  if (!begin(transaction, true)) return records::kTransactionFailed;
  SqliteStatement put(m_connection.handle(),
                      "INSERT INTO records (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  SqliteStatement remove(m_connection.handle(), "DELETE FROM records WHERE key = ?1");
  if (!put.isValid() || !remove.isValid()) return records::kTransactionAborted;
  for (const records::RecordEntry& entry : entries) {
    SqliteStatement& statement = entry.text ? put : remove;
    const bool issued = statement.bind(1, entry.key) &&
                        (!entry.text || statement.bind(2, *entry.text)) &&
                        statement.step() == SQLITE_DONE;
    statement.reset();
    if (!issued) {
      transaction->rollback();
      return records::kTransactionAborted;
    }
  }
  if (!transaction->commit()) return records::kTransactionFailed;
  return std::nullopt;
}

}  // namespace keystrel::platform
