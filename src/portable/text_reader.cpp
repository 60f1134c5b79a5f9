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

TTextReader::TTextReader(TReadFunction read, std::size_t bufferSize, std::size_t fileSize)
    : read_(std::move(read)), buffer_(bufferSize), fileSize_(fileSize) {}

int TTextReader::Peek() {
  if (position_ == filled_) {
    position_ = 0;
    filled_ = read_(buffer_.data(), buffer_.size());
    delivered_ += filled_;
    if (filled_ == 0) return kEndOfFile;
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

std::size_t TTextReader::BytesLeft() const {
  return filled_ - position_ + (fileSize_ > delivered_ ? fileSize_ - delivered_ : 0);
}

void TTextReader::ReadLine(const TTakeText& take) {
  bool textEnded = false;
  while (Peek() != kEndOfFile) {
    const char* text = buffer_.data() + position_;
    const char* stop = FindLineStop(text, buffer_.data() + filled_);
    if (!textEnded && stop != text) take(std::string_view(text, stop - text), BytesLeft());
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
}
