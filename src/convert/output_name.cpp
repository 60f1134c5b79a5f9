/*
 * Derives the output path from the source's length alone.
 */
#include "convert/output_name.h"

std::optional<std::wstring> ProposedOutputName(const std::wstring& source) {
  if (source.size() <= 5) return std::nullopt;
  // Six characters suffice: "ab.txt" keeps "ab." and gives "ab.gam".
  return source.substr(0, source.size() - 3) + L"gam";
}
