#include "portable/text_reader.h"

#include <cstring>
#include <utility>

namespace {

const char kEndOfText = '\x1A';

// The first byte in [begin, end) that ends the line or its text, or end. memchr runs through long
// lines many times faster than a loop over the bytes; each search stops where the last one found.
const char* FindLineStop(const char* begin, const char* end) {
  for (const char stop : {'\n', '\r', kEndOfText})
    if (const void* found = std::memchr(begin, stop, end - begin)) end = static_cast<const char*>(found);
  return end;
}

}  // namespace

TTextReader::TTextReader(TReadFunction read, std::size_t bufferSize) : read_(std::move(read)), buffer_(bufferSize) {}

int TTextReader::Peek() {
  if (position_ == filled_) {
    position_ = 0;
    filled_ = read_(buffer_.data(), buffer_.size());
    if (filled_ == 0) return kEndOfFile;
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

std::string TTextReader::ReadLine() {
  std::string line;
  bool textEnded = false;
  while (Peek() != kEndOfFile) {
    const char* text = buffer_.data() + position_;
    const char* stop = FindLineStop(text, buffer_.data() + filled_);
    if (!textEnded) line.append(text, stop);
    position_ = stop - buffer_.data();
    if (position_ == filled_) continue;
    Skip();
    if (*stop == '\n') break;
    if (*stop == '\r') {
      if (Peek() != '\n') continue;  // a lone carriage return is left out
      Skip();
      break;
    }
    textEnded = true;
  }
  return line;
}
