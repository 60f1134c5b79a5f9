#include "system/write_steps.h"

TWriteStepCheck& WriteStepCheck() {
  static TWriteStepCheck check = [](TWriteStep) { return true; };
  return check;
}
