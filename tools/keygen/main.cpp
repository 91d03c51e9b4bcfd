// mirtaz_keygen <resources-folder> [--sheet <png> [--scale <n>]]
// Draws the key pictures and the application icon into the resources folder, and optionally a
// preview sheet of them.
#include "ContactSheet.h"
#include "Resources.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    // Exit status 2 means bad usage, and 1 below means the generation failed.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resources-folder> [--sheet <png> [--scale <n>]]\n",
                     argv[0]);
        return 2;
    }
    try {
        // The resources are written before the options are read, so a bad --scale value still
        // leaves them written.
        keygen::WriteResources(argv[1]);
        std::string sheet;
        int scale = 4;
        // Options are read in pairs: a trailing option without a value is ignored, and an unknown
        // option is skipped with its value. std::stoi throws on a non-number, and that is reported
        // below.
        for (int i = 2; i + 1 < argc; i += 2) {
            const std::string_view option = argv[i];
            if (option == "--sheet")
                sheet = argv[i + 1];
            else if (option == "--scale")
                scale = std::stoi(argv[i + 1]);
        }
        if (!sheet.empty()) {
            // The default scale is 4, and values below 1 are raised to 1.
            const keygen::Bytes png = keygen::EncodeContactSheet(scale < 1 ? 1 : scale);
            std::ofstream out(sheet, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(png.data()),
                      static_cast<std::streamsize>(png.size()));
            if (!out)
                throw std::runtime_error("cannot write " + sheet);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirtaz_keygen: %s\n", error.what());
        return 1;
    }
    return 0;
}
