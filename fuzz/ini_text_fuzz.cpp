// Reads any bytes as a settings file and writes one value into it: the text left alone gives back
// its bytes; the value written reads back the same, from the text and from its bytes read again,
// in the same encoding; other values stay as they were.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "portable/exception.h"
#include "portable/ini_text.h"
#include "portable/utf.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A section or key name: the program's own, in any case, or a short name of letters and digits
// (anything else, such as "]" or "=", would make the line it is written in mean something else).
std::string Name(FuzzedDataProvider& input, const std::string& own) {
  std::string name = own;
  if (input.ConsumeBool()) {
    name = input.ConsumeRandomLengthString(8);
    const std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char& c : name) c = letters[static_cast<unsigned char>(c) % letters.size()];
    if (name.empty()) name = "k";
  }
  const auto upper = input.ConsumeIntegral<std::uint16_t>();
  for (std::size_t i = 0; i < name.size() && i < 16; ++i)
    if ((upper >> i & 1) && name[i] >= 'a' && name[i] <= 'z') name[i] = static_cast<char>(name[i] - 'a' + 'A');
  return name;
}

// A value that its line keeps as it is: no line end in it, no blank around it, not in quotes.
template <class TString>
TString Plain(TString value) {
  std::erase_if(value, [](auto c) { return c == '\r' || c == '\n'; });
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.erase(0, 1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value += 'x';
  return value;
}

// Any bytes; or UTF-16 units as WTF-8, which a UTF-16 file holds whatever they are; or each unit
// on its own, so that a pair comes in two halves, which no file holds.
std::string Value(FuzzedDataProvider& input) {
  const std::string bytes = input.ConsumeRandomLengthString(64);
  const int form = input.ConsumeIntegralInRange(0, 2);
  if (form == 0) return Plain(bytes);
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                   static_cast<unsigned char>(bytes[i + 1]));
  units = Plain(units);
  if (form == 1) return Wtf8FromUtf16(units);
  std::string halves;
  for (const char16_t unit : units) halves += Wtf8FromUtf16(std::u16string(1, unit));
  return halves;
}

std::string Lower(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool WithoutMark(TTextEncoding encoding) {
  return encoding == TTextEncoding::Ansi || encoding == TTextEncoding::Utf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = Name(input, "plotwright");
  const std::string key = Name(input, "lang");
  const std::string otherKey = Name(input, "password");
  const std::string value = Value(input);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  TIniText text(bytes);
  Expect(text.Bytes() == bytes, "the bytes of a text left alone changed");
  const TTextEncoding encoding = text.Encoding();
  const bool sameKey = Lower(otherKey) == Lower(key);
  const std::optional<std::string> other = text.Value(section, otherKey);

  try {
    text.SetValue(section, key, value);
  } catch (const Exception&) {
    // Only a Unicode file refuses a value, one that its encoding cannot hold, and then changes nothing.
    Expect(encoding != TTextEncoding::Ansi && !(IsUtf16(encoding) ? Utf16FromWtf8(value).has_value() : IsUtf8(value)),
           "a value that the file's encoding holds was refused");
    Expect(text.Bytes() == bytes, "a refused value changed the text");
    return 0;
  }
  Expect(text.Value(section, key) == value, "the value written does not read back");
  const TIniText again(text.Bytes());
  Expect(again.Value(section, key) == value, "the value written does not read back from the bytes");
  // Without a mark, the value written can make the text UTF-8 or keep it from being UTF-8; it reads
  // back the same bytes either way.
  Expect(again.Encoding() == encoding || (WithoutMark(encoding) && WithoutMark(again.Encoding())),
         "the encoding changed");
  if (!sameKey) Expect(again.Value(section, otherKey) == other, "another value changed");
  return 0;
}
