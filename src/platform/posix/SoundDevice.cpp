#include "platform/Platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

bool defaultSoundOutputOpens(bool (*opensDefaultOutput)())
{
    const pid_t child = fork();
    if (child < 0)
        return true;
    if (child == 0) {
        // Sound libraries explain a missing device at length; one line of ours is enough.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        _exit(opensDefaultOutput() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return true;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
