#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QSet>

#include "records/record_database.h"

namespace keystrel::core {
class TaskQueue;
}

namespace keystrel::records {

// Whether saving goes on after initialiseStore, or stays stopped until the next start.
enum class Saving { Running, Halted };
// A commit of some records, or of everything there is (clearing all data), which may
// restart saving that was halted.
enum class CommitScope { Some, Everything };

// The cache of every record with write-behind to the record database. A write changes the
// cache at once; the flush that follows the current piece of work commits the latest text
// of every written key in one transaction. Knows whether saving works.
class RecordStore : public QObject {
  Q_OBJECT

 public:
  explicit RecordStore(core::TaskQueue& tasks, QObject* parent = nullptr);
  ~RecordStore() override;

  // Replaces the whole state. Anyone waiting for writes is released; commits still running
  // against the previous state answer their callers but change nothing here.
  void initialiseStore(std::shared_ptr<RecordDatabase> database, RecordMap records,
                       Saving saving = Saving::Running);

  std::optional<QString> readRecord(const QString& key) const;
  // False, with only the cache changed, when nothing can be saved.
  bool writeRecord(const QString& key, const std::optional<QString>& text);
  void commitRecords(RecordEntries entries, CommitScope scope, std::function<void(bool)> done);
  void waitForWrites(std::function<void()> done);
  void readDatabase(RecordDatabase::ReadDone done);
  void haltSaving();

  bool isSaving() const;
  bool isHalted() const { return m_halted; }

  // Lets go of the database file, runs `erase` (which may delete it) and carries on with a
  // fresh database, so nothing written afterwards goes into a deleted file.
  void closeAndErase(std::function<bool()> erase, std::function<void(bool erased)> done);

 Q_SIGNALS:
  // isSaving may have changed.
  void savingChanged();

 private:
  void scheduleFlush();
  void flush();
  void finishWriting();
  void resumeAfterCommit();
  template <typename F>
  auto whileAlive(F&& f);
  bool isCurrent(const std::weak_ptr<bool>& state) const { return !state.expired(); }

  core::TaskQueue& m_tasks;
  std::shared_ptr<RecordDatabase> m_database;
  RecordMap m_records;
  QSet<QString> m_pending;
  QSet<QString> m_failed;
  bool m_writing = false;
  bool m_halted = false;
  QList<std::function<void()>> m_idleWaiters;
  // Completions that arrive after the store is gone find the first expired; those that
  // arrive after initialiseStore find the second expired.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::shared_ptr<bool> m_state = std::make_shared<bool>(true);
};

}  // namespace keystrel::records
