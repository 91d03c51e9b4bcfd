/*
 * Loads a key's picture from the resource set picked for the screen's pixel ratio, rescales it
 * when it differs from the key's device-pixel size, and tags the pixmap with that ratio.
 */
#include "KeyPictures.h"

#include "ui/KeypadLayout.h"

#include <QImage>

namespace mirtaz::qt {

QPixmap KeyPicturePixmap(std::int16_t index, bool pressed, qreal ratio) {
    const int scale = ui::KeyPictureScale(ratio);
    QImage image(QStringLiteral(":/keys/") +
                 QString::fromStdString(ui::KeyPictureFile(index, pressed, scale)));
    const ui::PixelSize size = ui::KeyPictureSize(index, ratio);
    const QSize device(size.Width, size.Height);
    // A missing picture stays a null image and yields a null pixmap.
    if (!image.isNull() && image.size() != device) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace mirtaz::qt
