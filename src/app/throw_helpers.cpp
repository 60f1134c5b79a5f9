// The standard library's containers and strings raise their errors (out of memory, a string too
// long, an empty std::function called) through helper functions of the run-time library. Its own
// helpers all live in one object that also brings every standard exception class with the string
// type that those keep their texts in: some 50 KB, a quarter of the exe, for errors that a correct
// program never meets. The helpers that the program calls are defined here instead, and raise the
// program's own Exception, shown by the error box like any other; running out of memory still
// raises std::bad_alloc. Should the program come to call another, the linker says so: the library's
// object would then be linked beside these, and define them twice.
#include <new>

#include "portable/exception.h"

namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_length_error(const char* what) { throw Exception(what); }
void __throw_logic_error(const char* what) { throw Exception(what); }
void __throw_out_of_range_fmt(const char* format, ...) { throw Exception(format); }
void __throw_bad_function_call() { throw Exception("bad function call"); }

}  // namespace std
