#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "portable/text_encoding.h"

// A settings file's text as its bytes stand, kept so that writing one value changes nothing else.
//
// The encoding is told as editors tell it (EncodingOf).
//
// Values are read as the system's profile functions read them: a line ends at CR LF, LF or CR;
// spaces and tabs around a line, a section's name, a key and a value do not count; "[name]" starts
// a section (the line's last "]" closes the name, and whatever follows it is ignored); a comment,
// a line starting with ";", names no key but one starting with ";"; lines before the first section
// are in none. Section and key names match without regard to ASCII case, and the first matching
// section, and in it the first matching key, is the one: a key line without "=" gives no value. A
// value that starts and ends with the same quote (' or ") loses that one pair.
//
// A value is in the file's own form: its bytes as they stand in a code-page file; UTF-8 in every
// other, UTF-16 converted to UTF-8, with a surrogate that stands alone in the file kept as WTF-8
// does, so that it is written back as the same unit.
class TIniText {
 public:
  // The file's bytes as read; none when there is no file yet (which then is a code-page file).
  explicit TIniText(std::string bytes = {});

  TTextEncoding Encoding() const { return encoding_; }

  // The key's value in the section, or nothing when the section or the key is missing. "key=" gives
  // the empty string. The value is given whole: the caller limits its length.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Writes the key's value, in the form that Value gives, as the profile functions write it: the
  // key's line becomes key=value with the key spelled as in the file; a key missing from its section
  // is added after the section's last line that is not blank; a missing section is added at the end
  // of the file. Every other line, the encoding, the mark and the line ends stay as they were; a new
  // line takes the file's first line end (CR LF in a file without one). Raises Exception when the
  // file's encoding cannot hold the value: UTF-8 and UTF-16 files take UTF-8 values (WTF-8 in UTF-16
  // files), code-page files any bytes.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  // The file's bytes, in its encoding, with its mark.
  std::string Bytes() const;

 private:
  struct TLine;
  struct TPlace;
  TPlace Find(std::string_view section, std::string_view key) const;
  std::string_view LineEnd() const;

  TTextEncoding encoding_;
  std::string mark_;
  // The text after the mark, UTF-16 converted to WTF-8, where every character that gives the lines
  // their shape ([ ] = ; space, tab, CR, LF) is one ASCII byte.
  std::string text_;
  // The last byte of a UTF-16 file of odd length, which is no character: kept to be written back.
  std::string oddByte_;
};
