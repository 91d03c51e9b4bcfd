/*
 * Builds a QFont for a design font choice: the first listed face installed on this desktop, else
 * the system fixed or general font, sized in pixels.
 */
#include "Fonts.h"

#include "QtText.h"

#include <QFontDatabase>
#include <QStringList>

namespace mirtaz::qt {

QFont DesignFont(const ui::FontChoice& choice) {
    const bool fixed = choice.Face == ui::FontFace::Fixed;
    const QStringList installed = QFontDatabase::families();
    QFont font =
        QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    for (const std::u16string_view face : ui::FaceNames(choice.Face)) {
        if (installed.contains(ToQString(face))) {
            font = QFont(ToQString(face));
            break;
        }
    }
    // Set after the face is chosen, so the system fallback gets the same pixel size and style.
    font.setPixelSize(ui::FontPixels(choice.Points));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    if (fixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

} // namespace mirtaz::qt
