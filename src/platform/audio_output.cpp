#include "platform/audio_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include "platform/mixer_device.h"

namespace keystrel::platform {
namespace {

// What the sink holds ahead of the speaker, and how often it is topped up: a new voice is
// heard after at most the buffered audio.
constexpr int kBufferMs = 15;
constexpr int kFeedEveryMs = 4;
// After this much silence the feeding stops, so a quiet program does not wake every few
// milliseconds; the next sound starts it again.
constexpr int kSilenceBeforeRestMs = 500;

// A machine without a sound server is normal, not an error: Qt's complaints about it are
// dropped while the output is being opened; every other message passes.
QtMessageHandler g_passOn = nullptr;

void dropAudioComplaints(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  const bool audio = message.startsWith(QLatin1String("PulseAudioService")) ||
                     QLatin1String(context.category ? context.category : "")
                         .startsWith(QLatin1String("qt.multimedia"));
  if (!audio && g_passOn) g_passOn(type, context, message);
}

class QuietWhileOpening {
 public:
  QuietWhileOpening() { g_passOn = qInstallMessageHandler(dropAudioComplaints); }
  ~QuietWhileOpening() { qInstallMessageHandler(g_passOn); }
  QuietWhileOpening(const QuietWhileOpening&) = delete;
  QuietWhileOpening& operator=(const QuietWhileOpening&) = delete;
};

QAudioFormat chooseFormat(const QAudioDevice& device) {
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return device.isFormatSupported(format) ? format : device.preferredFormat();
}

}  // namespace

// Owns the sink and keeps it topped up from the mixer, on the audio thread. Writing
// ourselves, rather than letting the sink pull, lets the buffer be smaller than the sink's
// own pulling period.
class SinkFeeder : public QObject {
 public:
  bool open(const QAudioDevice& device, const QAudioFormat& format) {
    m_mixer = new MixerDevice(format, this);
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    m_input = m_sink->start();
    if (!m_input || m_sink->error() != QAudio::NoError) return false;
    m_frameBytes = format.bytesPerFrame();
    m_restAfterBytes = format.bytesForDuration(kSilenceBeforeRestMs * 1000);
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kFeedEveryMs);
    connect(m_timer, &QTimer::timeout, this, &SinkFeeder::feed);
    wake();
    return true;
  }

  // A new voice: fed at once, as far as the sink has room, and from then on regularly.
  void wake() {
    m_silentBytes = 0;
    if (!m_timer->isActive()) m_timer->start();
    feed();
  }

  void addVoice(sounds::ClipPtr clip, double rate, double gain) {
    m_mixer->addVoice(std::move(clip), rate, gain);
  }

  void feed() {
    if (m_sink->state() == QAudio::SuspendedState) m_sink->resume();
    if (m_sink->state() == QAudio::StoppedState || m_frameBytes <= 0) return;
    const qsizetype room = m_sink->bytesFree() / m_frameBytes * m_frameBytes;
    if (room <= 0) return;
    m_block.resize(room);
    const qint64 mixed = m_mixer->read(m_block.data(), room);
    if (mixed > 0) m_input->write(m_block.constData(), mixed);
    m_silentBytes = m_mixer->playing() ? 0 : m_silentBytes + mixed;
    if (m_silentBytes >= m_restAfterBytes) m_timer->stop();
  }

  void close() {
    if (m_sink) m_sink->stop();
  }

 private:
  MixerDevice* m_mixer = nullptr;
  QAudioSink* m_sink = nullptr;
  QIODevice* m_input = nullptr;  // owned by the sink
  QTimer* m_timer = nullptr;
  int m_frameBytes = 0;
  qint64 m_restAfterBytes = 0;
  qint64 m_silentBytes = 0;
  QByteArray m_block;
};

AudioOutput::AudioOutput() {
  m_thread.setObjectName(QStringLiteral("keystrel-audio"));
}

AudioOutput::~AudioOutput() {
  if (m_feeder) {
    QMetaObject::invokeMethod(
        m_feeder,
        [this] {
          m_feeder->close();
          delete m_feeder;
        },
        Qt::BlockingQueuedConnection);
  }
  m_thread.quit();
  m_thread.wait();
}

bool AudioOutput::available() {
  if (m_state != State::Unopened) return m_state == State::Open;
  m_state = State::Missing;
  const QuietWhileOpening quiet;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  const QAudioFormat format = chooseFormat(device);
  if (!format.isValid()) return false;

  m_feeder = new SinkFeeder;
  m_feeder->moveToThread(&m_thread);
  m_thread.start();
  bool opened = false;
  // The sink lives and is fed on the audio thread, so a busy interface cannot starve it.
  QMetaObject::invokeMethod(
      m_feeder,
      [this, &device, &format, &opened] {
        opened = m_feeder->open(device, format);
        if (!opened) m_feeder->close();
      },
      Qt::BlockingQueuedConnection);
  if (opened) m_state = State::Open;
  return opened;
}

void AudioOutput::play(sounds::ClipPtr clip, double rate, double gain) {
  if (!clip || !available()) return;
  m_feeder->addVoice(std::move(clip), rate, gain);
  QMetaObject::invokeMethod(m_feeder, [feeder = m_feeder] { feeder->wake(); });
}

}  // namespace keystrel::platform
