#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quenlor {

// Places and sizes of the forms are given in twips: 15 twips are one device-independent pixel.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

// A control's box on a form, in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QRect toPixels(const TwipsRect& place) {
    return {twips(place.left), twips(place.top), twips(place.width), twips(place.height)};
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return toPixels({left, top, width, height});
}

inline QSize twipsSize(int width, int height) {
    return {twips(width), twips(height)};
}

inline QPoint twipsPoint(int x, int y) {
    return {twips(x), twips(y)};
}

} // namespace quenlor
