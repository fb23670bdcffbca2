#pragma once

#include <X11/Xlib.h>

#include <vector>

// A property of an X11 window made of 32-bit numbers of the given type, at most
// `count` of them; empty where it is not set or is of another kind. Xlib hands
// each number back in a long, sign-extended.
std::vector<long> numbersOf(Display* display, Window window, const char* name, Atom type, long count);
