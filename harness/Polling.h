#pragma once

#include <chrono>
#include <thread>

// Asks `condition` again and again until it holds or `bound` has passed, and
// returns its last answer. A test passes on the condition, never on the time
// it waited: a slow machine only makes the wait longer.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
