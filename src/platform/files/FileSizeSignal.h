// Stands in for the write errors of the Windows file services: there a write beyond a size limit
// fails, while POSIX first sends SIGXFSZ, whose default action ends the process.
#pragma once

// From a call on, a write beyond the process's file-size limit fails with EFBIG, which
// the file layers report like a full disk, instead of ending the program with every unsaved
// document. A handler that someone installed for the signal is left alone.
void IgnoreFileSizeSignal();
