#pragma once

#include "common/picture.h"

namespace tools::figures {

/// Stands a door's flat face in the isometric view, running down to the right and `thickness` pixels deep.
/// Its top takes a lighter shade of the face's edge, and its end a darker one.
Picture standLeaf(const Picture& face, int thickness, const Palette& palette);

}  // namespace tools::figures
