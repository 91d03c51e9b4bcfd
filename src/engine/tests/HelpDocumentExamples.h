// Reads the worked examples the help document marks, so that its tests check what a reader of
// the document sees.
//
// An element with data-example="60 deg" (several notations separated by ";") holds one worked
// example. Inside it, key caps (<span class="k ...">), keyboard keys (<kbd>) and display boxes
// (<span class="d">) are read in order: the result is the first display box after the last key,
// or the last display box when there is no key; every key and display box before the result is
// pressed, a display box by typing its characters. Where the text gives keys or the result only
// in words, the element says them: data-keys replaces the keys read, data-before and data-after
// add keys around them, data-display gives the result, data-paste pastes the display boxes
// instead of typing them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirtaz::helpdoc {

struct Example {
    int Line = 0; // of the marked element
    std::string Notation;
    std::int16_t System = 0, Position = 0;
    std::string Keys; // a key script (KeyScript.h)
    std::string Display;
    std::string Problem; // why the marking cannot be read; empty when it can
};

std::vector<Example> ReadExamples(std::string_view html);

} // namespace mirtaz::helpdoc
