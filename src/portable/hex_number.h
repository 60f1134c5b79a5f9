#pragma once

#include <string>

// The number in hexadecimal, as the system's documentation writes error codes: "0x" and capital
// digits, with leading zeros up to the given number of digits ("0x3002").
std::string HexNumber(unsigned long value, int digits);
