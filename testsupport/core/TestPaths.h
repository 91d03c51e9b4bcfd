// Files a suite reads or runs, named in its environment where ctest declares it: a compiled test
// then holds no path of one checkout, so its object is the same in every clone.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mirtaz::testing {

// Throws (a failure of the test that asks) when the suite runs without the variable.
inline std::filesystem::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(std::string(name) + " is not set: run the suite through ctest");
    }
    return value;
}

} // namespace mirtaz::testing
