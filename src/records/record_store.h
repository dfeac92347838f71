#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QSet>

#include "records/record_database.h"

namespace keystrel::core {
class TaskQueue;
}

namespace keystrel::records {

// The cache of every record with write-behind to the record database. A write changes the
// cache at once; the flush that follows the current piece of work commits the latest text
// of every written key in one transaction. Knows whether saving works.
class RecordStore {
 public:
  using Listener = std::function<void()>;
  using Unsubscribe = std::function<void()>;

  explicit RecordStore(core::TaskQueue& tasks);
  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  void initialiseStore(std::shared_ptr<RecordDatabase> database, RecordMap records,
                       bool halted = false);

  std::optional<QString> readRecord(const QString& key) const;
  // False, with only the cache changed, when nothing can be saved.
  bool writeRecord(const QString& key, const std::optional<QString>& text);
  void commitRecords(RecordEntries entries, bool everything, std::function<void(bool)> done);
  void waitForWrites(std::function<void()> done);
  void readDatabase(RecordDatabase::ReadDone done);
  void haltSaving();

  bool isSaving() const;
  bool isHalted() const { return m_halted; }
  Unsubscribe subscribeSaving(Listener listener);

  // Lets go of the database file, runs `erase` (which may delete it) and carries on with a
  // fresh database, so nothing written afterwards goes into a deleted file.
  void closeAndErase(std::function<bool()> erase, std::function<void(bool erased)> done);

 private:
  void scheduleFlush();
  void flush();
  void finishWriting();
  void notifySaving();
  template <typename F>
  auto guarded(F&& f);

  core::TaskQueue& m_tasks;
  std::shared_ptr<RecordDatabase> m_database;
  RecordMap m_records;
  QSet<QString> m_pending;
  QSet<QString> m_failed;
  bool m_writing = false;
  bool m_halted = false;
  QList<std::function<void()>> m_idleWaiters;
  QList<std::pair<int, Listener>> m_listeners;
  int m_nextListenerId = 0;
  // Completions that arrive after the store is gone, or re-initialised, find these expired.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::shared_ptr<bool> m_state = std::make_shared<bool>(true);
};

}  // namespace keystrel::records
