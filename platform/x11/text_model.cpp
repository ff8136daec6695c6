// A one-line UTF-8 text in characters, its pieces and the edit between two
// texts, through GLib's UTF-8 functions.
#include "text_model.h"

#include <algorithm>

// Converts between byte and character offsets in UTF-8 text, and cuts and compares such text by
// character. Offsets outside the text are clamped or answered with 0 before GLib walks the bytes,
// as its pointer functions check no bounds. PieceAt and EditBetween build on the smaller functions
// and keep no state between calls.
gint Length(const std::string& text) { return static_cast<gint>(g_utf8_strlen(text.c_str(), -1)); }

gint CharacterOffset(const std::string& text, int byte) {
  byte = std::clamp(byte, 0, static_cast<int>(text.size()));
  return static_cast<gint>(g_utf8_pointer_to_offset(text.c_str(), text.c_str() + byte));
}

int ByteOffset(const std::string& text, gint offset) {
  offset = std::clamp(offset, 0, Length(text));
  return static_cast<int>(g_utf8_offset_to_pointer(text.c_str(), offset) - text.c_str());
}

std::string Substring(const std::string& text, gint start, gint end) {
  const gint length = Length(text);
  if (end < 0 || end > length) end = length;
  // With end settled first, a start past it gives an empty string: 4 to 2 becomes 2 to 2.
  start = std::clamp<gint>(start, 0, end);
  gchar* piece = g_utf8_substring(text.c_str(), start, end);
  std::string result = piece;
  g_free(piece);
  return result;
}

gunichar CharacterAt(const std::string& text, gint offset) {
  if (offset < 0 || offset >= Length(text)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(text.c_str(), offset));
}

std::pair<gint, gint> PieceAt(const std::string& text, gint offset, TextPiece piece) {
  const gint length = Length(text);
  offset = std::clamp<gint>(offset, 0, length);
  switch (piece) {
    case TextPiece::Character:
      return {offset, std::min(offset + 1, length)};
    case TextPiece::Word: {
      const auto space = [&text](gint i) { return g_unichar_isspace(CharacterAt(text, i)); };
      // In "12  ab c", offset 5 moves start back to 4, then end passes "ab" and its space to 7.
      gint start = offset, end = offset;
      while (start > 0 && !(space(start - 1) && (start == offset || !space(start)))) --start;
      while (end < length && !space(end)) ++end;
      while (end < length && space(end)) ++end;
      return {start, end};
    }
    case TextPiece::Line:
      break;
  }
  return {0, length};
}

TextEdit EditBetween(const std::string& before, const std::string& after) {
  const gint before_length = Length(before), after_length = Length(after);
  gint same_start = 0;
  while (same_start < before_length && same_start < after_length &&
         CharacterAt(before, same_start) == CharacterAt(after, same_start))
    ++same_start;
  // The shared end may not reach into the shared start, or a character would count twice: "22" to
  // "2" shares one at the start and none at the end, so "2" is removed at 1.
  gint same_end = 0;
  while (same_end < before_length - same_start && same_end < after_length - same_start &&
         CharacterAt(before, before_length - 1 - same_end) == CharacterAt(after, after_length - 1 - same_end))
    ++same_end;
  TextEdit edit;
  edit.at = same_start;
  edit.removed = Substring(before, same_start, before_length - same_end);
  edit.inserted = Substring(after, same_start, after_length - same_end);
  return edit;
}
