/*
 * Turns a session's progress into the checkpoint kept for a lesson; the counts are cast because
 * braces reject an implicit conversion from int to double.
 */
#include "course/session_outcome.h"

namespace keystrel::course {

Checkpoint lessonCheckpoint(const QString& lessonId, const CheckpointProgress& progress,
                            const QString& savedAt) {
  return {lessonId,
          static_cast<double>(progress.exerciseIndex),
          static_cast<double>(progress.keystrokes),
          static_cast<double>(progress.errors),
          progress.keyStats,
          savedAt};
}

}  // namespace keystrel::course
