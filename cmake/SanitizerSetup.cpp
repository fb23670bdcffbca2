// Linked into the game and the test programs of the sanitizer build only.

#include <dlfcn.h>

#include <cstdio>

// Read by the checkers' run-time libraries at start-up: leaks are reported, and
// undefined behaviour is reported with its stack.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace {

// Mesa's software driver leaves a little memory behind when OpenGL unloads it
// at exit, and a leak report that cannot name the unloaded library cannot be
// suppressed either. Held loaded from start-up to the end, the driver keeps
// that memory reachable, while the game's own leaks are still reported.
struct SoftwareGlDriverKeptLoaded {
    SoftwareGlDriverKeptLoaded()
    {
        if (!dlopen(ZEPHYRION_SOFTWARE_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE))
            std::fprintf(stderr, "Zephyrion: cannot keep the OpenGL driver loaded: %s\n", dlerror());
    }
} softwareGlDriverKeptLoaded;

} // namespace
