#include <cstdlib>

// The run-time library's default terminate handler writes the uncaught exception's demangled type
// to the console, which a GUI program does not have; its demangler and formatted printing would
// be a quarter of the exe. Every window procedure, callback and event handler runs inside the
// guard, which catches every exception; one that got past it all the same would be a fault of the
// program, and ending at once is all that is left to do.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
