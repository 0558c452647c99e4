#pragma once

#include "world/plan/landmarks.h"

namespace world {

/// mapa/alturas.bin: a block of heights for each variant of each screen number.
std::vector<uint8_t> heightsFile(const std::vector<Area>& areas);

/// mapa/salidas.bin: a byte for each screen, with a bit for each closed side and each flight.
std::vector<uint8_t> exitsFile(const Landmarks& landmarks);

}  // namespace world
