/*
 * Loads the whole object once, in the constructor, and answers lookups from memory afterwards. A
 * change edits that object first and then goes through save, which puts the bytes of an unreadable
 * file aside before replacing it. Two flags carry this between calls: one says that loading
 * failed, the other that the copy has been made.
 */
#include "platform/json_file_preference_storage.h"

#include <nlohmann/json.hpp>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace keystrel::platform {

JsonFilePreferenceStorage::JsonFilePreferenceStorage(QString path)
    : m_path(std::move(path)), m_object(std::make_unique<records::Json>(records::Json::object())) {
  QFile file(m_path);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    m_readable = false;
    return;
  }
  // Read as every record is: bytes that are not UTF-8, or anything not JSON, is unreadable.
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(file.readAll());
  const std::optional<records::Json> parsed =
      decoder.hasError() ? std::nullopt : records::parseJsonText(text);
  if (!parsed || !parsed->is_object()) {
    m_readable = false;
    return;
  }
  *m_object = *parsed;
}

JsonFilePreferenceStorage::~JsonFilePreferenceStorage() = default;

QString JsonFilePreferenceStorage::filePath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("keystrel-preferences.json"));
}

QString JsonFilePreferenceStorage::damagedCopyPath(const QString& path) {
  const QFileInfo info(path);
  // The plain name is tried first and numbering starts at 2: with a.damaged.json and
  // a.damaged-2.json present, a.damaged-3.json is returned.
  for (int number = 1;; ++number) {
    const QString name =
        number == 1 ? QStringLiteral("%1.damaged.json").arg(info.completeBaseName())
                    : QStringLiteral("%1.damaged-%2.json").arg(info.completeBaseName()).arg(number);
    const QString candidate = info.dir().filePath(name);
    if (!QFileInfo::exists(candidate)) return candidate;
  }
}

std::optional<QString> JsonFilePreferenceStorage::value(const QString& key) const {
  const auto stored = m_object->find(key.toStdString());
  // An entry that is not a string reads the same as a missing one.
  if (stored == m_object->end() || !stored->is_string()) return std::nullopt;
  return records::textOf(*stored);
}

bool JsonFilePreferenceStorage::setValue(const QString& key, const QString& text) {
  (*m_object)[key.toStdString()] = records::jsonFromText(text);
  return save();
}

bool JsonFilePreferenceStorage::removeValue(const QString& key) {
  m_object->erase(key.toStdString());
  return save();
}

bool JsonFilePreferenceStorage::keepDamagedFile() {
  // m_readable stays false after a failed load, so m_damagedKept is what stops later saves from
  // copying again.
  if (m_readable || m_damagedKept || !QFileInfo::exists(m_path)) return true;
  m_damagedKept = QFile::copy(m_path, damagedCopyPath(m_path));
  return m_damagedKept;
}

bool JsonFilePreferenceStorage::save() {
  if (!keepDamagedFile()) return false;
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  // The new bytes go to a temporary file that commit renames into place, so a failed write leaves
  // the old file whole.
  QSaveFile file(m_path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(records::jsonText(*m_object).toUtf8());
  return file.commit();
}

}  // namespace keystrel::platform
