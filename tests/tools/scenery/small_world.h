/*
 * Turns a piece of world text into a model by way of a scratch folder, with the real palette.
 */
#pragma once

#include "support/scratch_folder.h"
#include "world/scenery/tile_sheet.h"

inline const tools::Palette& palette() {
    static const tools::Palette colours(MORVEK_SOURCE_DIR "/content/art/palette.txt");
    return colours;
}

/// A model of one file, test.world.
struct SmallWorld {
    explicit SmallWorld(const std::string& text) : model(written(text), palette()) {}

    // `name` must belong to one of allViews(), since the search result is dereferenced directly.
    world::Screen screen(const std::string& name) const {
        const std::vector<world::View> views = world::allViews();
        return {model, *std::ranges::find(views, name, &world::View::name)};
    }

    std::string written(const std::string& text) const {
        folder.write("test.world", text);
        return folder.path();
    }

    // Must stay before `model`, whose initialiser writes into this folder.
    ScratchFolder folder;
    world::Model model;
};
