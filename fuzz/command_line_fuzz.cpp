// Builds the converter's command line from any source, output and password bytes and either
// Unicode choice, splits it again by the platform's rules, and demands the argument vector back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "argv_split.h"
#include "convert/command_line.h"

namespace {

// Window texts end at their first zero byte, so none reaches the command line.
std::string WindowText(std::string text) {
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
  return text;
}

// A program folder holds no quote (no Windows file name may) and the converter's name ends it.
std::string ConverterPath(std::string folder) {
  folder.erase(std::remove(folder.begin(), folder.end(), '"'), folder.end());
  return WindowText(folder) + "\\plotc.exe";
}

void Fail(const std::string& commandLine) {
  std::fprintf(stderr, "split differently: %s\n", commandLine.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  TConversionRequest request;
  request.unicode = input.ConsumeBool();
  const std::string converter = ConverterPath(input.ConsumeRandomLengthString());
  request.source = WindowText(input.ConsumeRandomLengthString());
  request.output = WindowText(input.ConsumeRandomLengthString());
  request.password = WindowText(input.ConsumeRemainingBytesAsString());

  std::vector<std::string> expected = {converter, request.source, request.output};
  if (request.unicode) expected.push_back("U");
  expected.push_back('p' + request.password);

  const std::string commandLine = QuoteArgument(converter) + ConverterArguments(request);
  if (SplitCommandLine(commandLine) != expected) Fail(commandLine);
  return 0;
}
