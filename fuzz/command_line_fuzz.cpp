// Builds the converter's command line from any source, output and password and either Unicode
// choice, splits it again by the platform's rules, and demands the argument vector back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "convert/command_line.h"
#include "portable/argument_split.h"
#include "portable/utf.h"

namespace {

// Letters beyond ASCII: é, П, letters whose spelling in a double-byte code page ends in 0x5C, the
// backslash's byte (表 95 5C, ソ 83 5C and 能 94 5C in 932, 乗 81 5C in 936, 功 A5 5C in 950), and a
// lone half of a surrogate pair.
const wchar_t kLetters[] = {L'é', L'П', L'表', L'ソ', L'能', L'乗', L'功', 0xD800};

// The text that the fuzzer's bytes stand for: an ASCII byte for itself (quotes, backslashes and
// blanks among them), any other for one of the letters above. Window texts end at their first zero,
// so none reaches the command line.
std::wstring WindowText(const std::string& bytes) {
  std::wstring text;
  for (const char byte : bytes) {
    if (byte == '\0') break;
    const unsigned char code = static_cast<unsigned char>(byte);
    text += code < 0x80 ? static_cast<wchar_t>(code) : kLetters[code % std::size(kLetters)];
  }
  return text;
}

// A program folder holds no quote (no Windows file name may) and the converter's name ends it.
std::wstring ConverterPath(const std::string& folder) {
  std::wstring path = WindowText(folder);
  path.erase(std::remove(path.begin(), path.end(), L'"'), path.end());
  return path + L"\\plotc.exe";
}

void Fail(const std::wstring& commandLine) {
  const std::string line = Wtf8FromUtf16(std::u16string(commandLine.begin(), commandLine.end()));
  std::fprintf(stderr, "split differently: %s\n", line.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  TConversionRequest request;
  request.unicode = input.ConsumeBool();
  const std::wstring converter = ConverterPath(input.ConsumeRandomLengthString());
  request.source = WindowText(input.ConsumeRandomLengthString());
  request.output = WindowText(input.ConsumeRandomLengthString());
  request.password = WindowText(input.ConsumeRemainingBytesAsString());

  std::vector<std::wstring> expected = {converter, request.source, request.output};
  if (request.unicode) expected.push_back(L"U");
  expected.push_back(L'p' + request.password);

  const std::wstring commandLine = ConverterCommandLine(converter, request);
  if (SplitCommandLine(commandLine) != expected) Fail(commandLine);
  return 0;
}
