#pragma once

// Ends the viewer with an exit status; thrown where a run must stop and
// caught by the program's entry, so open files and the terminal are put
// back in order on the way out.
struct program_exit {
  int status;
};
