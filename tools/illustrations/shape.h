#pragma once

#include <string>

#include "pages/command.h"

namespace tools::illustrations {

using pages::Box;
using pages::Command;
using pages::Point;

/// The pixels that one stroke of the brush covers.
struct Shape {
    Point corner;
    Picture mask;

    bool covers(int x, int y) const { return mask.at(x - corner.x, y - corner.y) != Clear; }
    Box bounds() const { return {corner.x, corner.y, mask.width(), mask.height()}; }
};

bool isShape(const std::string& kind);
/// The shape of that kind which the rest of the command describes.
Shape readShape(const std::string& kind, Command& command, const Picture& canvas);

/// The shape with its edge pushed up to `reach` pixels in and out, in bumps about `size` apart.
Shape roughened(const Shape& shape, int size, int reach);

}  // namespace tools::illustrations
