#pragma once

#include <QList>

#include "keyboard/keyboard_layout.h"
#include "typing/passage.h"
#include "typing/passage_stream.h"

namespace keystrel::typing {

// The stream of one typing test: the built-in catalogue and bank, on a layout other than the
// default one only the texts it can type, every choice drawn from the seed.
PassageStream createTestStream(TextDifficulty difficulty, qint64 seed,
                               const keyboard::KeyboardLayout& layout);

// The same over a given catalogue and bank.
PassageStream createTestStream(TextDifficulty difficulty, qint64 seed,
                               const keyboard::KeyboardLayout& layout,
                               const QList<Passage>& catalogue, const QList<BankSentence>& bank);

}  // namespace keystrel::typing
