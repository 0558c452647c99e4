#pragma once

#include "common/source.h"

namespace tools::illustrations {

/// The line as it reads in one frame of a scene. $1, $2... are the scene's arguments; `a|b|c` takes turns,
/// a frame each; and `4:10/8:30` is a number that glides from 10 in frame 4 to 30 in frame 8.
SourceLine worded(const SourceLine& line, const Arguments& arguments, int frame);

}  // namespace tools::illustrations
