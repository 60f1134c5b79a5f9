/*
 * Splits buffered input into lines: ReadLine peeks at each byte and skips it, and Peek refills the
 * buffer once it is used up.
 */
#include "ui/text_reader.h"

#include <utility>

namespace {

const char kEndOfText = '\x1A';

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
  for (int c = Peek(); c != kEndOfFile; c = Peek()) {
    Skip();
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() != '\n') continue;  // a lone carriage return is left out
      Skip();
      break;
    }
    // From this mark on, bytes are dropped but still consumed up to the line break: ab, the mark,
    // then cd gives ab.
    if (c == kEndOfText) textEnded = true;
    if (!textEnded) line += static_cast<char>(c);
  }
  return line;
}
