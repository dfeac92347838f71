/*
 * Wraps SQLite's C handles so that leaving a scope finalises a statement, closes a connection or
 * rolls back a transaction. A statement is prepared once, then bound, stepped and reset for each
 * use; callers check isValid first, since a failed prepare leaves it null. Connection open and
 * execute keep SQLite's code in m_lastError, which statement errors do not touch. A transaction
 * refers to its connection, which must outlive it.
 */
#include "platform/sqlite_connection.h"

#include <sqlite3.h>

#include "platform/exact_utf8.h"

namespace keystrel::platform {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(m_statement);
}

bool SqliteStatement::bind(int index, const QString& text) {
  const QByteArray utf8 = exactUtf8(text);
  // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone once this returns.
  return sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

int SqliteStatement::step() {
  return sqlite3_step(m_statement);
}

bool SqliteStatement::reset() {
  // A reset alone keeps the old bindings, so they are cleared too; sqlite3_reset then repeats the
  // error of a failed step.
  sqlite3_clear_bindings(m_statement);
  return sqlite3_reset(m_statement) == SQLITE_OK;
}

bool SqliteStatement::columnIsText(int column) const {
  return sqlite3_column_type(m_statement, column) == SQLITE_TEXT;
}

QString SqliteStatement::columnText(int column) const {
  // Text is fetched before its length, so the byte count is that of the UTF-8 form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
  return fromExactUtf8(text, sqlite3_column_bytes(m_statement, column));
}

int SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int(m_statement, column);
}

SqliteConnection::~SqliteConnection() {
  close();
}

bool SqliteConnection::open(const QString& path, int busyTimeoutMs) {
  close();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  m_lastError = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
  if (m_lastError != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and close releases it.
    close();
    return false;
  }
  sqlite3_busy_timeout(m_db, busyTimeoutMs);
  // Extended codes carry the plain one in their low byte: 517 & 0xff is 5, SQLITE_BUSY.
  sqlite3_extended_result_codes(m_db, 1);
  return true;
}

void SqliteConnection::close() {
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

bool SqliteConnection::isReadOnly() const {
  return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void SqliteConnection::abandon() {
  if (m_db) sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
}

bool SqliteConnection::execute(const char* sql) {
  m_lastError = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
  return m_lastError == SQLITE_OK;
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, TransactionMode mode)
    : m_connection(connection) {
  // A writer takes the write lock at once, so it never fails halfway through for a lock.
  m_active = connection.execute(mode == TransactionMode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
  rollback();
}

bool SqliteTransaction::commit() {
  if (!m_active) return false;
  // A failed COMMIT leaves m_active set, so the destructor still rolls back.
  if (!m_connection.execute("COMMIT")) return false;
  m_active = false;
  return true;
}

void SqliteTransaction::rollback() {
  if (!m_active) return;
  m_connection.execute("ROLLBACK");
  m_active = false;
}

}  // namespace keystrel::platform
