// The layer's twips (ui/Twips.h) as Qt's rectangles.
#pragma once

#include "ui/Twips.h"

#include <QRect>

namespace mirtaz::qt {

using ui::PixelsToTwips;
using ui::TwipsToPixels;

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace mirtaz::qt
