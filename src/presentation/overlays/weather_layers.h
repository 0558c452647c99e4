#pragma once

#include <cstdint>

#include "game/world/table.h"
#include "rt/graphics.h"
#include "rt/random.h"

// What falls, drifts and rises through the view. The tables have a percentage for each hour of the week; a
// layer whose intensity is 0 is not drawn.

/// Positions are in pixels of the view, speeds in pixels a frame.
struct Particle : JObj {
    float x = 0;
    float y = 0;
    float speed = 0;  ///< Downwards; for a spark, upwards.
    float drift = 0;
    float alpha = 0;
    JObj* layer = nullptr;

    static void classInit() {}
};

/// A particle that swings from side to side.
struct Mote : Particle {
    float sway = 0;
    int32_t cell = 0;  ///< Of its picture: 1 for the slow ones, which look further off.
};

struct J_pa_e : Particle {
    int32_t floorLine = 0;  ///< Where it lands.

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using Drop = J_pa_e;

struct J_pa_h : Mote {
    int32_t floorLine = 0;

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using Flake = J_pa_h;

struct J_pa_c : Mote {
    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using Spark = J_pa_c;

struct J_pa_d : JObj {
    static inline JArr<int32_t> rainPercentByHour;

    JImage* picture = loadImage(u"lluvia.png");
    int32_t frameCounter = 0;
    float intensity = 0;
    int32_t count = 0;
    Records<Drop> drops{50};
    JRandom random = newNamedRandom("morvek.pa.d#0");

    static void classInit();
    void build(int32_t percent);
    /// Without `clipFirst` it rains wherever the caller's clip allows.
    void paintRain(JGraphics& graphics, bool clipFirst);

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using RainLayer = J_pa_d;

struct J_pa_g : JObj {
    static inline JArr<int32_t> snowPercentByHour;

    JImage* picture = loadImage(u"nieve.png");
    int32_t frameCounter = 0;
    float intensity = 0;
    int32_t count = 0;
    Records<Flake> flakes{100};
    JRandom random = newNamedRandom("morvek.pa.g#0");

    static void classInit();
    void build(int32_t percent);
    void paint(JGraphics& graphics);

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using SnowLayer = J_pa_g;

struct J_pa_f : JObj {
    static inline JArr<int32_t> fogPercentByHour;

    JImage* picture = loadImage(u"niebla.png");
    int32_t pictureWidth = picture != nullptr ? picture->width : 0;
    int32_t frameCounter = 0;
    float intensity = 0;

    static void classInit();
    void build(int32_t percent);
    void paint(JGraphics& graphics);

    bool setField(const char* key, int32_t value) override;
};
using FogLayer = J_pa_f;

struct J_pa_b : JObj {
    JImage* picture = loadImage(u"fuego.png");
    int32_t frameCounter = 0;
    int32_t count = 0;
    Records<Spark> sparks{80};
    JRandom random = newNamedRandom("morvek.pa.b#0");

    static void classInit() {}
    void build();
    void paint(JGraphics& graphics);

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using FireLayer = J_pa_b;
