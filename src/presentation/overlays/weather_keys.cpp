// The fields of the weather, its layers and their particles, by key.

#include "game/world/fields.h"
#include "presentation/overlays/weather.h"

// A letter has a meaning only within its own type: "d" is the fog here, the drops in the rain, the
// count in the snow and the picture's width in the fog.
JObj* J_pa_a::getField(const char* key) {
    return getByKey(key, {{"a", &rain}, {"d", &fog}, {"e", &snow}, {"f", &fire}});
}

bool J_pa_a::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"b", rainPercent}, {"c", snowPercent}});
}

JObj* J_pa_d::getField(const char* key) {
    return getByKey(key, {{"d", &drops}});
}

// `count` is the loop bound of `paintRain`, so it belongs within 0 and the 50 drops.
bool J_pa_d::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"b", count}, {"g", frameCounter}});
}

// Null until `build` has reached this drop, since only that sets `layer`.
JObj* J_pa_e::getField(const char* key) {
    return getByKey(key, {{"g", layer}});
}

bool J_pa_e::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"f", floorLine}});
}

JObj* J_pa_g::getField(const char* key) {
    return getByKey(key, {{"f", &flakes}});
}

bool J_pa_g::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"c", frameCounter}, {"d", count}});
}

JObj* J_pa_h::getField(const char* key) {
    return getByKey(key, {{"i", layer}});
}

// For a flake "g" is the landing line; for a spark, which has none, it is the cell.
bool J_pa_h::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"g", floorLine}, {"h", cell}});
}

// A `pictureWidth` of 0 keeps the fog from being painted.
bool J_pa_f::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"c", frameCounter}, {"d", pictureWidth}});
}

JObj* J_pa_b::getField(const char* key) {
    return getByKey(key, {{"e", &sparks}});
}

bool J_pa_b::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"b", frameCounter}, {"c", count}});
}

JObj* J_pa_c::getField(const char* key) {
    return getByKey(key, {{"h", layer}});
}

bool J_pa_c::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"g", cell}});
}
