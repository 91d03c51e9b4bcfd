#include "Fonts.h"

#include "Twips.h"

#include <QFontDatabase>
#include <QStringList>

namespace mirtaz::qt {

namespace {

// The first face of `faces` that this desktop has, else `fallback`. Sizes are set in pixels
// from points at 20 twips a point, so that the texts keep the proportions of the twip layout
// whatever the desktop's font scaling: 18 points is 24 pixels, and a half-width character of a
// fixed face 12 pixels (180 twips).
QFont Choose(const QStringList& faces, QFontDatabase::SystemFont fallback, double points) {
    const QStringList installed = QFontDatabase::families();
    QFont font = QFontDatabase::systemFont(fallback);
    for (const QString& face : faces) {
        if (installed.contains(face)) {
            font = QFont(face);
            break;
        }
    }
    font.setPixelSize(TwipsToPixels(points * 20));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace

QFont FixedFont(double points) {
    QFont font = Choose({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                         QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                         QStringLiteral("Noto Sans CJK JP")},
                        QFontDatabase::FixedFont, points);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont ProportionalFont(double points) {
    return Choose({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                   QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")},
                  QFontDatabase::GeneralFont, points);
}

QFont UiFont(double points) {
    return Choose({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                   QStringLiteral("Noto Sans CJK JP")},
                  QFontDatabase::GeneralFont, points);
}

} // namespace mirtaz::qt
