#include "shell/ui/drawing_cache.h"

#include <array>
#include <bit>
#include <optional>

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace keystrel::shell::ui {

void DrawingCache::paint(QWidget& widget, const QRegion& dirty,
                         const std::function<void(QPainter&)>& draw) {
  if (widget.size().isEmpty()) return;
  const qreal ratio = widget.devicePixelRatioF();
  if (m_pixmap.isNull() || m_pixmap.size() != widget.size() * ratio ||
      m_pixmap.devicePixelRatio() != ratio) {
    m_pixmap = QPixmap(widget.size() * ratio);
    m_pixmap.setDevicePixelRatio(ratio);
    m_pixmap.fill(m_cover == Cover::Opaque ? Qt::black : Qt::transparent);
    QPainter painter(&m_pixmap);
    draw(painter);
  }
  QPainter painter(&widget);
  if (m_cover == Cover::Opaque) painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Rectangle by rectangle: Qt copies a picture into a rectangle on its fast path, and into
  // any other shape line by line, handing large ones to worker threads it then waits for.
  for (const QRect& rect : dirty) {
    painter.setClipRect(rect);
    painter.drawPixmap(rect.topLeft(), m_pixmap,
                       QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
  }
}

namespace {

constexpr char16_t kPartEnd = u'\x1f';

}  // namespace

DrawingKey::DrawingKey(QStringView kind) {
  m_text.reserve(64);
  add(kind);
}

DrawingKey& DrawingKey::add(QStringView text) {
  m_text.append(text);
  m_text.append(QChar(kPartEnd));
  return *this;
}

DrawingKey& DrawingKey::add(double number) {
  addUnits(std::bit_cast<quint64>(number));
  return *this;
}

DrawingKey& DrawingKey::add(const QColor& colour) {
  addUnits(colour.isValid() ? static_cast<quint64>(colour.rgba64()) : 0);
  return *this;
}

void DrawingKey::addUnits(quint64 bits) {
  // Four 16-bit units; a unit may be any value, the separator included, since every number
  // takes exactly four.
  const std::array<QChar, 5> units{
      QChar(static_cast<char16_t>(bits & 0xffff)),
      QChar(static_cast<char16_t>((bits >> 16) & 0xffff)),
      QChar(static_cast<char16_t>((bits >> 32) & 0xffff)),
      QChar(static_cast<char16_t>((bits >> 48) & 0xffff)),
      QChar(kPartEnd),
  };
  m_text.append(units.data(), static_cast<qsizetype>(units.size()));
}

namespace {

// Room for every look of a keyboard, both hands and their captions at a ratio of one, with
// space to spare for the pictures of a size just left behind.
constexpr qint64 kSharedBytesAtRatioOne = 6 * 1024 * 1024;

class SharedDrawings {
 public:
  static SharedDrawings& instance() {
    static SharedDrawings drawings;
    return drawings;
  }

  std::optional<QPixmap> find(const QString& key) const {
    if (const QPixmap* found = m_pictures.object(key)) return *found;
    return std::nullopt;
  }

  void insert(const QString& key, const QPixmap& pixmap, qreal ratio) {
    if (ratio != m_ratio) {
      m_pictures.clear();
      m_ratio = ratio;
      m_pictures.setMaxCost(static_cast<qsizetype>(sharedDrawingsRoom(ratio)));
    }
    // One larger than the whole cache is still returned; the cache just cannot keep it.
    m_pictures.insert(key, new QPixmap(pixmap), bytesOf(pixmap));
  }

  SharedDrawingsHeld held() const {
    SharedDrawingsHeld held;
    for (const QString& key : m_pictures.keys()) {
      const QPixmap* pixmap = m_pictures.object(key);
      ++held.pictures;
      held.bytes += bytesOf(*pixmap);
      if (!held.ratios.contains(pixmap->devicePixelRatio()))
        held.ratios.append(pixmap->devicePixelRatio());
    }
    return held;
  }

  void clear() { m_pictures.clear(); }

 private:
  SharedDrawings() {
    // Pictures go with the application that drew them.
    if (QCoreApplication* application = QCoreApplication::instance())
      QObject::connect(application, &QObject::destroyed, [] { instance().clear(); });
  }

  static qsizetype bytesOf(const QPixmap& pixmap) {
    return static_cast<qsizetype>(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
  }

  QCache<QString, QPixmap> m_pictures{static_cast<qsizetype>(kSharedBytesAtRatioOne)};
  qreal m_ratio = 1;
};

}  // namespace

QPixmap sharedDrawing(DrawingKey key, const QSize& size, qreal ratio,
                      const std::function<void(QPainter&)>& draw) {
  if (size.isEmpty()) return {};
  const QString& fullKey = key.add(size.width()).add(size.height()).add(ratio).text();
  SharedDrawings& drawings = SharedDrawings::instance();
  if (std::optional<QPixmap> found = drawings.find(fullKey)) return *found;
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    draw(painter);
  }
  drawings.insert(fullKey, pixmap, ratio);
  return pixmap;
}

qint64 sharedDrawingsRoom(qreal ratio) {
  return static_cast<qint64>(static_cast<double>(kSharedBytesAtRatioOne) * ratio * ratio);
}

SharedDrawingsHeld sharedDrawingsHeld() {
  return SharedDrawings::instance().held();
}

void forgetSharedDrawings() {
  SharedDrawings::instance().clear();
}

}  // namespace keystrel::shell::ui
