/*
 * Checks the wire form of a game message and its decoding. EncodeGameMessage writes a 32-bit kind
 * and a 32-bit length, each lowest byte first, then the text and four zero bytes.
 * DecodeGameMessage is fed whole messages, short ones and ones whose length field lies. The Header
 * and Append helpers build messages by hand so the stated length can disagree with the bytes that
 * follow. The parameterized cases then fix which inputs decode, to what text, and which are
 * dropped.
 */
#include "net/game_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

// Writes kind then length as four bytes each, lowest first. Casting the length to unsigned keeps
// its two's-complement bits, so -1 becomes FF FF FF FF and INT32_MIN becomes 00 00 00 80.
TBytes Header(std::uint32_t kind, std::int32_t length) {
    TBytes bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(kind >> shift));
    const auto l = static_cast<std::uint32_t>(length);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(l >> shift));
    return bytes;
}

// Takes the message by value and adds the raw tail with no closing zero bytes, so the result is a
// header followed only by the given tail.
TBytes Append(TBytes bytes, std::string_view tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

TEST(EncodeGameMessageTest, LaysOutKindLengthTextAndFourZeroBytes) {
    // The length 3 counts only the text; the four closing zeros are not part of it.
    const TBytes expected = {1, 0, 0, 0, 3, 0, 0, 0, '5', ';', '3', 0, 0, 0, 0};
    EXPECT_EQ(EncodeGameMessage(gmScore, "5;3"), expected);
}

TEST(EncodeGameMessageTest, IsTwelveBytesLongerThanItsText) {
    const std::string text(300, 'x');
    const TBytes bytes = EncodeGameMessage(gmState, text);
    ASSERT_EQ(bytes.size(), text.size() + 12);
    // 300 does not fit in one byte: its low byte, 44, sits at offset 4 and its high byte, 1, at
    // offset 5.
    EXPECT_EQ(bytes[4], 300 & 0xFF);
    EXPECT_EQ(bytes[5], 300 >> 8);
}

struct TDecodeCase {
    const char* Name;
    TBytes Data;
    std::optional<std::string> Text;  // nothing: the message is ignored
};

class DecodeGameMessageTest : public testing::TestWithParam<TDecodeCase> {};

// A message must be produced exactly when one is expected, and only then is its text compared.
TEST_P(DecodeGameMessageTest, ReadsOnlyTheReceivedBytes) {
    const auto message = DecodeGameMessage(GetParam().Data);
    ASSERT_EQ(message.has_value(), GetParam().Text.has_value());
    if (message) {
        EXPECT_EQ(message->Text, *GetParam().Text);
    }
}

// Fewer than 8 bytes, or a length of zero or below, gives no message. Otherwise the text is cut at
// the smaller of the stated length and the bytes present, and again at the first zero byte, so
// length 1000 over "345" still yields "345". Commas become points, and a total of
// MaxGameMessageBytes is the largest size kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeGameMessageTest,
    testing::Values(
        TDecodeCase{"Whole", EncodeGameMessage(gmState, "1;2;3"), "1;2;3"},
        TDecodeCase{"Empty", TBytes{}, std::nullopt},
        TDecodeCase{"SevenBytes", TBytes(7, 0), std::nullopt},
        TDecodeCase{"HeaderOnlyWithLength", Header(gmState, 5), ""},
        TDecodeCase{"LengthZero", EncodeGameMessage(gmState, ""), std::nullopt},
        TDecodeCase{"LengthNegative", Append(Header(gmState, -1), "12"), std::nullopt},
        TDecodeCase{"LengthMostNegative", Append(Header(gmState, INT32_MIN), "12"), std::nullopt},
        TDecodeCase{"LengthBeyondData", Append(Header(gmState, 1000), "345"), "345"},
        TDecodeCase{"LengthShorterThanText", Append(Header(gmState, 2), "345"), "34"},
        TDecodeCase{"ZeroByteInside", Append(Header(gmState, 5), std::string_view("12\0" "45", 5)), "12"},
        TDecodeCase{"CommaReadAsPoint", EncodeGameMessage(gmState, "111,2;345;169,5"), "111.2;345;169.5"},
        TDecodeCase{"LargestAccepted", EncodeGameMessage(gmState, std::string(MaxGameMessageBytes - 12, '7')),
                    std::string(MaxGameMessageBytes - 12, '7')},
        TDecodeCase{"TooLarge", EncodeGameMessage(gmState, std::string(MaxGameMessageBytes - 11, '7')),
                    std::nullopt}),
    [](const testing::TestParamInfo<TDecodeCase>& info) { return info.param.Name; });

// An arbitrary kind such as 7 comes back unchanged instead of being rejected.
TEST(DecodeGameMessageTest, KeepsTheKindEvenWhenUnknown) {
    const auto message = DecodeGameMessage(EncodeGameMessage(7, "x"));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Kind, 7u);
}

}  // namespace
