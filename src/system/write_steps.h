#pragma once

// The steps of a write of config.ini that change the disk, in their order, and the check made
// after each. The program never changes the check, which lets every step go on; a test gives one
// that ends its process after a step, as a crash or a kill would, or takes a step as failed, as a
// share that dropped would, so that what the next read finds is seen for every moment.
enum class TWriteStep {
  JournalMade,     // the journal is there, empty
  JournalWritten,  // ... holding the old text
  JournalFlushed,  // ... on the disk
  Extended,        // the file has the room for a longer text
  Written,         // the new text is written from the file's start
  EndSet,          // the file ends where the new text does
  Flushed,         // the new text is on the disk
  JournalEmptied,  // the journal holds nothing: the write is done
  JournalRemoved,
  PutBack,  // a failed write's old text written back
};

// False when the step is to be taken as failed (GetLastError says why).
using TWriteStepCheck = bool (*)(TWriteStep step);

TWriteStepCheck& WriteStepCheck();

// The check of the step just done, with the step's own result: false when either failed.
inline bool StepDone(TWriteStep step, bool done) { return done && WriteStepCheck()(step); }
