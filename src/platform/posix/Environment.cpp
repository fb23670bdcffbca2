/*
 * Sets an environment variable through setenv, whose last argument, 1, replaces an existing value.
 */
#include "platform/Platform.h"

#include <cstdlib>

void setEnvironmentVariable(const char* name, const char* value)
{
    setenv(name, value, 1);
}
