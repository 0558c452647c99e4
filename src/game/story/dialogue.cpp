/*
 * Cuts a phrase into pages of words and voices it character by character. startPhrase splits the
 * text and resets all counters, then wrapPhrase fills panelLines and adds the page's length to
 * pageCharsLeft. On speech ticks updateDialogue calls speak, which moves through phraseText and
 * turns the page, until closePhrase ends the phrase or starts the next in the list. Both classInit
 * and init must have run before anything is said.
 */
#include "game/story/dialogue.h"

#include <algorithm>
#include <utility>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/world/fields.h"
#include "presentation/audio/sounds.h"
#include "texts/by_language.h"

namespace {

// In speech ticks.
constexpr int32_t LeastPageTime = 40;
constexpr int32_t ClosingTime = 17;
// updateDialogue lowers endDelay before testing it, so 1 closes the phrase on its next closing
// tick.
constexpr int32_t AtOnce = 1;

struct Line {
    jstring text = u"";
    bool endsPage = false;

    bool has(char16_t mark) const { return text.indexOfChar(mark) >= 0; }
};

/// Puts a page break before every change of speaker but the first.
jstring breakAtSpeakers(const jstring& text) {
    // The spaces make the break a word of its own when startPhrase splits the text. "@1 YES"
    // becomes " _ @1 YES", and the leading break is cut off again so that the first page is not
    // empty.
    const jstring pageBreak = u" _ ";
    const jstring marked = text.replace(u"@", pageBreak + u"@");
    return marked.startsWith(pageBreak) ? marked.substring(pageBreak.length()) : marked;
}

bool hasWordsLeft() {
    return Dialogue::wordIndex < Dialogue::words.length;
}

// Takes words until a mark ends the line or the next word does not fit. A speaker's marker changes
// the face and adds no text.
Line takeLine() {
    Line line;
    while (hasWordsLeft() && !line.has(u'_') && !line.has(u'*')) {
        const jstring& word = Dialogue::words[Dialogue::wordIndex];
        // With 30 characters in the line, a word of 5 still fits and one of 6 waits. An empty line
        // takes a word of any length, or wrapPhrase would never get past it.
        if (line.text.length() > 0 && line.text.length() + word.length() > Dialogue::LineLength) break;
        ++Dialogue::wordIndex;
        // Markers and breaks count too, because speechPos also walks over them in phraseText.
        Dialogue::pageCharsLeft += word.length() + 1;
        if (word.startsWith(u"@")) {
            Dialogue::speaker = Dialogue::faceNumbers[parseInt(word.substring(1))];
        } else {
            line.text = line.text + word + u" ";
        }
    }
    line.endsPage = line.has(u'_') || !hasWordsLeft();
    return line;
}

void finishSpeaking(int32_t delay) {
    Dialogue::phraseSpoken = true;
    Dialogue::endDelay = delay;
}

void showNextPage() {
    Dialogue::wrapPhrase();
    Dialogue::renderDialogPanel();
    // A short page is held longer: 25 characters leave a pause of 15 ticks, 40 or more leave none.
    Dialogue::pagePause = std::max(LeastPageTime - Dialogue::pageCharsLeft, 0);
}

void closePhrase() {
    Dialogue::phraseShowing = false;
    Game::redrawPending = true;
    if (!Dialogue::phraseListActive) return;
    // In a list of two, the index goes from 0 to 1 and starts the second phrase, then to 2, which
    // ends the list.
    Dialogue::phraseListActive = ++Dialogue::phraseListIndex < Dialogue::phraseList.length;
    if (Dialogue::phraseListActive) Dialogue::startPhrase(Dialogue::phraseList[Dialogue::phraseListIndex]);
}

/// Two letters in three sound one of the speaker's clips.
void voice(char16_t character) {
    if (character == u' ' || character == u'*' || character == u'@') return;
    if (Dialogue::random.nextIntBounded(3) == 0) return;
    Sounds::playSound(Dialogue::voiceByFace[Dialogue::speaker] +
                      Dialogue::random.nextIntBounded(Sounds::ClipsPerVoice));
}

void skipRestOfPage() {
    // If Space cut a pause short, speak has just taken one character too many and pageCharsLeft is
    // -1, so this steps speechPos back by one.
    Dialogue::speechPos += Dialogue::pageCharsLeft;
    if (Dialogue::speechPos >= Dialogue::phraseText.length()) {
        finishSpeaking(AtOnce);
    } else {
        Dialogue::pageCharsLeft = 0;
    }
}

// Voices one character and turns the page once its characters and its pause are used up. After a
// pause the first character of the next page is taken before that page is laid out, so
// pageCharsLeft starts from -1 and stays in step with speechPos.
void speak() {
    if (Dialogue::speechPos >= Dialogue::phraseText.length()) return finishSpeaking(AtOnce);
    voice(Dialogue::phraseText.charAt(Dialogue::speechPos++));
    Game::cameraDelay = 0;
    if (Dialogue::speechPos == Dialogue::phraseText.length()) finishSpeaking(ClosingTime);
    --Dialogue::pageCharsLeft;
    if (std::exchange(Dialogue::skipRequested, false)) skipRestOfPage();

    if (Dialogue::pageCharsLeft > 0 || Dialogue::pagePause > 0) return;
    if (hasWordsLeft()) {
        showNextPage();
    } else if (!Dialogue::phraseSpoken) {
        finishSpeaking(ClosingTime);
    }
}

}  // namespace

