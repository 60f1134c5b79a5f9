#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The journal of a write in place: the text a file held before the write began, kept so that the
// file can be given it back when the write did not finish. It names the file by the system's
// identity of it, so that it is never put into another file (one the user's editor saved in its
// place since), and carries the text's length and checksum, so that a journal that a crash cut
// while it was being written is known as such.
struct TFileIdentity {
  std::uint32_t volume;  // the volume's serial number
  std::uint64_t index;   // the file's index on its volume
  bool operator==(const TFileIdentity&) const = default;
};

// The journal's bytes for the file's text.
std::string JournalBytes(const TFileIdentity& file, std::string_view text);

// The text the journal keeps for the file; nothing when the journal is not whole, or is another
// file's.
std::optional<std::string> JournalText(std::string_view journal, const TFileIdentity& file);
