// The program's string library, gathered in one header. Each area has its own header:
// core texts, paths, bit-string codecs, Japanese mail text, patterns and mail addresses.
#pragma once

#include "text/BitCodecs.h"
#include "text/CoreText.h"
#include "text/MailText.h"
#include "text/NarrowText.h"
#include "text/Paths.h"
#include "text/Patterns.h"
