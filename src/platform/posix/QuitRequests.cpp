#include "platform/Platform.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace {

// Set on whichever thread the signal lands, read by the main thread's loop.
std::atomic<bool> quitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void noteQuit(int)
{
    quitAsked = true;
}

} // namespace

// SIGTERM (a session ending), SIGINT (Ctrl+C in the starting terminal) and
// SIGHUP (the terminal gone). Back to the default after the first one: a
// second signal of the kind, while the game is still quitting, ends it at once.
void quitOnRequests()
{
    struct sigaction action = {};
    action.sa_handler = noteQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction inherited = {};
        sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

// An X session that ends sends its programs SIGTERM or SIGHUP.
void quitWhenTheSessionEnds(sf::WindowHandle, void (*)())
{
}

bool quitRequested()
{
    return quitAsked;
}