void J_j::classInit() {
    phrasesByLanguage = byLanguage([](const auto& texts) { return &texts.phrases; });
    scoreTextsByLanguage = byLanguage([](const auto& texts) { return &texts.scoreTexts; });
    // Indexed by speaker, so the order must follow the columns of the faces picture. Faces 9 and
    // 14 reuse the voices of the friar and the novice.
    voiceByFace = {Sounds::friarVoice,      Sounds::noviceVoice,    Sounds::herbalistVoice,
                   Sounds::abbotVoice,      Sounds::librarianVoice, Sounds::assistantVoice,
                   Sounds::inquisitorVoice, Sounds::blindMonkVoice, Sounds::cellarerVoice,
                   Sounds::friarVoice,      Sounds::brunoltVoice,   Sounds::villagerVoice,
                   Sounds::elderFriarVoice, Sounds::glazierVoice,   Sounds::noviceVoice};
    phraseNumbers = {};
    faceNumbers = {};
    panelLines = Texts(LinesPerPage);
    random = newNamedRandom("morvek.j#0");
    phraseShowing = phraseListActive = false;
    currentPhrase = faceCounter = mouthFrame = 0;
}

void J_j::init() {
    facesImage = loadImage(u"caras.png");
    panelBackground = loadImage(u"dialog.png");
    phrases = phrasesByLanguage[Game::languageIndex];
    scoreTexts = scoreTextsByLanguage[Game::languageIndex];
}

// The result lets a caller try again later, as Story::sayOnce does.
bool J_j::say(Phrase phrase) {
    if (phraseShowing) return false;
    forceSay(phrase);
    return true;
}

// Leaves phraseListActive alone, so a running list goes on with its next phrase after this one.
void J_j::forceSay(Phrase phrase) {
    startPhrase(phraseNumbers[phrase]);
}

// The list needs at least one phrase, as the first is started without a check.
void J_j::sayList(std::initializer_list<Phrase> list) {
    phraseList = JArr<int32_t>(static_cast<int32_t>(list.size()));
    std::ranges::transform(list, phraseList.begin(), [](Phrase phrase) { return phraseNumbers[phrase]; });
    phraseListIndex = 0;
    startPhrase(phraseList[phraseListIndex]);
    phraseListActive = true;
}

void J_j::startPhrase(int32_t number) {
    phraseText = breakAtSpeakers((*phrases)[number]);
    words = phraseText.split(u" ");
    currentPhrase = number;
    phraseShowing = true;
    phraseSpoken = skipRequested = false;
    // Must come before showNextPage, which reads wordIndex and adds to pageCharsLeft. A phrase
    // without a marker is spoken by face 0.
    speaker = speechPos = endDelay = wordIndex = pageCharsLeft = 0;
    showNextPage();
}

void J_j::wrapPhrase() {
    panelLineCount = 0;
    while (panelLineCount < LinesPerPage && hasWordsLeft()) {
        const Line line = takeLine();
        // The page before was full just where it would have been broken.
        if (panelLineCount == 0 && line.text.trim() == u"_") continue;
        panelLines[panelLineCount++] = line.text;
        if (line.endsPage) return;
    }
}

bool J_j::isSpeechTick() {
    return Game::paintCounter % 3 != 0;
}

void J_j::updateDialogue() {
    if (!phraseShowing || !isSpeechTick()) return;
    // The press is used up here only while the player lacks control of the friar; otherwise it is
    // left untouched.
    if (!Friar::playerHasControl && std::exchange(Keyboard::spacePressed, false)) {
        skipRequested = true;
        pagePause = 0;
    }

    // A finished page waits out its pause, an unfinished phrase speaks on, and a spoken one counts
    // down to closing.
    if (pageCharsLeft == 0 && pagePause > 0) {
        --pagePause;
    } else if (!phraseSpoken) {
        speak();
    } else if (--endDelay <= 0) {
        closePhrase();
    }
}

void J_j::saveState(JDataOutputStream& out) {
    ignoringExceptions([&] { writeFields(out, savedFields()); });
}

void J_j::loadState(JDataInputStream& in) {
    printingExceptions([&] {
        readFields(in, savedFields());
        // startPhrase sets the flag again. Clearing it first leaves nothing showing if the phrase
        // cannot be looked up.
        if (std::exchange(phraseShowing, false)) startPhrase(currentPhrase);
    });
}
