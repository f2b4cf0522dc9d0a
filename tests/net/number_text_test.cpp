/*
 * Fixes the text rules of the number helpers used by the network messages. FloatToText writes at
 * most 15 significant digits with a chosen decimal mark and switches to E form outside a fixed
 * range. IntToText writes plain decimals. GetField cuts a 1-based field and trims around it.
 * ParseNumber and ParseInteger each accept a strict grammar, and the round-trip test ties the
 * writer to the reader when '.' is used.
 */
#include "net/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TFloatCase {
    double Value;
    char Separator;
    const char* Text;
};

class FloatToTextTest : public testing::TestWithParam<TFloatCase> {};

TEST_P(FloatToTextTest, WritesAtMostFifteenSignificantDigits) {
    EXPECT_EQ(FloatToText(GetParam().Value, GetParam().Separator), GetParam().Text);
}

// 0.0001 stays fixed, while 0.00005 becomes 5E-5. Exponents carry no plus sign and no leading
// zeros, a comma replaces only the decimal point, and negative zero prints as "0".
INSTANTIATE_TEST_SUITE_P(
    Examples, FloatToTextTest,
    testing::Values(TFloatCase{117, '.', "117"}, TFloatCase{111.2, '.', "111.2"},
                    TFloatCase{0.0001, '.', "0.0001"}, TFloatCase{0.00005, '.', "5E-5"},
                    TFloatCase{1.5e20, '.', "1.5E20"}, TFloatCase{0, '.', "0"}, TFloatCase{-0.0, '.', "0"},
                    TFloatCase{-111.2, '.', "-111.2"}, TFloatCase{-0.00005, '.', "-5E-5"},
                    TFloatCase{111.2, ',', "111,2"}, TFloatCase{1.5e20, ',', "1,5E20"},
                    TFloatCase{0.001, '.', "0.001"}, TFloatCase{0.000123, '.', "0.000123"},
                    TFloatCase{0.0000123, '.', "1.23E-5"},
                    // e = 15 is the last fixed exponent; 10^15 has e = 16.
                    TFloatCase{123456789012345, '.', "123456789012345"}, TFloatCase{1e15, '.', "1E15"},
                    TFloatCase{100, '.', "100"}, TFloatCase{1e14, '.', "100000000000000"},
                    // Rounding to 15 digits hides the binary noise of sums.
                    TFloatCase{0.1 + 0.2, '.', "0.3"}, TFloatCase{1.0 / 3, '.', "0.333333333333333"},
                    TFloatCase{2.0 / 3 * 100, '.', "66.6666666666667"}, TFloatCase{1e-10, '.', "1E-10"},
                    TFloatCase{-1.25e-7, '.', "-1.25E-7"}, TFloatCase{345.5, '.', "345.5"}));

// The smallest int32 is written whole, sign included.
TEST(IntToTextTest, WritesDecimalWithSignAndNoGrouping) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(15), "15");
    EXPECT_EQ(IntToText(-7), "-7");
    EXPECT_EQ(IntToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToText(1234567), "1234567");
}

struct TFieldCase {
    const char* Text;
    int Index;
    const char* Field;
};

class GetFieldTest : public testing::TestWithParam<TFieldCase> {};

// Fields are numbered from 1, and an index past the last field gives an empty string. Spaces,
// tabs, newlines and control bytes such as \x01 are trimmed from both ends: on ";;x", index 3
// gives "x" and index 2 gives "".
TEST_P(GetFieldTest, CutsTheIndexedField) {
    EXPECT_EQ(GetField(GetParam().Text, GetParam().Index, ';'), GetParam().Field);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetFieldTest,
                         testing::Values(TFieldCase{"a;b;c", 1, "a"}, TFieldCase{"a;b;c", 2, "b"},
                                         TFieldCase{"a;b;c", 3, "c"}, TFieldCase{"a;b;c", 4, ""},
                                         TFieldCase{"a;b", 3, ""}, TFieldCase{"abc", 1, "abc"},
                                         TFieldCase{"abc", 2, ""}, TFieldCase{"", 1, ""},
                                         TFieldCase{"  a \t;\n b\x01 ", 1, "a"},
                                         TFieldCase{"  a \t;\n b\x01 ", 2, "b"}, TFieldCase{";;x", 3, "x"},
                                         TFieldCase{";;x", 2, ""}, TFieldCase{"a;b;c;d", 3, "c"}));

