// The language-file reader against plain reads of the same bytes through a buffer of the same
// size: files of one line of 16, 32 and 64 MiB, and ru.lng, eleven ordinary lines. Prints rows of
// the benchmark table: throughput, the ratio of the reader's time to plain reads' (into the memory
// of the line's text, and of its bytes), and the peak memory that reading one file adds to the
// process (its peak resident set, measured in a child).
//   reader_bench FOLDER   (where the long files are written)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "lang/lang_file.h"

namespace {

const std::size_t kBufferSize = 4096;  // the reader's own buffer
const double kMiB = 1024.0 * 1024.0;
// A line is held as its text only, decoded as it is read: a wide character for each byte of a
// single-byte code page (two bytes on Windows, four here), beside the reader's buffers.
const double kTextBytesPerByte = sizeof(wchar_t);

// Text in a single-byte code page, as the system decodes it: a character for each byte.
std::wstring DecodeLatin1(const std::string& bytes) {
  std::wstring text(bytes.size(), L'\0');
  std::transform(bytes.begin(), bytes.end(), text.begin(), [](char c) { return static_cast<unsigned char>(c); });
  return text;
}

class TFile {
 public:
  explicit TFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY)) {
    if (fd_ < 0) throw std::runtime_error("cannot open " + path);
  }
  ~TFile() { close(fd_); }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  int Descriptor() const { return fd_; }
  std::size_t Size() const {
    struct stat status;
    if (fstat(fd_, &status) != 0) throw std::runtime_error("cannot tell the size");
    return static_cast<std::size_t>(status.st_size);
  }
  std::size_t Read(char* buffer, std::size_t size) {
    const ssize_t count = read(fd_, buffer, size);
    if (count < 0) throw std::runtime_error("cannot read");
    return static_cast<std::size_t>(count);
  }

 private:
  int fd_;
};

std::size_t ReadWithReader(const std::string& path) {
  TFile file(path);
  return ReadLangTable([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); }, file.Size(),
                       DecodeLatin1, kBufferSize)[leSourceCaption]
      .size();
}

// The bytes read through the same buffer and dropped: what reading costs without keeping anything.
std::size_t ReadThrough(const std::string& path) {
  TFile file(path);
  std::vector<char> buffer(kBufferSize);
  std::size_t total = 0;
  while (const std::size_t count = file.Read(buffer.data(), buffer.size())) total += count;
  return total;
}

// The bytes read through the same buffer into memory of the file's size, made beforehand: the
// least it costs to hold them, as the reader holds a line.
std::size_t ReadIntoMemory(const std::string& path) {
  TFile file(path);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(lseek(file.Descriptor(), 0, SEEK_END)));
  lseek(file.Descriptor(), 0, SEEK_SET);
  std::vector<char> buffer(kBufferSize);
  while (const std::size_t count = file.Read(buffer.data(), buffer.size())) bytes.append(buffer.data(), count);
  return bytes.size();
}

// The bytes read through the same buffer into a text of a wide character for each byte, made
// beforehand for the whole file: the least it costs to hold a line as text, one plain read that
// keeps what it reads in the text's own memory.
std::size_t ReadIntoText(const std::string& path) {
  TFile file(path);
  std::wstring text;
  text.reserve(file.Size());
  std::vector<char> buffer(kBufferSize);
  while (const std::size_t count = file.Read(buffer.data(), buffer.size()))
    text.append(buffer.data(), buffer.data() + count);
  return text.size();
}

// The median time of one read, in seconds; each sample reads the file `repeats` times.
template <typename TRead>
double MedianSeconds(TRead read, const std::string& path, int repeats) {
  std::vector<double> samples;
  volatile std::size_t sink = 0;
  for (int sample = 0; sample < 7; ++sample) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) sink = sink + read(path);
    samples.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats);
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  throw std::runtime_error(std::string("no ") + field);
}

struct TColdRead {
  double seconds;
  double peakBytes;  // the resident memory that the read added at its peak
};

// One read of a large file in a fresh child, so that every read starts from the same memory: none
// that an earlier read freed is at hand, and all it holds must be made resident anew.
template <typename TRead>
TColdRead ReadInChild(TRead readFile, const std::string& path) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = StatusKiB("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    readFile(path);
    TColdRead result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakBytes = 1024.0 * static_cast<double>(StatusKiB("VmHWM:") - before);
    _exit(write(channel[1], &result, sizeof result) == sizeof result ? 0 : 1);
  }
  TColdRead result;
  const bool got = ::read(channel[0], &result, sizeof result) == sizeof result;
  close(channel[0]);
  close(channel[1]);
  waitpid(child, nullptr, 0);
  if (!got) throw std::runtime_error("the child measured nothing");
  return result;
}

// The median time and the largest peak of seven cold reads.
template <typename TRead>
TColdRead MedianColdRead(TRead read, const std::string& path) {
  std::vector<double> seconds;
  double peakBytes = 0;
  for (int sample = 0; sample < 7; ++sample) {
    const TColdRead result = ReadInChild(read, path);
    seconds.push_back(result.seconds);
    peakBytes = std::max(peakBytes, result.peakBytes);
  }
  std::sort(seconds.begin(), seconds.end());
  return {seconds[seconds.size() / 2], peakBytes};
}

// One line of ordinary text without any line end.
std::string WriteOneLineFile(const std::string& folder, int mebibytes) {
  const std::string path = folder + "/one-line-" + std::to_string(mebibytes) + "MiB.lng";
  std::ofstream file(path, std::ios::binary);
  const std::string block = [] {
    std::string text;
    while (text.size() < 1 << 16) text += "The quick brown fox jumps over the lazy dog. ";
    return text.substr(0, 1 << 16);
  }();
  for (int i = 0; i < mebibytes * 16; ++i) file << block;
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reader_bench FOLDER\n");
    return 1;
  }
  for (const int mebibytes : {16, 32, 64}) {
    const std::string path = WriteOneLineFile(argv[1], mebibytes);
    const double size = mebibytes * kMiB;
    const TColdRead reader = MedianColdRead(ReadWithReader, path);
    const TColdRead text = MedianColdRead(ReadIntoText, path);
    const TColdRead kept = MedianColdRead(ReadIntoMemory, path);
    const TColdRead dropped = MedianColdRead(ReadThrough, path);
    std::printf("| reader: one line of %d MiB | %.0f MiB/s; plain read into the text's memory %.0f MiB/s (%.2f x its "
                "time), into the bytes' %.0f MiB/s (%.2f x), dropping the bytes %.0f MiB/s (%.2f x); peak memory "
                "%.2f x the text's own, %.2f x the file | <= 2 x, <= 1.1 x |\n",
                mebibytes, size / kMiB / reader.seconds, size / kMiB / text.seconds, reader.seconds / text.seconds,
                size / kMiB / kept.seconds, reader.seconds / kept.seconds, size / kMiB / dropped.seconds,
                reader.seconds / dropped.seconds, reader.peakBytes / (size * kTextBytesPerByte),
                reader.peakBytes / size);
  }

  const std::string ordinary = PLOTWRIGHT_DATA_DIR "/ru.lng";
  const double reader = MedianSeconds(ReadWithReader, ordinary, 20000);
  const double kept = MedianSeconds(ReadIntoMemory, ordinary, 20000);
  std::printf("| reader: ru.lng, 11 ordinary lines | %.2f us a file (open, read, close); plain read into memory "
              "%.2f us (%.2f x its time) | <= 2 x |\n",
              reader * 1e6, kept * 1e6, reader / kept);
  return 0;
}
