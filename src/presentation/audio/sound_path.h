/*
 * Maps a sound name to its resource: bgm/day1 becomes /res/sound/bgm/day1.ogg.
 */
#pragma once

#include "rt/jstring.h"

inline jstring soundPath(const jstring& name) {
    return u"/res/sound/" + name + u".ogg";
}
