#include "platform/sqlite_record_database.h"

#include <QDir>

#include "platform/sqlite_record_worker.h"

namespace keystrel::platform {

SqliteRecordDatabase::SqliteRecordDatabase(const QString& path)
    : m_threadContext(new QObject), m_worker(std::make_unique<SqliteRecordWorker>(path)) {
  m_thread.setObjectName(QStringLiteral("record database"));
  m_threadContext->moveToThread(&m_thread);
  m_thread.start();
}

SqliteRecordDatabase::~SqliteRecordDatabase() {
  SqliteRecordWorker* worker = m_worker.get();
  // Queued behind every transaction asked for, so they all finish first.
  QMetaObject::invokeMethod(m_threadContext, [worker] {
    worker->close();
    QThread::currentThread()->quit();
  });
  m_thread.wait();
  delete m_threadContext;
  // Completions not yet delivered go with this object: their callers are being torn down
  // too, and calling into them now would be worse than silence.
}

template <typename Work, typename Done>
void SqliteRecordDatabase::run(Work work, Done done) {
  SqliteRecordWorker* worker = m_worker.get();
  QMetaObject::invokeMethod(
      m_threadContext, [this, worker, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work(*worker);
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done), result = std::move(result)]() mutable {
              // Taken out of the closure, so what it holds is let go here on this thread, not
              // wherever Qt happens to drop the closure.
              Done callback = std::move(done);
              callback(std::move(result));
            },
            Qt::QueuedConnection);
      });
}

void SqliteRecordDatabase::open(std::function<void(records::DatabaseResult)> done) {
  run([](SqliteRecordWorker& worker) { return worker.ensureOpen(); }, std::move(done));
}

void SqliteRecordDatabase::readAll(ReadDone done) {
  run([](SqliteRecordWorker& worker) { return worker.readAll(); }, std::move(done));
}

void SqliteRecordDatabase::commit(records::RecordEntries entries, CommitDone done) {
  run([entries = std::move(entries)](SqliteRecordWorker& worker) { return worker.commit(entries); },
      std::move(done));
}

void SqliteRecordDatabase::close(std::function<void()> done) {
  run(
      [](SqliteRecordWorker& worker) {
        worker.close();
        return true;
      },
      [done = std::move(done)](bool) { done(); });
}

QString SqliteRecordDatabaseOpener::databasePath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("keystrel-desktop.sqlite3"));
}

void SqliteRecordDatabaseOpener::open(Opened done) {
  // Kept here rather than in the callback, so a database that failed to open is never
  // destroyed from inside its own completion.
  m_attempt = std::make_shared<SqliteRecordDatabase>(databasePath(m_folder));
  std::weak_ptr<SqliteRecordDatabase> attempt = m_attempt;
  m_attempt->open([attempt, done = std::move(done)](records::DatabaseResult error) {
    std::shared_ptr<SqliteRecordDatabase> database = attempt.lock();
    if (database && !error) {
      done(std::move(database), std::nullopt);
    } else {
      done(nullptr, error.value_or(records::DatabaseError::DidNotOpen));
    }
  });
}

}  // namespace keystrel::platform
