/*
 * Keeps the records in memory and writes changes to the database later. A write updates the cache
 * and marks its key pending; a posted flush commits the pending keys and repeats until none are
 * left. `m_writing` is the lock that flushes, direct commits and closing share, and finishing
 * releases whoever waits behind it. Commit and close callbacks check that the store is alive and
 * its state current before they touch members.
 */
#include "records/record_store.h"

#include <utility>

#include "core/task_queue.h"

namespace keystrel::records {

RecordStore::RecordStore(core::TaskQueue& tasks, QObject* parent)
    : QObject(parent), m_tasks(tasks) {}

RecordStore::~RecordStore() = default;

// Wraps a completion so it does nothing once the store is gone.
template <typename F>
auto RecordStore::whileAlive(F&& f) {
  // The weak pointer does not prolong the store's life. Once the store is gone the whole call is
  // dropped, so a caller's `done` wrapped inside never runs.
  return [alive = std::weak_ptr<bool>(m_alive), f = std::forward<F>(f)](auto&&... args) mutable {
    if (alive.lock()) f(std::forward<decltype(args)>(args)...);
  };
}

void RecordStore::initialiseStore(std::shared_ptr<RecordDatabase> database, RecordMap records,
                                  Saving saving) {
  // Replacing the flag expires the weak pointers held by posted flushes and running commits.
  m_state = std::make_shared<bool>(true);
  m_database = std::move(database);
  m_records = std::move(records);
  m_pending.clear();
  m_failed.clear();
  m_halted = saving == Saving::Halted;
  // Must follow the assignments above: a released waiter runs at once and may already commit to
  // the new database.
  finishWriting();
  Q_EMIT savingChanged();
}

std::optional<QString> RecordStore::readRecord(const QString& key) const {
  const auto it = m_records.constFind(key);
  if (it == m_records.cend()) return std::nullopt;
  return *it;
}

bool RecordStore::writeRecord(const QString& key, const std::optional<QString>& text) {
  if (text) {
    m_records.insert(key, *text);
  } else {
    m_records.remove(key);
  }
  if (!m_database || m_halted) return false;
  m_pending.insert(key);
  // Each write also retries keys whose commit failed: if "a" failed earlier and "b" is written
  // now, both go into the next batch. A failure alone schedules no retry.
  m_pending.unite(m_failed);
  scheduleFlush();
  return true;
}

void RecordStore::scheduleFlush() {
  if (m_writing) return;  // the running flush or commit picks the new keys up
  m_writing = true;
  // A flush posted before initialiseStore must not run after it, when `m_writing` may already
  // belong to other work.
  m_tasks.post(whileAlive([this, state = std::weak_ptr<bool>(m_state)] {
    if (isCurrent(state)) flush();
  }));
}

void RecordStore::flush() {
  if (m_pending.isEmpty() || !m_database || m_halted) {
    finishWriting();
    return;
  }
  RecordEntries batch;
  // Texts are read here, not when written: three writes to one key before the flush give one entry
  // with the last text, and a removed key gives a deletion.
  for (const QString& key : std::as_const(m_pending))
    batch.append({key, readRecord(key)});
  // Emptied before the commit, so that a key found here when it completes was written again
  // meanwhile.
  m_pending.clear();
  const bool wasSaving = isSaving();
  m_database->commit(batch,
                     whileAlive([this, batch, wasSaving,
                                 state = std::weak_ptr<bool>(m_state)](DatabaseResult error) {
                       if (!isCurrent(state)) return;
                       for (const RecordEntry& entry : batch) {
                         if (error) {
                           m_failed.insert(entry.key);
                         } else if (!m_pending.contains(entry.key)) {
                           // A key written again meanwhile stays failed until its newest text is
                           // in.
                           m_failed.remove(entry.key);
                         }
                       }
                       if (isSaving() != wasSaving) Q_EMIT savingChanged();
                       // Takes up keys written during the commit, or finishes when there are none.
                       // `m_writing` stays true in between, so no second flush is posted.
                       flush();
                     }));
}

void RecordStore::finishWriting() {
  m_writing = false;
  // Emptied before any waiter runs: the first may start writing, and the next then queues itself
  // again in the new list.
  const QList<std::function<void()>> waiters = std::exchange(m_idleWaiters, {});
  for (const auto& waiter : waiters)
    waiter();
}

// After a commit of its own: writes made meanwhile get their flush, or waiters are released.
void RecordStore::resumeAfterCommit() {
  if (!m_pending.isEmpty() && !m_halted) {
    // scheduleFlush returns early while this is true, so it has to be cleared first.
    m_writing = false;
    scheduleFlush();
  } else {
    finishWriting();
  }
}

// Runs `done` at once, inside this call, when nothing is being written.
void RecordStore::waitForWrites(std::function<void()> done) {
  if (!m_writing) {
    done();
    return;
  }
  m_idleWaiters.append(std::move(done));
}

void RecordStore::commitRecords(RecordEntries entries, CommitScope scope,
                                std::function<void(bool)> done) {
  waitForWrites(
      whileAlive([this, entries = std::move(entries), scope, done = std::move(done)]() mutable {
        // Someone else may have started writing first: wait again.
        if (m_writing) {
          commitRecords(std::move(entries), scope, std::move(done));
          return;
        }
        if (!m_database || (m_halted && scope != CommitScope::Everything)) {
          done(false);
          return;
        }
        m_writing = true;
        m_database->commit(
            entries, whileAlive([this, entries, scope, done = std::move(done),
                                 state = std::weak_ptr<bool>(m_state)](DatabaseResult error) {
              const bool committed = !error;
              if (!isCurrent(state)) {
                done(committed);  // the store has started afresh: only the caller is told
                return;
              }
              if (committed) {
                for (const RecordEntry& entry : entries) {
                  if (entry.text) {
                    m_records.insert(entry.key, *entry.text);
                  } else {
                    m_records.remove(entry.key);
                  }
                  m_failed.remove(entry.key);
                }
                if (scope == CommitScope::Everything) {
                  m_failed.clear();
                  m_halted = false;
                }
              }
              resumeAfterCommit();
              Q_EMIT savingChanged();
              done(committed);
            }));
      }));
}

void RecordStore::readDatabase(RecordDatabase::ReadDone done) {
  if (!m_database) {
    done(std::nullopt);
    return;
  }
  m_database->readAll(std::move(done));
}

void RecordStore::haltSaving() {
  m_halted = true;
  // The cache keeps these texts, but they are no longer queued. A commit already under way is not
  // stopped.
  m_pending.clear();
  Q_EMIT savingChanged();
}

bool RecordStore::isSaving() const {
  return m_database && !m_halted && m_failed.isEmpty();
}

void RecordStore::closeAndErase(std::function<bool()> erase, std::function<void(bool)> done) {
  waitForWrites(whileAlive([this, erase = std::move(erase), done = std::move(done)]() mutable {
    if (m_writing) {
      closeAndErase(std::move(erase), std::move(done));
      return;
    }
    if (!m_database) {
      done(erase());
      return;
    }
    // Writes made meanwhile wait in `pending` and go to the fresh database afterwards.
    m_writing = true;
    m_database->close(whileAlive([this, erase = std::move(erase), done = std::move(done),
                                  state = std::weak_ptr<bool>(m_state)] {
      if (!isCurrent(state)) {
        done(false);  // another database is attached now: erasing under it would lose it
        return;
      }
      // Runs while `m_writing` is still true, so no flush can open the file again before it has
      // been erased.
      const bool erased = erase();
      resumeAfterCommit();
      done(erased);
    }));
  }));
}

}  // namespace keystrel::records
