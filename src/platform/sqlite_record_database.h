#pragma once

#include <memory>

#include <QObject>
#include <QThread>

#include "records/record_database.h"

namespace keystrel::platform {

class SqliteRecordWorker;

// The record database in an SQLite file, worked on a thread of its own; every completion
// comes back on the thread that created this object.
class SqliteRecordDatabase final : public QObject, public records::RecordDatabase {
 public:
  explicit SqliteRecordDatabase(const QString& path);
  // Finishes the work already asked for, so nothing asked for is lost; completions not yet
  // delivered are dropped with this object.
  ~SqliteRecordDatabase() override;

  // Opens the file and brings it up to date.
  void open(std::function<void(records::DatabaseResult)> done);

  void readAll(ReadDone done) override;
  void commit(records::RecordEntries entries, CommitDone done) override;
  void close(std::function<void()> done) override;

 private:
  template <typename Work, typename Done>
  void run(Work work, Done done);

  QThread m_thread;
  QObject* m_threadContext;
  std::unique_ptr<SqliteRecordWorker> m_worker;
};

// Opens the file named for the database `keystrel-desktop` in the given folder.
class SqliteRecordDatabaseOpener final : public records::RecordDatabaseOpener {
 public:
  explicit SqliteRecordDatabaseOpener(QString folder) : m_folder(std::move(folder)) {}
  void open(Opened done) override;

  static QString databasePath(const QString& folder);

 private:
  QString m_folder;
  std::shared_ptr<SqliteRecordDatabase> m_attempt;
};

}  // namespace keystrel::platform
