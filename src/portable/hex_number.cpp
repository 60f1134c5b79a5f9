#include "portable/hex_number.h"

// Written by hand: the C library's formatted printing would bring its whole formatter into the exe
// for this one number.
std::string HexNumber(unsigned long value, int digits) {
  std::string reversed;
  for (; value != 0 || static_cast<int>(reversed.size()) < digits; value /= 16)
    reversed += "0123456789ABCDEF"[value % 16];
  return "0x" + std::string(reversed.rbegin(), reversed.rend());
}
