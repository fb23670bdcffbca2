/*
 * Sets an environment variable through the C runtime, where an empty value removes it.
 */
#include "platform/Platform.h"

#include <cstdlib>

void setEnvironmentVariable(const char* name, const char* value)
{
    _putenv_s(name, value);
}
