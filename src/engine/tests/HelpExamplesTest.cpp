// The worked examples of the help document, pressed as its tables and paragraphs say: a reader
// who follows them sees what the document shows.
#include "KeyScript.h"

#include <gtest/gtest.h>

namespace mirtaz {
namespace {

using keyscript::Keys;
using keyscript::Started;
using keyscript::ToUtf8;

constexpr std::int16_t Deg = 2, Min = 1, Sec = 0;

TEST(HelpExamples, EachShowsWhatTheDocumentSays) {
    const struct {
        std::int16_t System, Position;
        const char *Keys, *Display;
    } rows[] = {
        // 3.3: the display of results in each unit
        {60, Min, "3 0 =", "0'30'00"},
        {60, Min, ". 5 =", "0'00'30"},
        {60, Min, "1 . 5 =", "0'01'30"},
        {60, Min, "6 0 =", "1'00'00"},
        {60, Min, "0 ' 3 0 =", "0'30'00"},
        {60, Min, "0 ' 1 ' 3 0 =", "0'01'30"},
        // 4: number entry
        {60, Deg, "1 ' 3 0", "1'30"},
        {60, Deg, "1 ' 3 0 +", "1'30'00"},
        {60, Deg, "' ' 3 6", "''36"},
        {60, Deg, "' ' 3 6 =", "0'00'36"},
        {60, Deg, "0 ' 9 0 =", "1'30'00"},
        {60, Deg, "1 ' 3 0 . 5 =", "1'30'30"},
        {60, Deg, "1 . 5 =", "1'30'00"},
        {60, Sec, "0 5", "5"},
        {60, Sec, ".", "0."},
        // 5.1 to 5.5: operations
        {60, Deg, "1 ' 3 0 + 2 ' 4 5 =", "4'15'00"},
        {60, Sec, "2 + 3 * 4 =", "20"},
        {60, Deg, "1 ' 3 0 + 2 ' 4 5 + 0 ' 5 0 =", "5'05'00"},
        {60, Sec, "5 + * 3 =", "15"},
        {60, Sec, "5 * =", "25"},
        {60, Deg, "1 ' 3 0 * 3 =", "4'30'00"},
        {60, Sec, "1 ' 3 0 * 2 =", "3'00"},
        {60, Deg, "7 ' 3 0 / 3 =", "2'30'00"},
        {60, Deg, "3 ' 0 0 ' 0 0 / 1 ' 3 0 ' 0 0 =", "2'00'00"},
        {60, Deg, "3 ' 0 0 ' 0 0 / 1 ' 3 0 ' 0 0 = 10", "2"},
        {60, Deg, "1 ' 3 0 +/-", "-1'30'00"},
        {60, Sec, "5 - 3 +/- =", "8"},
        {60, Sec, "5 + 3 C 4 =", "9"},
        {60, Sec, "7 + 2 C =", "7"},
        {60, Sec, ". 3 / . 1 =", "3"},
        {60, Deg, ". 3 / . 1 =", "3'00'00"},
        // 6: the decimal view
        {60, Deg, "1 ' 3 0 ' 0 0 10", "1.5"},
        {60, Deg, "1 ' 3 0 ' 1 8 10", "1.505"},
        {60, Min, "2 ' 1 5 ' 0 0 10", "135"},
        {60, Sec, "1 ' 3 0 10", "90"},
        {60, Deg, "3 5 . 6 8 9 5 =", "35'41'22.2"},
        // 7: memory
        {60, Deg, "1 ' 1 5 ' 3 0 M+", "1'15'30"},
        {60, Deg, "1 ' 1 5 ' 3 0 M+ 0 ' 4 8 ' 4 5 M+", "0'48'45"},
        {60, Deg, "1 ' 1 5 ' 3 0 M+ 0 ' 4 8 ' 4 5 M+ RM", "2'04'15"},
        {60, Deg, "1 ' 3 0 ' 0 0 M+ min RM", "0'01'30"},
        // 9: switching base and unit
        {60, Sec, "5 + 3 b10", "8"},
        {60, Sec, "5 + 3 b60", "8"},
        {60, Deg, "1 . 5 =", "1'30'00"},
        {60, Deg, "1 . 5 = b12", "1'06'00"},
        {60, Deg, "1 . 5 = b10", "1.5"},
        {60, Deg, "1 . 5 = b12 b60", "1'30'00"},
        {60, Deg, "1 . 5 = min", "0'01'30"},
        {60, Deg, "1 . 5 = sec", "1.5"},
        {60, Deg, "1 ' 3 0 sec", "1.5"},
        // 10: worked calculations
        {60, Deg, "1 2 ' 3 0 + 4 8 ' 4 5 ' 2 0 =", "61'15'20"},
        {60, Deg, "3 5 9 ' 5 9 ' 5 9 + 0 ' 0 ' 2 =", "360'00'01"},
        {60, Deg, "1 ' 3 0 + 0 ' 4 5 =", "2'15'00"},
        {60, Sec, "1 ' 3 0 + 4 5 =", "2'15"},
        {60, Deg, "1 7 ' 2 0 - 8 ' 4 5 ' 3 0 =", "8'34'30"},
        {60, Sec, "4 5 ' 3 0 * 4 =", "3'02'00"},
        {60, Sec, "3 ' 0 2 ' 1 5 / 3 =", "1'00'45"},
        {60, Min, "2 ' 1 5 10", "135"},
        {12, Sec, "5 ' 0 8 + 7 =", "6'03"},
        {12, Sec, "5 ' 0 8 + 7 = 10", "75"},
        {12, Sec, "2 ' 0 8 + 7 =", "3'03"},
        {12, Deg, "1 . 5 =", "1'06'00"},
        {10, Sec, "1 2 . 5 * 4 =", "50"},
        {10, Sec, "1 ' 3 0 =", "130"},
        // 12.2: pasting
        {60, Sec, "5 + paste:3 * 2 =", "16"},
        {60, Deg, "paste:12°34′56.5″", "12'34'56.5"},
        {60, Deg, "paste:1時30分", "1'30'00"},
        {60, Sec, "paste:1時30分", "1'30'00"},
        {60, Deg, "paste:１：３０", "1'30'00"},
        {60, Sec, "paste:１：３０", "1'30"},
        {60, Deg, "paste:1,30,15", "1'30'15"},
        {60, Sec, "paste:-1'30", "-1'30"},
        {60, Sec, "paste:12,5", "12'05"},
        {10, Sec, "paste:１２．５", "12.5"},
        {10, Sec, "paste:1:30", "130"},
        {60, Sec, "paste:5′30″", "5'30"},
        {60, Deg, "paste:5′30″", "5'30'00"},
        {60, Deg, "paste:no-digits", "0'00'00"},
    };
    for (const auto& r : rows) {
        Calculator calc = Started(r.System, r.Position);
        Keys(calc, r.Keys);
        EXPECT_EQ(ToUtf8(calc.Display().lblDisp), r.Display)
            << "base " << r.System << " unit " << r.Position << " keys [" << r.Keys << "]";
    }
}

} // namespace
} // namespace mirtaz
