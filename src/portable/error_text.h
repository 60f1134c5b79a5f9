#pragma once

#include <string>

// The error box ends a sentence that its text leaves open: it adds a full stop when the text is not
// empty and its last character sorts above "." (so "x." and "(x)" stay as they are).
std::string WithFullStop(const std::string& message);
