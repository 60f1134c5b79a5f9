// Building the converter's command line for a million random requests: paths and passwords of
// random length made of letters, spaces, quotes and backslashes, Unicode ticked or not. Only the
// calls are timed; the requests are made in batches beforehand.
#include <chrono>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "convert/command_line.h"

namespace {

const int kCalls = 1000000;
const int kBatch = 10000;
const std::wstring kConverter = L"C:\\Program Files\\Plotwright\\plotc.exe";

std::wstring RandomText(std::mt19937& random) {
  static const wchar_t kAlphabet[] = L"abcXYZ019 .:\\\"\\\"àя表";
  std::uniform_int_distribution<std::size_t> length(0, 80), pick(0, std::size(kAlphabet) - 2);
  std::wstring text(length(random), L' ');
  for (wchar_t& c : text) c = kAlphabet[pick(random)];
  return text;
}

}  // namespace

int main() {
  std::mt19937 random(20240601);
  std::vector<TConversionRequest> batch(kBatch);
  std::chrono::duration<double> timed{};
  std::size_t characters = 0;
  for (int done = 0; done < kCalls; done += kBatch) {
    for (TConversionRequest& request : batch)
      request = {RandomText(random), RandomText(random), random() % 2 == 0, RandomText(random)};
    const auto start = std::chrono::steady_clock::now();
    for (const TConversionRequest& request : batch) characters += ConverterCommandLine(kConverter, request).size();
    timed += std::chrono::steady_clock::now() - start;
  }
  std::printf("| command line: %d random requests | %.0f ns a call (%.0f characters a line on average) | |\n", kCalls,
              timed.count() / kCalls * 1e9, static_cast<double>(characters) / kCalls);
  return 0;
}
