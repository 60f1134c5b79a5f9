#include "portable/ini_text.h"

#include <algorithm>
#include <utility>

#include "portable/exception.h"
#include "portable/text_encoding.h"
#include "portable/utf.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

// A line of the text: its content from start to end, its line end (CR LF, LF, CR or none) up to next.
struct TIniText::TLine {
  std::size_t start;
  std::size_t end;
  std::size_t next;
};

// What a look for a key in a section found.
struct TIniText::TPlace {
  std::optional<TLine> lastInSection;  // the section's last line that is not blank, its own line first
  std::optional<TLine> keyLine;
  std::string_view keyName;                // as the file spells it
  std::optional<std::string_view> value;  // trimmed, quotes kept; nothing for a key line without "="
};

TIniText::TIniText(std::string bytes) : encoding_(EncodingOf(bytes)), mark_(MarkOf(encoding_)) {
  const std::string_view text = std::string_view(bytes).substr(mark_.size());
  if (IsUtf16(encoding_)) {
    text_ = Wtf8FromUtf16(UnitsOf(text, encoding_ == TTextEncoding::Utf16BeWithMark));
    if (text.size() % 2 != 0) oddByte_.assign(1, text.back());
  } else {
    text_ = text;
  }
}

TIniText::TPlace TIniText::Find(std::string_view section, std::string_view key) const {
  TPlace place;
  const std::string_view text = text_;
  for (std::size_t position = 0; position < text.size();) {
    TLine line{position, text.find_first_of("\r\n", position), 0};
    if (line.end == std::string_view::npos) line.end = text.size();
    line.next = line.end;
    if (line.next < text.size() && text[line.next++] == '\r' && line.next < text.size() && text[line.next] == '\n')
      ++line.next;
    position = line.next;

    const std::string_view content = Trimmed(text.substr(line.start, line.end - line.start));
    if (content.empty()) continue;
    const std::size_t close = content.rfind(']');  // "[a]b]" is the section a]b
    if (content.front() == '[' && close != std::string_view::npos) {
      if (place.lastInSection) break;  // only the first section of the name counts
      if (SameName(Trimmed(content.substr(1, close - 1)), section)) place.lastInSection = line;
      continue;
    }
    if (!place.lastInSection) continue;
    place.lastInSection = line;
    const std::size_t equals = content.find('=');
    const std::string_view name = Trimmed(content.substr(0, equals));
    if (SameName(name, key)) {
      place.keyLine = line;
      place.keyName = name;
      if (equals != std::string_view::npos) place.value = Trimmed(content.substr(equals + 1));
      break;
    }
  }
  return place;
}

std::optional<std::string> TIniText::Value(std::string_view section, std::string_view key) const {
  std::optional<std::string_view> value = Find(section, key).value;
  if (!value) return std::nullopt;
  if (value->size() >= 2 && (value->front() == '"' || value->front() == '\'') && value->back() == value->front())
    value = value->substr(1, value->size() - 2);
  return std::string(*value);
}

std::string_view TIniText::LineEnd() const {
  const std::size_t end = text_.find_first_of("\r\n");
  if (end == std::string::npos) return "\r\n";
  if (text_[end] == '\n') return "\n";
  return text_.compare(end, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

void TIniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  // Everything written goes into the file's encoding; only a code-page file takes any bytes.
  for (const std::string_view written : {section, key, value}) {
    if (encoding_ == TTextEncoding::Ansi) break;
    if (IsUtf16(encoding_) ? !Utf16FromWtf8(written) : !IsUtf8(written))
      throw Exception("A setting that is not UTF-8 text cannot be written to a Unicode settings file");
  }
  const TPlace place = Find(section, key);
  const std::string_view lineEnd = LineEnd();
  if (place.keyLine) {
    const std::string line = std::string(place.keyName).append("=").append(value);
    text_.replace(place.keyLine->start, place.keyLine->end - place.keyLine->start, line);
    return;
  }
  std::string lines;
  std::size_t at = text_.size();
  // A new line follows a line end: the last line gets one when it has none.
  if (place.lastInSection) {
    at = place.lastInSection->next;
    if (place.lastInSection->end == at) lines += lineEnd;
  } else {
    if (!text_.empty() && text_.back() != '\r' && text_.back() != '\n') lines += lineEnd;
    lines.append("[").append(section).append("]").append(lineEnd);
  }
  lines.append(key).append("=").append(value).append(lineEnd);
  text_.insert(at, lines);
}

std::string TIniText::Bytes() const {
  if (!IsUtf16(encoding_)) return mark_ + text_;
  // The text came from units and took only WTF-8 since, so it always gives units back.
  return mark_ + BytesOf(Utf16FromWtf8(text_).value(), encoding_ == TTextEncoding::Utf16BeWithMark) + oddByte_;
}
