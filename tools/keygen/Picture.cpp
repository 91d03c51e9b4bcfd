#include "Picture.h"

namespace keygen {

Picture ScaleUp(const Picture& picture, int factor) {
    Picture scaled(picture.Width * factor, picture.Height * factor, 0);
    for (int y = 0; y < scaled.Height; ++y)
        for (int x = 0; x < scaled.Width; ++x)
            scaled.Set(x, y, picture.At(x / factor, y / factor));
    return scaled;
}

} // namespace keygen
