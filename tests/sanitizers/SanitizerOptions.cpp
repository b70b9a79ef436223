// The sanitizer build's run-time options, built into each test binary (see mirvo_test_binary in
// tests/CMakeLists.txt): the options every binary shares, then those its own line there adds,
// and the leak suppressions of tests/sanitizers/*.supp that apply to it. ASAN_OPTIONS,
// LSAN_OPTIONS and UBSAN_OPTIONS in the environment still come on top.
#include "MirvoSanitizerSuppressions.h"

#ifndef MIRVO_ASAN_OPTIONS
#define MIRVO_ASAN_OPTIONS ""
#endif

extern "C" {
// Every fault stops the test with its report; leaks are looked for at the end of each test
// process. The leak checker's own walk over the dynamic thread-local blocks of the loaded
// libraries can crash at exit (a block range of the system's libraries it misreads), ending a
// passing test with a fatal error; without its tracking of those blocks a pointer kept only
// there would show as a leak, never hide one.
const char* __asan_default_options() {
    return "detect_leaks=1:strict_init_order=1:check_initialization_order=1:"
           "detect_stack_use_after_return=1:intercept_tls_get_addr=0" MIRVO_ASAN_OPTIONS;
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_suppressions() {
    return kMirvoLeakSuppressions;
}
}
