#pragma once
#include "geometry/View.h"

#include <QColor>

// Our colours are 0xRRGGBB; alpha 255 is opaque.
inline QColor ToQColor(Rgb rgb, int alpha = 255) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}
