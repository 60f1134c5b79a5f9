#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// Reads a text file line by line through a buffer, by the rules of the run-time library's text
// files: a line ends at a line feed or at a carriage return directly followed by one (neither is
// part of the text); a carriage return not followed by a line feed ends nothing and is left out;
// the byte 0x1A ends the text of its line and the rest of that line is skipped. Lines may be of any
// length. Reaching the end of the file is not an error: every line past it is empty.
class TTextReader {
 public:
  // Fills the buffer with up to size bytes and gives how many it filled, 0 at the end of the file;
  // raises an exception when the file cannot be read.
  using TReadFunction = std::function<std::size_t(char* buffer, std::size_t size)>;
  static constexpr std::size_t kDefaultBufferSize = 4096;

  // Takes a piece of a line's text as the buffer holds it, told the most bytes that the line could
  // still hold from the piece's start on: those in the buffer and, when the file's size is known,
  // those the file holds beyond them (a hint only: the file may have changed since).
  using TTakeText = std::function<void(std::string_view piece, std::size_t mostToCome)>;

  // fileSize, when known, is what the file holds. It only spares work: whoever takes a line longer
  // than the buffer can then make room at once for what the rest of the file could fill, instead
  // of growing by steps that each copy the line into fresh memory. A file found longer or shorter
  // still reads correctly.
  explicit TTextReader(TReadFunction read, std::size_t bufferSize = kDefaultBufferSize, std::size_t fileSize = 0);

  // Gives the next line's text to take, piece by piece as it is read, so that a long line is never
  // held whole as bytes; the reader moves past the line's end. A line may come in no piece at all.
  void ReadLine(const TTakeText& take);

 private:
  static const int kEndOfFile = -1;
  int Peek();
  void Skip() { ++position_; }
  // The most bytes that the line being read could still hold: those in the buffer and those the
  // file holds beyond them.
  std::size_t BytesLeft() const;

  TReadFunction read_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  std::size_t fileSize_;
  std::size_t delivered_ = 0;  // by the read function, in all
};
