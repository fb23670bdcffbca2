#include "core/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t signalled = 0;

void noteQuit(int)
{
    signalled = 1;
}

} // namespace

void quitOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = noteQuit;
    sigemptyset(&action.sa_mask);
    // Back to the default after the first one: the second signal of a kind kills.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool quitSignalled()
{
    return signalled != 0;
}
