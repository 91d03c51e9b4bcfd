// The layer's UTF-16 texts and twips as Qt's strings and rectangles: the one place the Qt shell
// converts them.
#pragma once

#include "ui/Twips.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace mirtaz::qt {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string_view ToU16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QRect ToQRect(const ui::TwipsRect& twips) {
    const ui::PixelRect pixels = ui::ToPixels(twips);
    return {pixels.Left, pixels.Top, pixels.Width, pixels.Height};
}

inline QPoint ToQPoint(const ui::TwipsPoint& twips) {
    return {ui::TwipsToPixels(twips.Left), ui::TwipsToPixels(twips.Top)};
}

} // namespace mirtaz::qt
