#include "portable/journal_text.h"

namespace {

const std::string_view kMagic = "PWJRNL1\n";
// The magic, the volume, the index, the text's length and the checksum.
const std::size_t kHeaderSize = 8 + 4 + 8 + 4 + 4;

void Append(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t Read(std::string_view bytes, std::size_t offset, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

// FNV-1a over the header before the checksum and the text: a cut or a torn page changes it.
std::uint32_t Checksum(std::string_view header, std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const std::string_view part : {header, text})
    for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

std::string JournalBytes(const TFileIdentity& file, std::string_view text) {
  std::string bytes(kMagic);
  Append(bytes, file.volume, 4);
  Append(bytes, file.index, 8);
  Append(bytes, text.size(), 4);
  Append(bytes, Checksum(bytes, text), 4);
  bytes += text;
  return bytes;
}

std::optional<std::string> JournalText(std::string_view journal, const TFileIdentity& file) {
  if (journal.size() < kHeaderSize || journal.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  const std::string_view text = journal.substr(kHeaderSize);
  const TFileIdentity named = {static_cast<std::uint32_t>(Read(journal, 8, 4)), Read(journal, 12, 8)};
  if (named != file || Read(journal, 20, 4) != text.size() ||
      Read(journal, 24, 4) != Checksum(journal.substr(0, 24), text))
    return std::nullopt;
  return std::string(text);
}
