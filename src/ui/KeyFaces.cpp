/*
 * The face of each keypad key, in key-index order: caption, colour, width and height in twips, and
 * a description with the keyboard keys bound to it. Entries run seven to a row, so the index fixes
 * where a key sits.
 */
#include "ui/KeyFaces.h"

namespace mirtaz::ui {

namespace {
constexpr std::int16_t W = 480; // key width, twips
constexpr std::int16_t H = 360; // key height
// Two key heights and the 60-twip gap between rows (2 × 360 + 60), so a tall key reaches over the
// row below it.
constexpr std::int16_t Tall = 780;
constexpr KeyColour G = KeyColour::Grey;
constexpr KeyColour D = KeyColour::Dark;
constexpr KeyColour O = KeyColour::Orange;
} // namespace

// Indices 19 (+) and 20 (=) are the tall ones; the last row holds only five keys (21 to 25), which
// leaves columns 5 and 6 free beneath them.
const std::array<KeyFace, KeyCount> KeyFaces = {{
    {u"10", G, W, H, u"10進数に変換 [INS] or [CTRL]+[ENTER]"},
    {u"CM", G, W, H, u"メモリー消去 [SHIFT]+[DEL] or [CTRL]+[L]"},
    {u"7", D, W, H, u"[7]"},
    {u"8", D, W, H, u"[8]"},
    {u"9", D, W, H, u"[9]"},
    {u"+/-", G, W, H, u"符号入替 [HOME] or [CTRL]+[+] or [CTRL]+[-] or [F9]"},
    {u"÷", G, W, H, u"除算 [/]"},
    {u"→", G, W, H, u"修正 [BS]"},
    {u"RM", G, W, H, u"メモリー呼出 [SHIFT]+[=] or [CTRL]+[R]"},
    {u"4", D, W, H, u"[4]"},
    {u"5", D, W, H, u"[5]"},
    {u"6", D, W, H, u"[6]"},
    {u"×", G, W, H, u"乗算 [*]"},
    {u"−", G, W, H, u"減算 [-]"},
    {u"C", O, W, H, u"消去 [DEL]"},
    {u"M−", G, W, H, u"メモリーから減算 [SHIFT]+[-] or [CTRL]+[M]"},
    {u"1", D, W, H, u"[1]"},
    {u"2", D, W, H, u"[2]"},
    {u"3", D, W, H, u"[3]"},
    {u"+", G, W, Tall, u"加算 [+]"},
    {u"=", G, W, Tall, u"計算/60進数に変換 [=] or [ENTER]"},
    {u"AC", O, W, H, u"リセット [ESC]"},
    {u"M+", G, W, H, u"メモリーへ加算 [SHIFT]+[+] or [CTRL]+[P]"},
    {u"0", D, W, H, u"[0]"},
    {u":", D, W, H, u"度分秒 [ , ] or [ : ] or [ ' ] or [CTRL]+[ . ] or [→]"},
    {u"•", D, W, H, u"小数点 [ . ]"},
}};

} // namespace mirtaz::ui
