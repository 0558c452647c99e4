#include "presentation/audio/ambience.h"

#include "game/story/clock.h"
#include "game/world/fields.h"
#include "game/world/map_grid.h"
#include "presentation/audio/sound_path.h"
#include "presentation/audio/sounds.h"
#include "presentation/overlays/weather.h"

namespace {

Ambience::Loop loopFor(int32_t screenIndex, const Weather& weather) {
    if (MapGrid::isLibraryScreen(screenIndex)) return Ambience::Library;
    if (MapGrid::isCryptScreen(screenIndex)) return Ambience::Crypt;
    if (weather.rainPercent != 0) return Ambience::Rain;
    if (weather.snowPercent != 0) return Ambience::Wind;
    return Clock::isAfterDark() ? Ambience::Crickets : Ambience::Birds;
}

double volumeFor(Ambience::Loop loop, int32_t screenIndex) {
    const bool atHome =
        loop == Ambience::Library || loop == Ambience::Crypt || MapGrid::isOutdoorScreen(screenIndex);
    return atHome ? Ambience::fullVolume(loop) : Ambience::IndoorVolume;
}

}  // namespace

void J_pc_c::classInit() {
    ambientNames = {u"lluvia", u"viento", u"cripta", u"grillos", u"pajaros", u"biblioteca"};
}

void J_pc_c::updateAmbient(int32_t screenIndex, const Weather& weather) {
    if (!Sounds::soundOn) return;
    const Loop loop = loopFor(screenIndex, weather);
    if (loop != currentAmbient) {
        stopAmbient();
        stream = Music::loadCopy(soundPath(ambientNames[loop - Rain]));
        if (stream) stream->play(1);
        currentAmbient = loop;
        volume = 0.0;
    }
    // A new loop is given its volume at once; one that goes on changes it only when the place asks another.
    if (const double wanted = volumeFor(loop, screenIndex); stream && volume != wanted) {
        volume = wanted;
        stream->setVolume(volume);
    }
}

void J_pc_c::stopAmbient() {
    // Without a loop there is nothing to stop, and the one chosen is still the one chosen.
    if (!stream) return;
    stream.reset();
    currentAmbient = None;
}

JObj* J_pc_c::getField(const char* key) {
    return getByKey(key, {{"d", stream.get()}});
}

bool J_pc_c::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"b", currentAmbient}});
}
