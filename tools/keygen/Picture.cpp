/*
 * Enlarges palette pictures by whole factors. ScaleUp repeats each source pixel as a
 * factor-by-factor block. Scale2x and Scale3x pick each output cell from the pixel's neighbours by
 * the Scale2x and Scale3x rules, reading neighbours outside the picture as 0. Every chosen cell
 * then goes through Rounded, so a rule can turn ink into ground but never adds ink or changes an
 * ink colour. SmoothEnlargement picks one of these by factor.
 */
#include "Picture.h"

namespace keygen {

Picture ScaleUp(const Picture& picture, int factor) {
    // Filled with 0, but the loops below overwrite every pixel, so the fill never shows.
    Picture scaled(picture.Width * factor, picture.Height * factor, 0);
    for (int y = 0; y < scaled.Height; ++y)
        for (int x = 0; x < scaled.Width; ++x)
            scaled.Set(x, y, picture.At(x / factor, y / factor));
    return scaled;
}

namespace {

// The pixel at (x, y), the background 0 outside the picture.
std::uint8_t Around(const Picture& picture, int x, int y) {
    // Because outside counts as ground, ink touching the picture's border has its outer corners
    // rounded as if the picture sat on more ground.
    return picture.Contains(x, y) ? picture.At(x, y) : 0;
}

// A part of ink pixel `e` that the rules would give the ground becomes ground; all else keeps e.
std::uint8_t Rounded(std::uint8_t e, std::uint8_t rule) {
    // e=1 with rule 0 gives 0 (a corner cleared); e=1 with rule 2 keeps 1; e=0 stays 0 whatever
    // the rule says.
    return e != 0 && rule == 0 ? 0 : e;
}

Picture Scale2x(const Picture& p) {
    Picture out(p.Width * 2, p.Height * 2, 0);
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            // a is above, b right, c left, d below; e itself is always inside the picture.
            const std::uint8_t a = Around(p, x, y - 1), b = Around(p, x + 1, y),
                               c = Around(p, x - 1, y), d = Around(p, x, y + 1), e = p.At(x, y);
            // Top-left cell: for ink 1 with 0 above and left and 1 right and below, c==a (0), c!=d
            // and a!=b hold, so the rule gives a=0 and Rounded clears the cell.
            out.Set(2 * x, 2 * y, Rounded(e, c == a && c != d && a != b ? a : e));
            out.Set(2 * x + 1, 2 * y, Rounded(e, a == b && a != c && b != d ? b : e));
            out.Set(2 * x, 2 * y + 1, Rounded(e, d == c && d != b && c != a ? c : e));
            out.Set(2 * x + 1, 2 * y + 1, Rounded(e, b == d && b != a && d != c ? d : e));
        }
    return out;
}

Picture Scale3x(const Picture& p) {
    Picture out(p.Width * 3, p.Height * 3, 0);
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            // a b c / d e f / g h i around the pixel e.
            const std::uint8_t a = Around(p, x - 1, y - 1), b = Around(p, x, y - 1),
                               c = Around(p, x + 1, y - 1), d = Around(p, x - 1, y), e = p.At(x, y),
                               f = Around(p, x + 1, y), g = Around(p, x - 1, y + 1),
                               h = Around(p, x, y + 1), i = Around(p, x + 1, y + 1);
            // Each flag is one Scale3x corner test: db says left equals above while right and
            // below differ, so the top-left area follows d; bf, dh and hf test the other three
            // corners the same way.
            const bool db = d == b && b != f && d != h, bf = b == f && b != d && f != h,
                       dh = d == h && d != b && h != f, hf = h == f && d != h && b != f;
            // Row-major 3x3 block; the centre cell is always e, and each edge cell changes only
            // when a neighbouring corner test holds and the far diagonal differs from e.
            const std::uint8_t cells[9] = {
                db ? d : e, (db && e != c) || (bf && e != a) ? b : e,
                bf ? f : e, (db && e != g) || (dh && e != a) ? d : e,
                e,          (bf && e != i) || (hf && e != c) ? f : e,
                dh ? d : e, (dh && e != i) || (hf && e != g) ? h : e,
                hf ? f : e,
            };
            // k%3 is the column and k/3 the row, e.g. k=5 lands at (3x+2, 3y+1), the right middle
            // cell.
            for (int k = 0; k < 9; ++k)
                out.Set(3 * x + k % 3, 3 * y + k / 3, Rounded(e, cells[k]));
        }
    return out;
}

} // namespace

Picture SmoothEnlargement(const Picture& picture, int factor) {
    // Factor 1 returns a copy; only 2 and 3 are smoothed, and every other factor goes to plain
    // ScaleUp.
    switch (factor) {
    case 1:
        return picture;
    case 2:
        return Scale2x(picture);
    case 3:
        return Scale3x(picture);
    default:
        return ScaleUp(picture, factor);
    }
}

} // namespace keygen
