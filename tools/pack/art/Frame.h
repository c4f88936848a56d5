#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pack {

/// A place on a sheet, where y points down.
struct Point {
    double x = 0;
    double y = 0;
};

/// A rectangle of a sheet, a whole number of points in size.
struct Frame {
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;

    static Frame covering(double x, double y, double width, double height) {
        return {x, y, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
    }

    bool empty() const { return width <= 0 || height <= 0; }
    std::string text() const { return fmt::format("{} {} {} {}", x, y, width, height); }

    /// The point that lies the given shares across and down.
    Point at(double u, double v) const { return {x + u * width, y + v * height}; }

    Frame grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    Frame joined(const Frame& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return covering(left, top, std::max(x + width, other.x + other.width) - left,
                        std::max(y + height, other.y + other.height) - top);
    }

    auto operator<=>(const Frame&) const = default;
};

} // namespace pack
