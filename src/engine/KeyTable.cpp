#include "engine/KeyTable.h"

namespace mirtaz {

namespace {
constexpr std::int16_t W = 480; // key width, twips
constexpr std::int16_t H = 360; // key height
constexpr std::int16_t Tall = 780;
constexpr KeyColour G = KeyColour::Grey;
constexpr KeyColour D = KeyColour::Dark;
constexpr KeyColour O = KeyColour::Orange;
} // namespace

const std::array<KeyInfo, KeyCount> KeyTable = {{
    {u"KeyToDecimal", u"10", G, W, H, u"10進数に変換 [INS] or [CTRL]+[ENTER]"},
    {u"KeyMemoryClear", u"CM", G, W, H, u"メモリー消去 [SHIFT]+[DEL] or [CTRL]+[L]"},
    {u"Key7", u"7", D, W, H, u"[7]"},
    {u"Key8", u"8", D, W, H, u"[8]"},
    {u"Key9", u"9", D, W, H, u"[9]"},
    {u"KeySign", u"+/-", G, W, H, u"符号入替 [HOME] or [CTRL]+[+] or [CTRL]+[-] or [F9]"},
    {u"KeyDivide", u"÷", G, W, H, u"除算 [/]"},
    {u"KeyBackspace", u"→", G, W, H, u"修正 [BS]"},
    {u"KeyMemoryRecall", u"RM", G, W, H, u"メモリー呼出 [SHIFT]+[=] or [CTRL]+[R]"},
    {u"Key4", u"4", D, W, H, u"[4]"},
    {u"Key5", u"5", D, W, H, u"[5]"},
    {u"Key6", u"6", D, W, H, u"[6]"},
    {u"KeyMultiply", u"×", G, W, H, u"乗算 [*]"},
    {u"KeySubtract", u"−", G, W, H, u"減算 [-]"},
    {u"KeyClear", u"C", O, W, H, u"消去 [DEL]"},
    {u"KeyMemorySubtract", u"M−", G, W, H, u"メモリーから減算 [SHIFT]+[-] or [CTRL]+[M]"},
    {u"Key1", u"1", D, W, H, u"[1]"},
    {u"Key2", u"2", D, W, H, u"[2]"},
    {u"Key3", u"3", D, W, H, u"[3]"},
    {u"KeyAdd", u"+", G, W, Tall, u"加算 [+]"},
    {u"KeyEquals", u"=", G, W, Tall, u"計算/60進数に変換 [=] or [ENTER]"},
    {u"KeyReset", u"AC", O, W, H, u"リセット [ESC]"},
    {u"KeyMemoryAdd", u"M+", G, W, H, u"メモリーへ加算 [SHIFT]+[+] or [CTRL]+[P]"},
    {u"Key0", u"0", D, W, H, u"[0]"},
    {u"KeySeparator", u":", D, W, H, u"度分秒 [ , ] or [ : ] or [ ' ] or [CTRL]+[ . ] or [→]"},
    {u"KeyPoint", u"•", D, W, H, u"小数点 [ . ]"},
}};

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
