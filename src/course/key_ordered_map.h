#pragma once

#include <algorithm>

#include <QList>
#include <QString>

namespace keystrel::course {

// A map from key names that keeps the order weak-key ties are settled by: keys that are a
// single digit first, in ascending order, then every other key in the order it first came in.
// Stored records keep the same order, so reading one back changes nothing.
template <typename Value>
class KeyOrderedMap {
 public:
  struct Entry {
    QString key;
    Value value;

    bool operator==(const Entry&) const = default;
  };

  const Value* find(const QString& key) const {
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    return found == m_entries.cend() ? nullptr : &found->value;
  }

  bool contains(const QString& key) const { return find(key) != nullptr; }

  // The value under the key, added in its place with a default value when absent.
  Value& operator[](const QString& key) {
    for (Entry& entry : m_entries) {
      if (entry.key == key) return entry.value;
    }
    return m_entries.insert(placeFor(key), Entry{key, Value{}})->value;
  }

  bool isEmpty() const { return m_entries.isEmpty(); }
  qsizetype size() const { return m_entries.size(); }
  auto begin() const { return m_entries.cbegin(); }
  auto end() const { return m_entries.cend(); }

  bool operator==(const KeyOrderedMap&) const = default;

 private:
  static bool isDigitKey(const QString& key) {
    return key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9';
  }

  qsizetype placeFor(const QString& key) const {
    if (!isDigitKey(key)) return m_entries.size();
    qsizetype place = 0;
    while (place < m_entries.size() && isDigitKey(m_entries.at(place).key) &&
           m_entries.at(place).key < key) {
      ++place;
    }
    return place;
  }

  QList<Entry> m_entries;
};

}  // namespace keystrel::course
