// Built into rawview only under the sanitizers. SDL's start-up leaves
// buffers of the D-Bus library for the life of the process: not rawview's
// to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
