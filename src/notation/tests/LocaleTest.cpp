#include "notation/NumberReader.h"
#include "notation/ValueWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace mirtaz {
namespace {

// A decimal-comma locale must not turn "1.5" into 1 or 1.5 into "1,5".
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        // The POSIX name, then the Windows names of the same locale.
        const char* set = nullptr;
        for (const char* name : {"de_DE.UTF-8", "de-DE", "German_Germany.1252"}) {
            if (set == nullptr) {
                set = std::setlocale(LC_ALL, name);
            }
        }
        ASSERT_NE(nullptr, set)
            << "the locale de_DE.UTF-8 is missing; the dependency installer provides it "
               "(Debian package locales-all)";
        ASSERT_STREQ(",", std::localeconv()->decimal_point);
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(DecimalCommaLocale, ReadsAndWritesThePoint) {
    EXPECT_EQ(1.5, NumberValue(u"1.5"));
    EXPECT_EQ(u"1.5", FixedPattern(1.5));
    EXPECT_EQ(u"0.25", GeneralDecimal(0.25));
    EXPECT_EQ(u"1.5E-07", GeneralDecimal(1.5e-7));
}

} // namespace
} // namespace mirtaz
