#include <cstdlib>

// The run-time library's default terminate handler writes the uncaught exception's demangled type
// to the console, which a GUI program does not have; its demangler and formatted printing would
// be a quarter of the exe. Every exception is caught by the application, so ending at once loses
// nothing.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
