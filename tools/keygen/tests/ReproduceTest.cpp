// The committed resources are exactly what the generator draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::set<fs::path> FilesUnder(const fs::path& root) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), root));
    return files;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TemporaryFolder {
    fs::path Path;
    TemporaryFolder() {
        std::random_device random;
        Path = fs::temp_directory_path() / ("mirtaz-keygen-" + std::to_string(random()));
        fs::create_directories(Path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
};

TEST(Generator, ReproducesTheCommittedResourcesByteForByte) {
    const TemporaryFolder output;
    const std::string command =
        std::string("\"") + MIRTAZ_KEYGEN_PATH + "\" \"" + output.Path.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path committed(MIRTAZ_RESOURCES_DIR);
    const auto expected = FilesUnder(committed);
    const auto generated = FilesUnder(output.Path);
    EXPECT_EQ(generated, expected) << "the generator's files and the committed ones differ";
    for (const fs::path& file : expected)
        if (generated.count(file)) {
            EXPECT_TRUE(ReadAll(committed / file) == ReadAll(output.Path / file))
                << file.string() << " differs; rebuild the target keygen_resources";
        }
}

} // namespace
