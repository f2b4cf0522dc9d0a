/*
 * Tests the datagram formats of the session protocol. Join, welcome, refuse, query and answer
 * packets each encode and parse back to the same fields. Every parser refuses packets that are cut
 * short, padded, or of another kind. Names taken from packets pass through CleanPlayerName, which
 * keeps valid UTF-8 text of at most 255 bytes and puts '?' in place of each byte it cannot keep.
 */
#include "net/session_wire.h"

#include <gtest/gtest.h>

#include "net/player_name.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

TEST(SessionWireTest, JoinRoundTrips) {
    const auto join = ParseJoin(EncodeJoin({SessionGuid, ProtocolVersion, "Bob"}));
    ASSERT_TRUE(join.has_value());
    EXPECT_EQ(join->Guid, SessionGuid);
    EXPECT_EQ(join->Version, ProtocolVersion);
    EXPECT_EQ(join->PlayerName, "Bob");
}

TEST(SessionWireTest, WelcomeRoundTrips) {
    const auto welcome = ParseWelcome(EncodeWelcome({7, {1, "Ann"}, "Friday"}));
    ASSERT_TRUE(welcome.has_value());
    EXPECT_EQ(welcome->YourId, 7u);
    EXPECT_EQ(welcome->Host.Id, 1u);
    EXPECT_EQ(welcome->Host.Name, "Ann");
    EXPECT_EQ(welcome->SessionName, "Friday");
}

// Each known reason survives a round trip, while a refuse packet whose reason byte lies outside
// the known reasons, such as 0 or 9, parses to nothing.
TEST(SessionWireTest, RefusalRoundTripsAndUnknownReasonsAreRejected) {
    for (const TRefusal reason : {TRefusal::WrongGame, TRefusal::WrongVersion, TRefusal::SessionFull}) {
        EXPECT_EQ(ParseRefuse(EncodeRefuse(reason)), reason);
    }
    EXPECT_FALSE(ParseRefuse(TBytes{'R', 0}).has_value());
    EXPECT_FALSE(ParseRefuse(TBytes{'R', 9}).has_value());
}

TEST(SessionWireTest, AnswerRoundTrips) {
    const auto answer = ParseAnswer(EncodeAnswer({SessionGuid, ProtocolVersion, 2, "Friday", {"Ann"}}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Guid, SessionGuid);
    EXPECT_EQ(answer->MaxPlayers, 2);
    EXPECT_EQ(answer->SessionName, "Friday");
    EXPECT_EQ(answer->PlayerNames, std::vector<std::string>{"Ann"});
}

// The query must match exactly: a trailing byte, or one byte missing, makes it no longer a query,
// and an answer packet is never taken for one.
TEST(SessionWireTest, QueryIsRecognisedOnlyWhole) {
    TBytes query = EncodeQuery();
    EXPECT_TRUE(IsQuery(query));
    query.push_back(0);
    EXPECT_FALSE(IsQuery(query));
    query.resize(query.size() - 2);
    EXPECT_FALSE(IsQuery(query));
    EXPECT_FALSE(IsQuery(EncodeAnswer({SessionGuid, ProtocolVersion, 2, "x", {}})));
}

// Every packet cut short, or with a byte too many, is refused by its parser.
TEST(SessionWireTest, TruncatedOrPaddedPacketsAreRejected) {
    const TBytes join = EncodeJoin({SessionGuid, ProtocolVersion, "Bob"});
    const TBytes welcome = EncodeWelcome({7, {1, "Ann"}, "Friday"});
    const TBytes answer = EncodeAnswer({SessionGuid, ProtocolVersion, 2, "Friday", {"Ann", "Bob"}});
    // Every prefix, from empty up to one byte short, is tried, and the failing length is printed
    // with the failure.
    for (std::size_t n = 0; n < join.size(); ++n) EXPECT_FALSE(ParseJoin({join.data(), n})) << n;
    for (std::size_t n = 0; n < welcome.size(); ++n) EXPECT_FALSE(ParseWelcome({welcome.data(), n})) << n;
    for (std::size_t n = 0; n < answer.size(); ++n) EXPECT_FALSE(ParseAnswer({answer.data(), n})) << n;
    // packet is taken by value, so appending 'x' leaves the originals untouched; a padded packet
    // must be refused by all three parsers.
    for (TBytes packet : {join, welcome, answer}) {
        packet.push_back('x');
        EXPECT_FALSE(ParseJoin(packet) || ParseWelcome(packet) || ParseAnswer(packet));
    }
}

TEST(SessionWireTest, ParsersRejectEachOthersPackets) {
    const TBytes join = EncodeJoin({SessionGuid, ProtocolVersion, "Bob"});
    const TBytes welcome = EncodeWelcome({7, {1, "Ann"}, "Friday"});
    EXPECT_FALSE(ParseWelcome(join).has_value());
    EXPECT_FALSE(ParseJoin(welcome).has_value());
    EXPECT_FALSE(ParseRefuse(join).has_value());
}

TEST(SessionWireTest, ReceivedNamesAreCleaned) {
    // The literal is split so that \xFF ends before 'b', which would otherwise be read as a
    // further hex digit; the control byte and the invalid byte both come out as '?'.
    const auto join = ParseJoin(EncodeJoin({SessionGuid, ProtocolVersion, "B\x01o\xFF" "b"}));
    ASSERT_TRUE(join.has_value());
    EXPECT_EQ(join->PlayerName, "B?o?b");
}

// Builds the over-long inputs for the length cases below.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct TNameCase {
    const char* Name;
    std::string Raw;
    std::string Clean;
};

class CleanPlayerNameTest : public testing::TestWithParam<TNameCase> {};

// Unlike TTextField, which drops control characters, CleanPlayerName replaces each one with '?'.
TEST_P(CleanPlayerNameTest, KeepsValidUtf8TextOnly) { EXPECT_EQ(CleanPlayerName(GetParam().Raw), GetParam().Clean); }

// Invalid sequences are replaced byte by byte: an overlong two-byte form gives two '?', and a
// surrogate or a code point beyond the Unicode range gives one '?' per byte. Percent signs pass
// through unchanged as text. Long names are cut to 255 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanPlayerNameTest,
    testing::Values(TNameCase{"Ascii", "Ann", "Ann"}, TNameCase{"Umlaut", "J\xC3\xBCrgen", "J\xC3\xBCrgen"},
                    TNameCase{"FourByte", "\xF0\x9F\x8E\xBE", "\xF0\x9F\x8E\xBE"},
                    TNameCase{"ControlCharacters", "a\nb\tc\x7F", "a?b?c?"},
                    TNameCase{"PercentKeptAsText", "%s%n", "%s%n"},
                    TNameCase{"LoneContinuation", "a\x80z", "a?z"}, TNameCase{"CutSequence", "a\xC3", "a?"},
                    TNameCase{"Overlong", "\xC0\xAF", "??"}, TNameCase{"OverlongThree", "\xE0\x80\xAF", "???"},
                    TNameCase{"Surrogate", "\xED\xA0\x80", "???"},
                    TNameCase{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
                    TNameCase{"LongAscii", std::string(300, 'a'), std::string(255, 'a')},
                    // 127 two-byte letters fill 254 bytes; the 128th would not fit.
                    TNameCase{"LongNeverCutInsideACharacter", Repeat("\xC3\xBC", 128), Repeat("\xC3\xBC", 127)}),
    [](const testing::TestParamInfo<TNameCase>& info) { return info.param.Name; });

}  // namespace
