// The three Japanese faces of the design, with substitutes where they are missing.
#pragma once

#include <QFont>

namespace mirtaz::qt {

// "ＭＳ ゴシック", fixed pitch; else IPAGothic, Noto Sans CJK JP, the system's monospace.
QFont FixedFont(double points);
// "ＭＳ Ｐゴシック", proportional; else IPAPGothic, Noto Sans CJK JP, the system's sans.
QFont ProportionalFont(double points);
// "MS UI Gothic"; else IPAPGothic, Noto Sans CJK JP, the system's sans.
QFont UiFont(double points);

} // namespace mirtaz::qt
