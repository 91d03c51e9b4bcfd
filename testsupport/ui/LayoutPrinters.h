// Positions and sizes as GoogleTest prints them in a failure: "120,540 480x360".
#pragma once

#include "ui/Twips.h"

#include <ostream>

namespace mirtaz::ui {

// GoogleTest finds these PrintTo overloads by argument-dependent lookup in mirtaz::ui, so failure
// messages show readable values.
inline void PrintTo(const TwipsRect& r, std::ostream* out) {
    *out << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height;
}
inline void PrintTo(const TwipsPoint& p, std::ostream* out) {
    *out << p.Left << "," << p.Top;
}
inline void PrintTo(const TwipsSize& s, std::ostream* out) {
    *out << s.Width << "x" << s.Height;
}
// Pixel values end with " px", so they cannot be mistaken for twips in the same message. Pixel
// points print X,Y, while twips points print Left,Top.
inline void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height << " px";
}
inline void PrintTo(const PixelPoint& p, std::ostream* out) {
    *out << p.X << "," << p.Y << " px";
}
inline void PrintTo(const PixelSize& s, std::ostream* out) {
    *out << s.Width << "x" << s.Height << " px";
}

} // namespace mirtaz::ui
