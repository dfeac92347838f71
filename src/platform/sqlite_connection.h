#pragma once

#include <optional>

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace keystrel::platform {

// One statement, finalised when it goes out of scope.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool isValid() const { return m_statement != nullptr; }
  // Texts go in and come out exactly, lone surrogates included.
  bool bind(int index, const QString& text);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  bool reset();
  bool columnIsText(int column) const;
  QString columnText(int column) const;
  int columnInt(int column) const;

 private:
  sqlite3_stmt* m_statement = nullptr;
};

// An open database file, closed when it goes out of scope.
class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  bool open(const QString& path, int busyTimeoutMs);
  void close();
  // Closes without copying the write-ahead log into the file: for files that are no longer
  // the ones this connection wrote, where the copy would only write into the wrong place.
  void abandon();
  bool isOpen() const { return m_db != nullptr; }
  // Opened for reading only, as SQLite does when the disk would not let it write.
  bool isReadOnly() const;
  bool execute(const char* sql);
  // The result code of the last failed call.
  int lastError() const { return m_lastError; }
  sqlite3* handle() const { return m_db; }

 private:
  sqlite3* m_db = nullptr;
  int m_lastError = 0;
};

enum class TransactionMode { Read, Write };

// A transaction that rolls back unless committed.
class SqliteTransaction {
 public:
  SqliteTransaction(SqliteConnection& connection, TransactionMode mode);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  bool isActive() const { return m_active; }
  bool commit();
  void rollback();

 private:
  SqliteConnection& m_connection;
  bool m_active = false;
};

}  // namespace keystrel::platform
