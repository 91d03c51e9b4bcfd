/*
 * Names every key in one fixed table and sorts key indices into nested classes for dispatch and
 * entry: character keys, entry keys (characters plus backspace), commit keys (entry keys plus
 * clear and reset), and the five operator keys.
 */
#include "engine/KeyTable.h"

namespace mirtaz {

const std::array<KeyInfo, KeyCount> KeyTable = {{
    {u"KeyToDecimal"},
    {u"KeyMemoryClear"},
    {u"Key7"},
    {u"Key8"},
    {u"Key9"},
    {u"KeySign"},
    {u"KeyDivide"},
    {u"KeyBackspace"},
    {u"KeyMemoryRecall"},
    {u"Key4"},
    {u"Key5"},
    {u"Key6"},
    {u"KeyMultiply"},
    {u"KeySubtract"},
    {u"KeyClear"},
    {u"KeyMemorySubtract"},
    {u"Key1"},
    {u"Key2"},
    {u"Key3"},
    {u"KeyAdd"},
    {u"KeyEquals"},
    {u"KeyReset"},
    {u"KeyMemoryAdd"},
    {u"Key0"},
    {u"KeySeparator"},
    {u"KeyPoint"},
}};

// Key indices are 1-based into KeypadMap; a key is a character key when its slot holds something
// other than a space, and indices outside the map never are.
bool IsCharKey(std::int16_t key) {
    return key >= 1 && key <= static_cast<std::int16_t>(KeypadMap.size()) &&
           KeypadMap[static_cast<std::size_t>(key - 1)] != u' ';
}

bool IsEntryKey(std::int16_t key) {
    return IsCharKey(key) || key == KeyBackspace;
}

bool IsCommitKey(std::int16_t key) {
    return IsEntryKey(key) || key == KeyClear || key == KeyReset;
}

bool IsOperatorKey(std::int16_t key) {
    return key == KeyDivide || key == KeyMultiply || key == KeySubtract || key == KeyAdd ||
           key == KeyEquals;
}

} // namespace mirtaz
