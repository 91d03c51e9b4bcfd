// Reading a file from its start, as the look-up of a setting does. The platform's own calls, not
// the standard streams: opening a stream sets up the standard library's locale, every facet of
// every character type, which alone would make up a third of the library that start-up touches.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace mirtaz {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const;

    // Reads the next bytes: how many (at most `size`), 0 at the end, negative on an error.
    std::ptrdiff_t Read(char* data, std::size_t size);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

} // namespace mirtaz
