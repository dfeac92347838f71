/*
 * Words what the learner is told when a backup is saved or refused, and before and after a
 * restore. The functions keep no state and change no records; they only make text from the values
 * they are given. Counts of zero add no words, and times are turned into local time before they
 * are written out.
 */
#include "records/backup_messages.h"

#include <QLocale>

#include "records/backup_export.h"
#include "records/backup_file.h"
#include "records/restore_plan.h"

namespace keystrel::records {
namespace {

// Joins the non-zero counts into one sentence after the label. With 2 dropped, 0 changed, 3 cut
// and a limit of 50, it reads "2 could not be read and will be left out, 3 older will be left out,
// because Keystrel keeps the newest 50". At least one count should be non-zero, as otherwise only
// the label and punctuation remain.
QString adjustmentNote(const RepairAdjustment& adjustment) {
  QStringList parts;
  if (adjustment.dropped != 0) {
    parts.append(
        QStringLiteral("%1 could not be read and will be left out").arg(adjustment.dropped));
  }
  if (adjustment.changed != 0) {
    parts.append(QStringLiteral("%1 will be repaired").arg(adjustment.changed));
  }
  if (adjustment.cut != 0) {
    parts.append(QStringLiteral("%1 older will be left out, because Keystrel keeps the newest %2")
                     .arg(adjustment.cut)
                     .arg(adjustment.limit));
  }
  return adjustment.label + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) +
         QLatin1Char('.');
}

}  // namespace

// The cases that set message share the closing sentence added at the end. The switch has no
// default, so a compiler can warn when a new refusal is added without a text.
QString refusalMessage(BackupRefusal refusal) {
  QString message;
  switch (refusal) {
    case BackupRefusal::TooLarge:
      message = QStringLiteral(
          "This file is too large to be a Keystrel Desktop backup, so it was not opened.");
      break;
    case BackupRefusal::Unreadable:
      message = QStringLiteral("That file could not be read.");
      break;
    case BackupRefusal::Empty:
      message = QStringLiteral("That file is empty.");
      break;
    case BackupRefusal::NotJson:
      message = QStringLiteral(
          "That file cannot be read as a backup. A Keystrel Desktop backup is a .json file "
          "named keystrel-desktop-progress and a date.");
      break;
    case BackupRefusal::WebsiteExport:
      // Returns at once because this text already says that the progress is unchanged, and the
      // shared ending would say it twice.
      return QStringLiteral(
          "That file was exported from the Keystrel website. This release of Keystrel Desktop "
          "cannot read files from the website, so your progress on this computer is unchanged.");
    case BackupRefusal::OtherFormat:
      message = QStringLiteral(
          "That is not a Keystrel Desktop backup. Look for a file named "
          "keystrel-desktop-progress and a date.");
      break;
    case BackupRefusal::NewerVersion:
      message = QStringLiteral(
          "That backup was made by a newer version of Keystrel Desktop. Update Keystrel "
          "Desktop first, then import it again.");
      break;
    case BackupRefusal::Malformed:
      message =
          QStringLiteral("That backup has been changed or damaged, so it cannot be imported.");
      break;
    case BackupRefusal::NothingToRestore:
      message = QStringLiteral("There is nothing in that file to restore.");
      break;
  }
  return message + QStringLiteral(" Nothing was changed.");
}

// The example is numbered from the dated name and not from the name written. If the file was saved
// with " (2)", numbering that name again would show " (2) (1)", which an export does not produce.
QString exportSavedMessage(const SavedBackup& saved) {
  return QStringLiteral(
             "Saved at %1 to your Downloads folder as %2. If a file with that name was already "
             "there, both are kept and the new one has a number added, such as %3.")
      .arg(saved.savedAt.toLocalTime().toString(QStringLiteral("HH:mm:ss")), saved.fileName,
           numberedBackupName(saved.datedName, 1));
}

QString previewIntro(const QDateTime& exportedAt) {
  // A fixed locale keeps the month name in English, to match the sentence around it, whatever
  // language the system uses.
  const QLocale british(QLocale::English, QLocale::UnitedKingdom);
  return QStringLiteral(
             "Made on %1. Restoring replaces the progress on this computer with what is in the "
             "file. It does not combine them.")
      .arg(british.toString(exportedAt.toLocalTime(), QStringLiteral("d MMMM yyyy, HH:mm")));
}

QString restoreHeading(RestoreStatus status) {
  return status == RestoreStatus::Applied ? QStringLiteral("Progress restored")
                                          : QStringLiteral("Nothing was restored");
}

QString restoreStatusText(RestoreStatus status, const std::optional<QString>& backupMessage) {
  // Begins with a space, or is empty when there was no backup, so it can be added to any of the
  // outcomes below without a check.
  const QString backup =
      backupMessage
          ? QStringLiteral(" Your earlier progress was backed up first. ") + *backupMessage
          : QString();
  switch (status) {
    case RestoreStatus::Applied:
      return QStringLiteral("Your progress was restored from the file.") + backup;
    case RestoreStatus::RolledBack:
      return QStringLiteral(
                 "Something went wrong while writing, so Keystrel put back the progress you had. "
                 "Nothing was changed.") +
             backup;
    case RestoreStatus::Interrupted:
      return QStringLiteral(
                 "Something went wrong while writing, and Keystrel could not put back your "
                 "earlier progress yet. It will try again the next time Keystrel opens.") +
             backup;
    // Falls through to the last return, which also gives the function a result after the switch.
    case RestoreStatus::NotStarted:
      break;
  }
  return QStringLiteral("Keystrel could not start writing, so nothing was changed.") + backup;
}

// The notes follow a fixed order: repairs, repeated tests, tests over the cap, sections that will
// be removed, and what stays as it is. The last is added every time, so the list is never empty.
QStringList previewNotes(const RestorePlan& plan, const QList<PlanSection>& current) {
  QStringList notes;
  for (const RepairAdjustment& adjustment : plan.counts.adjustments)
    notes.append(adjustmentNote(adjustment));
  // One duplicate gives "1 test appears more than once in the file", and three give "3 tests
  // appear more than once in the file".
  if (const int duplicates = plan.counts.duplicates; duplicates != 0) {
    notes.append((duplicates == 1 ? QStringLiteral("1 test appears")
                                  : QStringLiteral("%1 tests appear").arg(duplicates)) +
                 QStringLiteral(" more than once in the file; the first is kept."));
  }
  // The 200 is part of the text, unlike the limit an adjustment carries with it, so it has to be
  // changed by hand together with the cap on tests.
  if (const int overCap = plan.counts.overCap; overCap != 0) {
    notes.append((overCap == 1 ? QStringLiteral("1 older test is")
                               : QStringLiteral("%1 older tests are").arg(overCap)) +
                 QStringLiteral(" left out, because Keystrel keeps the newest 200."));
  }
  // A restore replaces the progress and does not merge it, so sections held on this computer but
  // absent from the file are named before the learner agrees.
  const QStringList removed = removedByRestore(plan, current);
  if (!removed.isEmpty()) {
    notes.append(QStringLiteral("Not in the file, so removed from this computer: ") +
                 removed.join(QStringLiteral(", ")) + QLatin1Char('.'));
  }
  notes.append(QStringLiteral("Your keyboard choice and theme stay as they are on this computer."));
  return notes;
}

}  // namespace keystrel::records
