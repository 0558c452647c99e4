#pragma once

#include <functional>
#include <span>

#include "illustrations/glazes.h"
#include "illustrations/shape.h"

namespace tools::illustrations {

/// A shape being shaded. Its clauses add up to a level at every pixel, which picks one of the paint's shades.
class Stroke {
public:
    /// `sun` points from the shape towards the light.
    Stroke(Shape shape, Point sun) : shape_(std::move(shape)), sun_(sun) {}

    void add(Command& clause);
    void lay(Picture& canvas, std::span<const Glaze> shades) const;

private:
    /// How strongly a clause acts on a pixel, from about -1 to 1.
    using Field = std::function<double(int x, int y)>;

    struct Term {
        Field field;
        double shades = 0;
    };

    Field readLight(const std::string& name, Command& clause) const;
    Field readTexture(const std::string& name, Command& clause) const;
    /// How much of a step along (x, y) leads towards the light.
    double sunward(double x, double y) const;
    double bulge(int x, int y, int radius) const;
    double barrel(int x, int y) const;

    Shape shape_;
    Point sun_;
    std::vector<Term> terms_;
    Point drift_;
    /// How much of each band is dithered into its neighbours.
    double seam_ = 0;
    bool withinPainted_ = false;
    Colour edge_ = Clear;
};

}  // namespace tools::illustrations
