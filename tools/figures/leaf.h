#pragma once

#include "common/picture.h"

namespace figures {

/// Stands a door's flat face in the isometric view, running down to the right and `thickness` pixels deep.
/// Its top takes a lighter shade of the face's edge, and its end a darker one.
tools::Picture standLeaf(const tools::Picture& face, int thickness, const tools::Palette& palette);

}  // namespace figures
