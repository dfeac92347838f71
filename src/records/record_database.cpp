/*
 * Turns a database error into fixed English words, one case per enumerator.
 */
#include "records/record_database.h"

namespace keystrel::records {

QString databaseErrorText(DatabaseError error) {
  switch (error) {
    case DatabaseError::DidNotOpen:
      return QStringLiteral("the database did not open");
    case DatabaseError::Blocked:
      return QStringLiteral("the database is blocked");
    case DatabaseError::TransactionAborted:
      return QStringLiteral("the transaction was aborted");
    case DatabaseError::TransactionFailed:
      return QStringLiteral("the transaction failed");
    case DatabaseError::NewerVersion:
      return QStringLiteral("the database was written by a newer Keystrel");
  }
  // Reached only by a value outside the enumerators, since each case returns; such a value gives a
  // null QString.
  return {};
}

}  // namespace keystrel::records
