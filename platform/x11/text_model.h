// A one-line UTF-8 text as assistive technology reads it: counted in
// characters (FLTK counts bytes), cut into characters, words or the whole
// line, and the edit that turns one text into another.
#pragma once

#include <glib.h>

#include <string>
#include <utility>

gint Length(const std::string& text);

// The character offset of a byte offset, and back; each held to the text.
gint CharacterOffset(const std::string& text, int byte);
int ByteOffset(const std::string& text, gint offset);

// The characters from start to end; an end past the text (or below 0) is
// the text's end, a start is held between 0 and the end.
std::string Substring(const std::string& text, gint start, gint end);

// The character at an offset; 0 outside the text.
gunichar CharacterAt(const std::string& text, gint offset);

enum class TextPiece { Character, Word, Line };

// The piece of a one-line text around an offset, as [start, end): the
// character, the word (a run of what is not space, with the spaces after
// it), or the whole line.
std::pair<gint, gint> PieceAt(const std::string& text, gint offset, TextPiece piece);

// An edit as the characters removed and the characters put in their
// place, at one offset, the part both texts share at each end left out: a
// key typed is one character inserted where it was typed.
struct TextEdit {
  gint at = 0;
  std::string removed, inserted;
  bool operator==(const TextEdit&) const = default;
};
TextEdit EditBetween(const std::string& before, const std::string& after);
