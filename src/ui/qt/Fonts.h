// The design's fonts as Qt's: the first face of the layer's list that this desktop has.
#pragma once

#include "ui/FontFaces.h"

#include <QFont>

namespace mirtaz::qt {

// The face chosen by ui::FaceNames, else the system's fixed or general face, at
// ui::FontPixels(points), normal weight, not italic.
QFont DesignFont(const ui::FontChoice& choice);

} // namespace mirtaz::qt
