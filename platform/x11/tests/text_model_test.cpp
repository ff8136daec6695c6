// The count field's text as a screen reader reads it: offsets in
// characters, not bytes; a character, a word with its spaces, the line;
// and an edit told as what it removed and what it put in, where.
#include "text_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// "Старт" is two bytes a letter: byte and character offsets part there.
const std::string Cyrillic = "Старт 7";

TEST(TextModel, CountsCharactersNotBytes) {
  EXPECT_EQ(Length(""), 0);
  EXPECT_EQ(Length("10"), 2);
  EXPECT_EQ(Length(Cyrillic), 7);
  EXPECT_EQ(Cyrillic.size(), 12u);
}

struct OffsetCase {
  std::string text;
  int byte;
  gint character;
  friend void PrintTo(const OffsetCase& c, std::ostream* out) {
    *out << "'" << c.text << "' byte " << c.byte << " character " << c.character;
  }
};

class ByteToCharacter : public testing::TestWithParam<OffsetCase> {};

TEST_P(ByteToCharacter, HeldToTheText) {
  const OffsetCase& c = GetParam();
  EXPECT_EQ(CharacterOffset(c.text, c.byte), c.character);
}

INSTANTIATE_TEST_SUITE_P(TextModel, ByteToCharacter,
                         testing::Values(OffsetCase{"10", 0, 0}, OffsetCase{"10", 2, 2}, OffsetCase{"10", 9, 2},
                                         OffsetCase{"10", -3, 0}, OffsetCase{Cyrillic, 2, 1},
                                         OffsetCase{Cyrillic, 10, 5}, OffsetCase{Cyrillic, 12, 7}));

class CharacterToByte : public testing::TestWithParam<OffsetCase> {};

TEST_P(CharacterToByte, HeldToTheText) {
  const OffsetCase& c = GetParam();
  EXPECT_EQ(ByteOffset(c.text, c.character), c.byte);
}

INSTANTIATE_TEST_SUITE_P(TextModel, CharacterToByte,
                         testing::Values(OffsetCase{"10", 0, 0}, OffsetCase{"10", 2, 2}, OffsetCase{"10", 2, 7},
                                         OffsetCase{"10", 0, -1}, OffsetCase{Cyrillic, 2, 1},
                                         OffsetCase{Cyrillic, 11, 6}, OffsetCase{Cyrillic, 12, 9}));

struct SubstringCase {
  std::string text;
  gint start, end;
  std::string piece;
  friend void PrintTo(const SubstringCase& c, std::ostream* out) {
    *out << "'" << c.text << "' " << c.start << " to " << c.end;
  }
};

class Substrings : public testing::TestWithParam<SubstringCase> {};

TEST_P(Substrings, CutInCharacters) {
  const SubstringCase& c = GetParam();
  EXPECT_EQ(Substring(c.text, c.start, c.end), c.piece);
}

INSTANTIATE_TEST_SUITE_P(TextModel, Substrings,
                         testing::Values(SubstringCase{Cyrillic, 0, 5, "Старт"}, SubstringCase{Cyrillic, 1, 3, "та"},
                                         SubstringCase{Cyrillic, 6, -1, "7"}, SubstringCase{Cyrillic, 5, 99, " 7"},
                                         SubstringCase{Cyrillic, -4, 2, "Ст"}, SubstringCase{Cyrillic, 4, 2, ""},
                                         SubstringCase{"", 0, -1, ""}));

TEST(TextModel, CharacterAtIsACharacterOrNothing) {
  EXPECT_EQ(CharacterAt(Cyrillic, 0), gunichar{0x0421});  // С
  EXPECT_EQ(CharacterAt(Cyrillic, 6), gunichar{'7'});
  EXPECT_EQ(CharacterAt(Cyrillic, 7), gunichar{0});
  EXPECT_EQ(CharacterAt(Cyrillic, -1), gunichar{0});
}

