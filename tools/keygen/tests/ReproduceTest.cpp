// The committed resources are exactly what the generator draws.
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Paths are made relative to root so the generated and committed trees compare by name wherever
// each one sits.
std::set<fs::path> FilesUnder(const fs::path& root) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), root));
    return files;
}

TEST(Generator, ReproducesTheCommittedResourcesByteForByte) {
    const mirtaz::testing::TempFolder output;
    // Both paths are quoted so spaces in them survive the shell; the generator gets the temporary
    // folder as its only argument.
    const std::string command = std::string("\"") +
                                mirtaz::testing::PathFromEnvironment("MIRTAZ_KEYGEN").string() +
                                "\" \"" + output.Path().string() + "\"";
    // A non-zero exit stops the test before it compares an incomplete output folder.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path committed = mirtaz::testing::PathFromEnvironment("MIRTAZ_RESOURCES_DIR");
    const auto expected = FilesUnder(committed);
    const auto generated = FilesUnder(output.Path());
    EXPECT_EQ(generated, expected) << "the generator's files and the committed ones differ";
    // Contents are compared only for files found in both sets, since missing or extra files are
    // already reported by the set comparison above.
    for (const fs::path& file : expected)
        if (generated.count(file)) {
            EXPECT_TRUE(mirtaz::testing::ReadBytes(committed / file) ==
                        mirtaz::testing::ReadBytes(output.Path() / file))
                << file.string() << " differs; rebuild the target keygen_resources";
        }
}

} // namespace
