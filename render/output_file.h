#pragma once
// A file that replaces its target in one step. It is written under a
// temporary name in the target's directory (no name at all where the file
// system allows) and renamed onto the target once it is whole, so the target
// holds either its old contents or a whole new file, whatever runs at the
// same time or however the run ends. Devices, pipes and the other special
// files cannot be replaced: they are written directly.
#include <cstdio>
#include <string>

struct output_file {
  std::FILE* stream = nullptr;  // where the bytes go
  std::string target;           // the name the file is put under
  bool direct = false;          // written in place, not replaced
  bool unnamed = false;         // the temporary file has no name yet
  std::string temp_name;        // the temporary file's name, when it has one
  int write_error = 0;          // errno of the first failed write, if any
};

// Opens a file to go to target. False, with errno set, when nothing can be
// created.
bool output_open(output_file& file, const char* target);

// Writes bytes, keeping the reason of the first failure for the commit.
void output_write(output_file& file, const void* bytes, std::size_t size);

// Flushes and closes the file and puts it in place. False, with errno set,
// when any of its bytes did not reach the disk; the target is then left as
// it was and no temporary file remains.
bool output_commit(output_file& file);

// Closes the file and throws it away; the target stays as it was.
void output_discard(output_file& file);

// Whether a temporary file may start without a name (where the file system
// allows); on by default. Tests turn it off to cover the named path.
void output_allow_unnamed(bool allowed);
