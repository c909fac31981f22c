// Built into rawview only under the sanitizers. SDL's start-up leaves
// buffers of the D-Bus library for the life of the process: not rawview's
// to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The suppressed bytes are no news on standard error, which rawview's
// messages share.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
