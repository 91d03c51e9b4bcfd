#include "KeyPictures.h"

#include "Twips.h"
#include "ui/KeyFaces.h"

#include <QImage>

#include <cmath>

namespace mirtaz::qt {

namespace {

constexpr int LargestScale = 3;

QString PicturePath(std::int16_t index, bool pressed, int scale) {
    const QString name = QStringLiteral(":/keys/%1_%2")
                             .arg(pressed ? QStringLiteral("on") : QStringLiteral("off"))
                             .arg(index, 2, 10, QLatin1Char('0'));
    return scale == 1 ? name + QStringLiteral(".png")
                      : name + QStringLiteral("@%1x.png").arg(scale);
}

} // namespace

int KeyPictureScale(qreal ratio) {
    // A hair's tolerance: 2 reported as 2.0000001 still takes the 2x set as it is.
    const int scale = static_cast<int>(std::ceil(ratio - 1e-6));
    return scale < 1 ? 1 : (scale > LargestScale ? LargestScale : scale);
}

QPixmap KeyPicturePixmap(std::int16_t index, bool pressed, qreal ratio) {
    const ui::KeyFace& key = ui::FaceOf(index);
    const int scale = KeyPictureScale(ratio);
    QImage image(PicturePath(index, pressed, scale));
    const QSize device(qRound(TwipsToPixels(key.WidthTwips) * ratio),
                       qRound(TwipsToPixels(key.HeightTwips) * ratio));
    if (!image.isNull() && image.size() != device) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace mirtaz::qt