struct PieceCase {
  std::string text;
  gint offset;
  TextPiece piece;
  gint start, end;
  friend void PrintTo(const PieceCase& c, std::ostream* out) {
    static const char* const names[] = {"character", "word", "line"};
    *out << names[static_cast<int>(c.piece)] << " at " << c.offset << " of '" << c.text << "'";
  }
};

class Pieces : public testing::TestWithParam<PieceCase> {};

TEST_P(Pieces, AroundTheOffset) {
  const PieceCase& c = GetParam();
  const auto [start, end] = PieceAt(c.text, c.offset, c.piece);
  EXPECT_EQ(start, c.start);
  EXPECT_EQ(end, c.end);
}

// "12  ab c": a word runs to the next word's start, its spaces with it.
INSTANTIATE_TEST_SUITE_P(
    TextModel, Pieces,
    testing::Values(PieceCase{"10", 0, TextPiece::Character, 0, 1}, PieceCase{"10", 1, TextPiece::Character, 1, 2},
                    PieceCase{"10", 2, TextPiece::Character, 2, 2}, PieceCase{"10", 9, TextPiece::Character, 2, 2},
                    PieceCase{Cyrillic, 4, TextPiece::Character, 4, 5},
                    PieceCase{"12  ab c", 0, TextPiece::Word, 0, 4}, PieceCase{"12  ab c", 1, TextPiece::Word, 0, 4},
                    PieceCase{"12  ab c", 3, TextPiece::Word, 3, 4}, PieceCase{"12  ab c", 4, TextPiece::Word, 4, 7},
                    PieceCase{"12  ab c", 5, TextPiece::Word, 4, 7}, PieceCase{"12  ab c", 7, TextPiece::Word, 7, 8},
                    PieceCase{"12  ab c", 8, TextPiece::Word, 7, 8}, PieceCase{Cyrillic, 2, TextPiece::Word, 0, 6},
                    PieceCase{"12  ab c", 5, TextPiece::Line, 0, 8}, PieceCase{"", 0, TextPiece::Line, 0, 0},
                    PieceCase{"", 0, TextPiece::Word, 0, 0}));

struct EditCase {
  std::string before, after;
  TextEdit edit;
  friend void PrintTo(const EditCase& c, std::ostream* out) { *out << "'" << c.before << "' to '" << c.after << "'"; }
};

class Edits : public testing::TestWithParam<EditCase> {};

TEST_P(Edits, TheCharactersThatChanged) {
  const EditCase& c = GetParam();
  const TextEdit edit = EditBetween(c.before, c.after);
  EXPECT_EQ(edit.at, c.edit.at);
  EXPECT_EQ(edit.removed, c.edit.removed);
  EXPECT_EQ(edit.inserted, c.edit.inserted);
}

INSTANTIATE_TEST_SUITE_P(
    TextModel, Edits,
    testing::Values(EditCase{"2", "2", {1, "", ""}},                // nothing changed
                    EditCase{"2", "27", {1, "", "7"}},              // a key typed at the end
                    EditCase{"7", "27", {0, "", "2"}},              // ... at the start
                    EditCase{"10", "1", {1, "0", ""}},              // Backspace
                    EditCase{"10", "0", {0, "1", ""}},              // Delete at the start
                    EditCase{"9", "10", {0, "9", "10"}},            // a step over a digit
                    EditCase{"2", "3", {0, "2", "3"}},              // a step
                    EditCase{"22", "2", {1, "2", ""}},              // one of two alike: the last goes
                    EditCase{"", "10", {0, "", "10"}},              // into an empty field
                    EditCase{"Старт", "Стат", {3, "р", ""}},        // in characters, not bytes
                    EditCase{"Ст", "Сб", {1, "т", "б"}},            // letters that share a first byte
                    EditCase{"5", "", {0, "5", ""}}));              // all of it cleared

}  // namespace
