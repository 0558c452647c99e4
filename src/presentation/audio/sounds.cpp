/*
 * Numbers, loads and plays the short sounds: effects first, then three takes for each speaker.
 * classInit walks the two tables to give out ids and fill clipNames, and loadClips needs those
 * names to fetch the files. A request to play passes canBeHeard in tryPlaySound and then
 * playSoundEffect, which picks the volume by whether the id lies below friarVoice.
 */
#include "presentation/audio/sounds.h"

#include <iterator>

#include "presentation/audio/sound_path.h"

namespace {

// An empty entry still uses up an id. One with an id but no name, such as pickupClip, can be
// requested and stays silent.
struct Effect {
    int8_t* id = nullptr;
    const char16_t* name = nullptr;
    double volume = 0;
};

/// In the order of their ids.
constexpr Effect Effects[] = {
    {},
    {&Sounds::footstepClipA, u"paso1", 0.5},
    {&Sounds::footstepClipB, u"paso2", 0.5},
    {&Sounds::pickupClip},
    {},
    {&Sounds::scriptoriumNoiseClip, u"ruido1", 1.0},
    {&Sounds::kitchenNoiseClip, u"ruido2", 1.0},
    {&Sounds::triangleClip, u"triangulo", 1.0},
    {&Sounds::bellsClip, u"campanas", 1.0},
    {&Sounds::pageClip, u"pagina", 0.5},
    {&Sounds::penClip, u"pluma", 0.2},
    {&Sounds::churchDoorOpensClip, u"puerta_a", 0.3},
    {&Sounds::churchDoorClosesClip, u"puerta_c", 0.3},
    {&Sounds::doorOpensClip, u"puerta_a2", 1.0},
    {&Sounds::doorClosesClip, u"puerta_c2", 1.0},
    {&Sounds::libraryDoorOpensClip, u"puerta_a3", 1.0},
    {&Sounds::libraryDoorClosesClip, u"puerta_c3", 1.0},
    {&Sounds::altarOpensClip, u"arrastrar1", 0.5},
    {&Sounds::altarClosesClip, u"arrastrar2", 0.5},
    {&Sounds::gateClip, u"porton", 1.0},
    {&Sounds::knockClip, u"llamar", 1.0},
};
// The 21 effects have ids 0 to 20, so the voices start at 21.
constexpr int32_t EffectCount = std::size(Effects);

struct Speaker {
    int8_t& firstId;
    const char16_t* name;
};

/// Their clips follow the effects, in this order.
constexpr Speaker Speakers[] = {
    {Sounds::friarVoice, u"ostrevan"},     {Sounds::noviceVoice, u"pelko"},
    {Sounds::abbotVoice, u"abad"},         {Sounds::elderFriarVoice, u"fastrane"},
    {Sounds::brunoltVoice, u"brunolt"},    {Sounds::herbalistVoice, u"maltrese"},
    {Sounds::blindMonkVoice, u"ulbrand"},  {Sounds::assistantVoice, u"corvellin"},
    {Sounds::cellarerVoice, u"aldumer"},   {Sounds::inquisitorVoice, u"revalto"},
    {Sounds::girlVoice, u"chica"},         {Sounds::glazierVoice, u"dorimel"},
    {Sounds::librarianVoice, u"dunstavo"},
};
constexpr const char16_t* Takes[Sounds::ClipsPerVoice] = {u"", u"2", u"3"};
// 21 effects and 13 speakers with 3 takes make 60 clips, well within the int8_t that holds an id.
constexpr int32_t ClipCount = EffectCount + std::size(Speakers) * Sounds::ClipsPerVoice;

bool canBeHeard(int32_t clip) {
    // The test for a positive id comes before the lookup, so NoClip (-1) never indexes the table.
    return Sounds::soundOn && clip > 0 && !Sounds::clipNames[clip].isNull();
}

}  // namespace

void J_pc_b::classInit() {
    clipNames = JArr<jstring>(ClipCount);
    clipVolumes = JArr<double>(EffectCount);
    int8_t id = 0;
    for (const Effect& effect : Effects) {
        if (effect.id != nullptr) *effect.id = id;
        if (effect.name != nullptr) clipNames[id] = effect.name;
        // Every effect advances the id, named or not, which keeps ids equal to positions in
        // Effects.
        clipVolumes[id++] = effect.volume;
    }
    for (const Speaker& speaker : Speakers) {
        speaker.firstId = id;
        // The abbot is third, so his ids are 21 + 2 * 3 = 27 to 29, with the names voces/vozabad,
        // voces/vozabad2 and voces/vozabad3.
        for (const char16_t* take : Takes) clipNames[id++] = jstring(u"voces/voz") + speaker.name + take;
    }
    // Villagers share the librarian's three clips; this has to wait until the loop has set
    // librarianVoice.
    villagerVoice = librarianVoice;
}

void J_pc_b::initAudio() {
    voicesOn = musicOn = soundOn = true;
    audioMode = VoicesAndEffects;
    ::initAudio();
}

// Ids without a name keep a null clip, which playSoundEffect and stopSound check for.
void J_pc_b::loadClips() {
    clips = JArr<std::unique_ptr<Clip>>(clipNames.length);
    for (int32_t id = 0; id < clips.length; ++id) {
        if (!clipNames[id].isNull()) clips[id] = Sound::load(soundPath(clipNames[id]));
    }
}

void J_pc_b::tryPlaySound(int32_t clip) {
    printingExceptions([clip] {
        if (canBeHeard(clip)) playSoundEffect(clip);
    });
}

// Does not look at soundOn or the range of the id; tryPlaySound does the first through canBeHeard.
// Voices also need voicesOn.
void J_pc_b::playSoundEffect(int32_t clip) {
    if (!clips[clip]) return;
    // The friar must stay first in Speakers: his first id marks the end of the effects, and
    // clipVolumes has no entries from there on.
    if (clip < friarVoice) {
        clips[clip]->play(clipVolumes[clip]);
    } else if (voicesOn) {
        clips[clip]->play(voiceVolume);
    }
}

void J_pc_b::stopSound(int32_t clip) {
    printingExceptions([clip] {
        if (canBeHeard(clip) && clips[clip]) clips[clip]->stop();
    });
}
