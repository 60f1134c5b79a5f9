/*
 * Turns an error number into message text, with the number itself as the fallback.
 */
#include "portable/in_out_error.h"

std::string InOutErrorMessage(unsigned long errorNumber) {
  switch (errorNumber) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
  }
  // 32, for example, gives "I/O error 32".
  return "I/O error " + std::to_string(errorNumber);
}
