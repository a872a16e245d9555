// Linked into every program of a sanitized build.

extern "C" {

/// The graphics driver keeps a few allocations in its globals. Once it is unloaded they look like
/// leaks that nobody made, so here nothing is ever unloaded.
int dlclose(void*) {
    return 0;
}

/// These libraries are not instrumented, so the sanitizer sees their accesses but not their locks.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "race:swrast_dri.so\n"
           "deadlock:swrast_dri.so\n";
}

}  // extern "C"
