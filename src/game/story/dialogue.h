#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/story/font.h"
#include "game/story/phrases.h"
#include "game/world/table.h"
#include "rt/array.h"
#include "rt/jstring.h"
#include "rt/streams.h"

/// Shows a phrase in the panel, page by page, and speaks it.
struct J_j : JObj, BitmapFont {
    static inline bool phraseShowing = false;
    static inline bool phraseListActive = false;
    static inline int32_t currentPhrase = 0;
    static inline Numbering<Phrase, PhraseCount> phraseNumbers;
    static inline JArr<jstring>* scoreTexts = nullptr;

    static void classInit();
    static void init();

    /// False, and nothing is said, while another phrase shows.
    static bool say(Phrase phrase);
    /// Cuts off whatever shows.
    static void forceSay(Phrase phrase);
    /// Cuts off whatever shows and says the phrases one after the other.
    static void sayList(std::initializer_list<Phrase> list);

    /// Speech rests on one game step in three; this tells whether the present step is not that one.
    static bool isSpeechTick();
    static void updateDialogue();
    static void drawFacePanel();

    static void saveState(JDataOutputStream& out);
    static void loadState(JDataInputStream& in);
};
using Dialogue = J_j;
