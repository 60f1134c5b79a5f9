// The program started with a file on its command line.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {}  // namespace
