/*
 * Tests the text helpers: UTF-8 decoding with U+FFFD for broken input, upper-casing that touches
 * only A to Z, case-insensitive comparison, and FormatText substitution.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

TEST(Text, DecodesUtf8AndCountsBrokenBytesAsOneCharacterEach) {
    EXPECT_EQ(DecodeUtf8("Ab"), U"Ab");
    EXPECT_EQ(DecodeUtf8("\xC3\xA9t\xC3\xA9"), U"\u00e9t\u00e9");
    EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), U"\u20ac");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x8E\xBE"), U"\U0001F3BE");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");
    // A three-byte sequence cut short after two bytes yields two replacement characters, one per
    // byte, before the z.
    EXPECT_EQ(DecodeUtf8("\xE2\x82z"), U"\uFFFD\uFFFDz");
}

TEST(Text, UpperCasesOnlyAToZ) {
    EXPECT_EQ(UpperCaseAscii("Get Ready... \xC3\xA9"), "GET READY... \xC3\xA9");
    EXPECT_TRUE(SameTextIgnoringCase("Skin_Off", "skin_off"));
    EXPECT_FALSE(SameTextIgnoringCase("skin_of", "skin_off"));
}

TEST(Text, FormatTextNeverInterpretsTheValue) {
    // The value's own %s%n is copied in literally.
    EXPECT_EQ(FormatText("Resource %s not found", "%s%n"), "Resource %s%n not found");
}

}  // namespace
