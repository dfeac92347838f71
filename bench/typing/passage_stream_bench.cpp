// The endless test text: starting a test (building its stream and the first 1500 characters),
// serving texts deep into recombination, and keeping an hour-long test fed.

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include "keyboard/keyboard_layouts.h"
#include "typing/fill_ahead.h"
#include "typing/passage_stream.h"
#include "typing/test_stream.h"

namespace {

using namespace keystrel;
using typing::TextDifficulty;

// A catalogue and bank of the real sizes (405 passages of three or four sentences, 78 bank
// sentences), so the figures hold whatever the built-in tables hold today.
QList<typing::Passage> fullSizeCatalogue() {
  const std::array<TextDifficulty, 3> difficulties{TextDifficulty::Easy, TextDifficulty::Medium,
                                                   TextDifficulty::Hard};
  QList<typing::Passage> catalogue;
  for (int i = 0; i < 405; ++i) {
    const TextDifficulty difficulty = difficulties[i % 3];
    QStringList sentences;
    for (int s = 0; s < 3 + i % 2; ++s) {
      sentences.append(
          difficulty == TextDifficulty::Hard
              ? QStringLiteral("On day %1 we counted %2 birds near the old mill and wrote it down.")
                    .arg(i)
                    .arg(s)
              : QStringLiteral("Passage %1 has sentence %2 about walking slowly along the river.")
                    .arg(QString::number(i), QString(QChar(u'a' + s))));
    }
    catalogue.append({QStringLiteral("p%1").arg(i), difficulty, typing::kPassageCategories[i % 13],
                      sentences.join(u' ')});
  }
  return catalogue;
}

QList<typing::BankSentence> fullSizeBank() {
  QList<typing::BankSentence> bank;
  for (int i = 0; i < 78; ++i)
    bank.append({typing::kPassageCategories[i % 13],
                 QStringLiteral("Bank sentence %1 is short and plain.")
                     .arg(QString(QChar(u'a' + i % 26)).repeated(1 + i / 26))});
  return bank;
}

const QList<typing::Passage> kCatalogue = fullSizeCatalogue();
const QList<typing::BankSentence> kBank = fullSizeBank();

void BM_StartMixedTestOnUs(benchmark::State& state) {
  const keyboard::KeyboardLayout& us = keyboard::layoutById(QStringLiteral("us"));
  qint64 seed = 1;
  for (auto _ : state) {
    typing::PassageStream stream =
        typing::createTestStream(TextDifficulty::Mixed, ++seed, us, kCatalogue, kBank);
    benchmark::DoNotOptimize(typing::fillAhead(QString(), 0, stream));
  }
}
BENCHMARK(BM_StartMixedTestOnUs)->Unit(benchmark::kMicrosecond);

// Another layout checks every character of every text first.
void BM_StartMixedTestOnGerman(benchmark::State& state) {
  const keyboard::KeyboardLayout& de = keyboard::layoutById(QStringLiteral("de"));
  qint64 seed = 1;
  for (auto _ : state) {
    typing::PassageStream stream =
        typing::createTestStream(TextDifficulty::Mixed, ++seed, de, kCatalogue, kBank);
    benchmark::DoNotOptimize(typing::fillAhead(QString(), 0, stream));
  }
}
BENCHMARK(BM_StartMixedTestOnGerman)->Unit(benchmark::kMicrosecond);

// The first 500 texts: every passage of the difficulty, then composed and recombined ones.
void BM_First500Texts(benchmark::State& state) {
  const auto difficulty = static_cast<TextDifficulty>(state.range(0));
  qint64 seed = 1;
  for (auto _ : state) {
    typing::PassageStream stream =
        typing::createPassageStream(kCatalogue, kBank, difficulty, typing::passageRandom(++seed));
    for (int i = 0; i < 500; ++i)
      benchmark::DoNotOptimize(stream.next());
  }
  state.SetLabel(typing::textDifficultyId(difficulty).toStdString());
}
BENCHMARK(BM_First500Texts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One recombined text late in a long test, when most short mixes have been used.
void BM_NextDeepIntoRecombined(benchmark::State& state) {
  typing::PassageStream stream = typing::createPassageStream(
      kCatalogue, kBank, TextDifficulty::Hard, typing::passageRandom(5));
  for (int i = 0; i < 1000; ++i)
    stream.next();
  for (auto _ : state)
    benchmark::DoNotOptimize(stream.next());
}
BENCHMARK(BM_NextDeepIntoRecombined)->Unit(benchmark::kMicrosecond);

// An hour at a fast pace: 60,000 characters, topped up as the cursor moves.
void BM_FillAnHourLongTest(benchmark::State& state) {
  const keyboard::KeyboardLayout& us = keyboard::layoutById(QStringLiteral("us"));
  qint64 seed = 1;
  for (auto _ : state) {
    typing::PassageStream stream =
        typing::createTestStream(TextDifficulty::Mixed, ++seed, us, kCatalogue, kBank);
    QString text;
    for (qsizetype cursor = 0; cursor <= 60000 - typing::kTextAhead; cursor += 50)
      text = typing::fillAhead(text, cursor, stream);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FillAnHourLongTest)->Unit(benchmark::kMillisecond);

// The built-in tables as they stand, parsed once and then streamed.
void BM_StartMixedTestFromBuiltInTables(benchmark::State& state) {
  const keyboard::KeyboardLayout& us = keyboard::layoutById(QStringLiteral("us"));
  qint64 seed = 1;
  for (auto _ : state) {
    typing::PassageStream stream = typing::createTestStream(TextDifficulty::Mixed, ++seed, us);
    benchmark::DoNotOptimize(typing::fillAhead(QString(), 0, stream));
  }
}
BENCHMARK(BM_StartMixedTestFromBuiltInTables)->Unit(benchmark::kMicrosecond);

}  // namespace
