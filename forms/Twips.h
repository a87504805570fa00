#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quenlor {

// Places and sizes of the forms are given in twips, and only these types carry them; Qt's
// points, sizes and rectangles carry pixels. toPixels is the one way from one to the other.
struct TwipsPoint {
    int x;
    int y;
};

struct TwipsSize {
    int width;
    int height;
};

// A control's box on a form.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

namespace twipsDetail {

// 15 twips are one device-independent pixel; a part of a pixel is rounded to the nearest.
constexpr int twipsPerPixel = 15;
constexpr int pixels(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace twipsDetail

constexpr QPoint toPixels(TwipsPoint point) {
    return {twipsDetail::pixels(point.x), twipsDetail::pixels(point.y)};
}

constexpr QSize toPixels(TwipsSize size) {
    return {twipsDetail::pixels(size.width), twipsDetail::pixels(size.height)};
}

constexpr QRect toPixels(const TwipsRect& place) {
    return {twipsDetail::pixels(place.left), twipsDetail::pixels(place.top),
            twipsDetail::pixels(place.width), twipsDetail::pixels(place.height)};
}

} // namespace quenlor