struct TNumberCase {
    const char* Text;
    bool Accepted;
    double Value;
};

class ParseNumberTest : public testing::TestWithParam<TNumberCase> {};

// Leading spaces (but not a tab), an optional sign, digits, and optionally a point followed by
// digits and an exponent are accepted. A comma, trailing space, bare point part, hex, inf or nan
// is refused. Values past the double range fail, while 1e-400 underflows to 0.
TEST_P(ParseNumberTest, AcceptsOnlyTheNumberGrammar) {
    const auto parsed = ParseNumber(GetParam().Text);
    ASSERT_EQ(parsed.has_value(), GetParam().Accepted) << GetParam().Text;
    if (parsed) {
        EXPECT_DOUBLE_EQ(*parsed, GetParam().Value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    testing::Values(TNumberCase{"117", true, 117}, TNumberCase{"111.2", true, 111.2},
                    TNumberCase{"  111.2", true, 111.2}, TNumberCase{"+5", true, 5}, TNumberCase{"-5.5", true, -5.5},
                    TNumberCase{"5E-5", true, 5e-5}, TNumberCase{"1.5e20", true, 1.5e20},
                    TNumberCase{"2E+3", true, 2000}, TNumberCase{"0", true, 0},
                    TNumberCase{"", false, 0}, TNumberCase{"   ", false, 0}, TNumberCase{"-", false, 0},
                    TNumberCase{"111,2", false, 0}, TNumberCase{"111.2 ", false, 0}, TNumberCase{"1.", false, 0},
                    TNumberCase{".5", false, 0}, TNumberCase{"1e", false, 0}, TNumberCase{"1e+", false, 0},
                    TNumberCase{"0x10", false, 0}, TNumberCase{"inf", false, 0}, TNumberCase{"nan", false, 0},
                    TNumberCase{"\t5", false, 0}, TNumberCase{"--5", false, 0}, TNumberCase{"5;6", false, 0},
                    // Beyond the range of a double: refused, no infinity.
                    TNumberCase{"1e999", false, 0}, TNumberCase{"-1e400", false, 0},
                    TNumberCase{"1e-400", true, 0}));

// Each value must come back within a relative 1e-14, the precision left by 15 digits; 0.0 must
// come back exactly, since its tolerance is zero.
TEST(ParseNumberTest, ReadsWhatFloatToTextWrites) {
    for (const double value : {111.2, -0.00005, 1.5e20, 345.0, 169.33333333333334, 0.0}) {
        const auto parsed = ParseNumber(FloatToText(value, '.'));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_NEAR(*parsed, value, std::fabs(value) * 1e-14);
    }
}

struct TIntegerCase {
    const char* Text;
    bool Accepted;
    std::int32_t Value;
};

class ParseIntegerTest : public testing::TestWithParam<TIntegerCase> {};

// Leading spaces and a sign are allowed, but anything after the digits, such as a point, an
// exponent, a space or an x, is refused. Values outside int32 fail instead of wrapping.
TEST_P(ParseIntegerTest, AcceptsSignedThirtyTwoBitDecimals) {
    const auto parsed = ParseInteger(GetParam().Text);
    ASSERT_EQ(parsed.has_value(), GetParam().Accepted) << GetParam().Text;
    if (parsed) {
        EXPECT_EQ(*parsed, GetParam().Value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTest,
    testing::Values(TIntegerCase{"5", true, 5}, TIntegerCase{"  15", true, 15}, TIntegerCase{"+3", true, 3},
                    TIntegerCase{"-3", true, -3}, TIntegerCase{"2147483647", true, 2147483647},
                    TIntegerCase{"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
                    TIntegerCase{"2147483648", false, 0}, TIntegerCase{"-2147483649", false, 0},
                    TIntegerCase{"99999999999999999999", false, 0}, TIntegerCase{"", false, 0},
                    TIntegerCase{" ", false, 0}, TIntegerCase{"+", false, 0}, TIntegerCase{"1.0", false, 0},
                    TIntegerCase{"1e3", false, 0}, TIntegerCase{"5 ", false, 0}, TIntegerCase{"0x5", false, 0}));

}  // namespace
