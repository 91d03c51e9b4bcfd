// Build step: decodes the key pictures once, at build time, into a C++ source of premultiplied
// ARGB pixels, so that the program shows its keypad without loading an image plugin or decoding
// a picture before its first frame.
// Usage: mirtaz_embed_pictures OUTPUT.cpp PICTURE... (the pictures in key order: released
// pictures of keys 0..25, then pressed pictures of keys 0..25).
#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv); // where the image plugins are
    if (argc < 3) {
        std::fprintf(stderr, "usage: mirtaz_embed_pictures OUTPUT.cpp PICTURE...\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated at build time by mirtaz_embed_pictures from the key pictures.\n"
           "#include \"ui/EmbeddedPictures.h\"\n\nnamespace mirtaz::ui {\n\nnamespace {\n\n";
    const int count = argc - 2;
    for (int i = 0; i < count; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i + 2]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "mirtaz_embed_pictures: cannot read %s\n", argv[i + 2]);
            return 1;
        }
        out << "const std::uint32_t Pixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                out << ((y * image.width() + x) % 8 == 0 ? "\n    " : " ") << "0x" << std::hex
                    << line[x] << std::dec << "u,";
            }
        }
        out << "\n};\n\n";
    }
    out << "const EmbeddedPicture Pictures[] = {\n";
    for (int i = 0; i < count; ++i) {
        const QImage image(QString::fromLocal8Bit(argv[i + 2]));
        out << "    {" << image.width() << ", " << image.height() << ", Pixels" << i << "},\n";
    }
    out << "};\n\n} // namespace\n\nstd::span<const EmbeddedPicture> EmbeddedKeyPictures() {\n"
           "    return Pictures;\n}\n\n} // namespace mirtaz::ui\n";
    return out ? 0 : 1;
}
