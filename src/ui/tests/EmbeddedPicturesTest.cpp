// The key pictures compiled into the program are, pixel for pixel, the pictures of the
// resources they were decoded from.
#include "ui/EmbeddedPictures.h"
#include "engine/Define.h"

#include <QImage>

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

TEST(EmbeddedPictures, AreThePicturesOfTheResources) {
    const auto pictures = EmbeddedKeyPictures();
    ASSERT_EQ(pictures.size(), 2u * KeyCount);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString path = QStringLiteral(":/keys/%1_%2.gif")
                                 .arg(i < KeyCount ? QStringLiteral("off") : QStringLiteral("on"))
                                 .arg(i % KeyCount, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(path.toStdString());
        const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull());
        const QImage embedded(reinterpret_cast<const uchar*>(pictures[i].Pixels), pictures[i].Width,
                              pictures[i].Height, QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(embedded, expected);
    }
}

} // namespace
} // namespace mirtaz::ui
