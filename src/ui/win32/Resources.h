// The numbers of the Windows program's resources, shared by its resource scripts and its code.
#pragma once

// The application icon in every size; the lowest number, so that Explorer shows it.
#define MIRTAZ_ICON 1

// The key pictures as bitmaps: MIRTAZ_KEY_PICTURES + 100 x the set's scale (1, 2, 3) + 50 for
// the pressed picture + the key index, 1100 to 1375. KeyPictures.cmake writes the script's
// lines by the same rule.
#define MIRTAZ_KEY_PICTURES 1000
