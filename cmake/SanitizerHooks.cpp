// Linked into every program of a sanitized build.

extern "C" {

/// The graphics driver keeps a few allocations in its globals. Once it is unloaded they look like
/// leaks that nobody made, so here nothing is ever unloaded.
int dlclose(void*) {
    return 0;
}

/// SDL's start on a real display asks the system's message bus, whose library keeps a buffer for
/// the rest of the process.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// What was suppressed is no news, and would spoil the one line that a program ends with.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// These libraries are not instrumented, so the sanitizer sees their accesses but not their locks.
/// The sound library starts the sound server's client threads even for a device that only mixes.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "race:swrast_dri.so\n"
           "deadlock:swrast_dri.so\n"
           "called_from_lib:libpulse.so\n"
           "called_from_lib:libpulsecommon\n"
           "race:libpulse\n"
           "deadlock:libpulse\n";
}

}  // extern "C"
