#include "portable/text_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const char kEndOfText = '\x1A';

// The most memory a long line takes at once, many times what any language file needs, and little
// enough that a 32-bit process finds it even when the file is huge and the line short; a line
// longer than this grows by steps past it.
const std::size_t kMostReservedAtOnce = 64 << 20;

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

std::string TTextReader::ReadLine() {
  std::string line;
  bool textEnded = false;
  bool reserved = false;
  while (Peek() != kEndOfFile) {
    const char* text = buffer_.data() + position_;
    const char* stop = FindLineStop(text, buffer_.data() + filled_);
    if (!textEnded) {
      const std::size_t length = line.size() + (stop - text);
      // Most lines fit the buffer; a longer one may run to the end of the file.
      if (!reserved && length > buffer_.size() && length > line.capacity()) {
        line.reserve(line.size() + std::min(BytesLeft(), kMostReservedAtOnce));
        reserved = true;
      }
      line.append(text, stop);
    }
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
  // A line that took much more than it needed gives the rest back (other long lines followed it).
  if (reserved && line.capacity() > 2 * line.size()) line.shrink_to_fit();
  return line;
}
