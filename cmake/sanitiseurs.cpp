// Linked into every program of a sanitizer build, and only there.
//
// A library, once loaded, stays loaded until the process ends. LeakSanitizer looks for leaks as the process exits. A
// library unloaded before then (Mesa's graphics driver, which EGL unloads as Qt's Wayland platform ends) takes its
// data with it: a block that only the library's own data still pointed to is then reported as a leak, allocated in an
// "<unknown module>" that no suppression can name. Kept loaded, the library's data is searched like any other, and a
// block lost by the program itself is reported as before, its stack named. The libraries' finalisers still run, at
// the process's end. The programs export this definition (-Wl,--export-dynamic-symbol=dlclose), so that the
// libraries' calls reach it rather than the C library's.

#include <dlfcn.h>

extern "C" int dlclose(void* /*bibliotheque*/) noexcept {
    return 0;
}

// The sanitizer of this compiler (GCC 12) misreads the C library's (glibc 2.36) blocks of thread-local storage that a
// library loaded at run time gets, when it follows __tls_get_addr: the leak check then scans a range it made up and
// crashes ("Tracer caught signal 11", while scanning "DTLS"), most often once Mesa's driver stays loaded. Those
// blocks go unfollowed: that can only add a report, never hide one. The environment's ASAN_OPTIONS come after this.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
