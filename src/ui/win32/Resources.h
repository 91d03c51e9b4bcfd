// The numbers of the Windows program's resources, shared by its resource script and its code.
#pragma once

// The application icon in every size; the lowest number, so that Explorer shows it.
#define MIRTAZ_ICON 1
