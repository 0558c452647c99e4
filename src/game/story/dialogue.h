#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <tuple>

#include "game/story/font.h"
#include "game/story/phrases.h"
#include "game/world/table.h"
#include "rt/array.h"
#include "rt/jstring.h"
#include "rt/random.h"
#include "rt/streams.h"

/// Shows a phrase in the panel, page by page, and speaks it: one character on each speech tick.
///
/// In a phrase, "@3 " hands the word to face 3 on a new page, '_' ends the page and '*' ends the line.
struct J_j : JObj, BitmapFont {
    using Texts = JArr<jstring>;

    static constexpr int32_t LineLength = 35;
    static constexpr int32_t LinesPerPage = 2;
    static constexpr int32_t FaceCount = 15;

    // The texts of all languages, and of the one in use.
    static inline JArr<Texts*> phrasesByLanguage;
    static inline JArr<Texts*> scoreTextsByLanguage;
    static inline Texts* phrases = nullptr;
    static inline Texts* scoreTexts = nullptr;
    static inline Numbering<Phrase, PhraseCount> phraseNumbers;
    /// By the number in a speaker's marker.
    static inline Numbering<int32_t, FaceCount, int8_t> faceNumbers;

    // The phrase.
    static inline bool phraseShowing = false;
    static inline int32_t currentPhrase = 0;
    static inline jstring phraseText;
    static inline Texts words;
    static inline int32_t wordIndex = 0;  ///< The first word of the next page.

    // The page.
    static inline Texts panelLines;
    static inline int32_t panelLineCount = 0;
    static inline int32_t speaker = 0;  ///< A column of the faces, not a character's id.

    // The speech.
    static inline int32_t speechPos = 0;
    static inline int32_t pageCharsLeft = 0;
    static inline int32_t pagePause = 0;  ///< Ticks for which the page stays once it is spoken.
    static inline bool phraseSpoken = false;
    static inline int32_t endDelay = 0;  ///< Ticks for which the last page stays.
    static inline bool skipRequested = false;
    static inline Bytes voiceByFace;
    static inline JRandom random{0};

    // A list of phrases.
    static inline JArr<int32_t> phraseList;
    static inline int32_t phraseListIndex = 0;
    static inline bool phraseListActive = false;

    // The panel.
    static inline JImage* facesImage = nullptr;
    static inline JImage* panelBackground = nullptr;
    static inline std::unique_ptr<JImage> panelImage;
    static inline int32_t faceCounter = 0;
    static inline int32_t mouthFrame = 0;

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

    static void startPhrase(int32_t number);
    /// Fills the next page with words.
    static void wrapPhrase();
    static void renderDialogPanel();

    static auto savedFields() { return std::tie(phraseShowing, currentPhrase); }
    static void saveState(JDataOutputStream& out);
    /// A phrase that was showing starts again from its first page.
    static void loadState(JDataInputStream& in);
};
using Dialogue = J_j;
