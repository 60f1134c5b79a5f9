// Building the converter's command line for a million random requests: paths and passwords of
// random length made of letters, spaces, quotes and backslashes, Unicode ticked or not. Only the
// calls are timed; the requests are made in batches beforehand.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "convert/command_line.h"

namespace {

const int kCalls = 1000000;
const int kBatch = 10000;
const std::string kConverter = "C:\\Program Files\\Plotwright\\plotc.exe";

std::string RandomText(std::mt19937& random) {
  static const char kAlphabet[] = "abcXYZ019 .:\\\"\\\"\xE0\xFF";
  std::uniform_int_distribution<std::size_t> length(0, 80), pick(0, sizeof kAlphabet - 2);
  std::string text(length(random), ' ');
  for (char& c : text) c = kAlphabet[pick(random)];
  return text;
}

}  // namespace

int main() {
  std::mt19937 random(20240601);
  std::vector<TConversionRequest> batch(kBatch);
  std::chrono::duration<double> timed{};
  std::size_t bytes = 0;
  for (int done = 0; done < kCalls; done += kBatch) {
    for (TConversionRequest& request : batch)
      request = {RandomText(random), RandomText(random), random() % 2 == 0, RandomText(random)};
    const auto start = std::chrono::steady_clock::now();
    for (const TConversionRequest& request : batch) bytes += (QuoteArgument(kConverter) + ConverterArguments(request)).size();
    timed += std::chrono::steady_clock::now() - start;
  }
  std::printf("| command line: %d random requests | %.0f ns a call (%.0f bytes a line on average) | |\n", kCalls,
              timed.count() / kCalls * 1e9, static_cast<double>(bytes) / kCalls);
  return 0;
}
