/*
 * Copies a window property out of Xlib's buffer into a vector, so callers have nothing to free.
 */
#include "platform/posix/WindowProperty.h"

std::vector<long> numbersOf(Display* display, Window window, const char* name, Atom type, long count)
{
    std::vector<long> values;
    // An atom that no client has made names no property that is set.
    const Atom property = XInternAtom(display, name, True);
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // A property of another type still gives Success, with no items, so the type is compared as
    // well.
    if (property != None
        && XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items, &after,
                              &data)
            == Success
        && actualType == type && format == 32) {
        const long* numbers = reinterpret_cast<const long*>(data);
        values.assign(numbers, numbers + items);
    }
    // Xlib can allocate a buffer even when the checks above fail, so it is freed outside them.
    if (data)
        XFree(data);
    return values;
}
