/*
 * Tests TTextField, an editable text with a byte capacity and a caret counted in bytes. The caret
 * moves, deletes and inserts whole UTF-8 characters, and an optional second constructor argument
 * limits input to digits.
 */
#include "net/text_field.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFieldTest, InsertsAtTheCaretAndMovesByWholeCharacters) {
    TTextField field(255);
    field.Insert("J\xC3\xBCrgen");  // Jürgen
    field.Left();
    field.Left();
    field.Left();
    field.Left();
    field.Left();  // between J and ü
    // Five steps left from the end pass n, e, g, r and ü, landing on byte 1.
    EXPECT_EQ(field.Caret(), 1u);
    field.Right();  // over the two bytes of ü
    EXPECT_EQ(field.Caret(), 3u);
    // Backspace at byte 3 removes both bytes of ü.
    field.Backspace();
    EXPECT_EQ(field.Text(), "Jrgen");
    field.Insert("\xE2\x82\xAC");  // €
    EXPECT_EQ(field.Text(), "J\xE2\x82\xAC" "rgen");
    // Inserting the three-byte € at byte 1 leaves the caret just after it, at 4.
    EXPECT_EQ(field.Caret(), 4u);
}

TEST(TextFieldTest, CaretStopsAtBothEnds) {
    TTextField field(255);
    field.Backspace();
    field.Left();
    field.Insert("ab");
    field.Right();
    EXPECT_EQ(field.Caret(), 2u);
    field.Left();
    field.Left();
    field.Left();
    field.Backspace();
    EXPECT_EQ(field.Caret(), 0u);
    EXPECT_EQ(field.Text(), "ab");
}

TEST(TextFieldTest, TakesOnlyWholeCharactersThatFit) {
    // Capacity 4 holds "ab" and one ü; the second ü would need 6 bytes and is dropped whole, as is
    // the later c.
    TTextField field(4);
    field.Insert("ab\xC3\xBC\xC3\xBC");
    EXPECT_EQ(field.Text(), "ab\xC3\xBC");
    field.Insert("c");
    EXPECT_EQ(field.Text(), "ab\xC3\xBC");
}

TEST(TextFieldTest, DropsControlCharactersAndNonDigitsWhereOnlyDigitsGo) {
    TTextField name(255);
    name.Insert("a\tb\nc\x7F");
    EXPECT_EQ(name.Text(), "abc");
    TTextField port(5, true);
    port.Insert("6a5-8 4x99");
    // Only the digits survive, and of the six only the first five fit the capacity of 5.
    EXPECT_EQ(port.Text(), "65849");
}

TEST(TextFieldTest, SetTextReplacesAndPutsTheCaretAtTheEnd) {
    TTextField field(255);
    field.Insert("old");
    field.SetText("new text");
    EXPECT_EQ(field.Text(), "new text");
    EXPECT_EQ(field.Caret(), 8u);
}

}  // namespace
