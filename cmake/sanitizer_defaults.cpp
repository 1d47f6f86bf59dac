// What every sanitized program of the project tells the leak sanitizer, so that it runs as clean when started by hand
// as under ctest.
#if defined(__SANITIZE_ADDRESS__)

// What system libraries keep until the program ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
