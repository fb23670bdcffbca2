/*
 * Starts a program with fork and execvp, sends its output to two files in a temporary directory
 * and collects its end through wait4. Every question about the end goes through reap, which takes
 * exit status and resource usage in one call and sets `ended`. From then on the pid is neither
 * signalled nor waited for, since the system may give it to another process. The output readers
 * open the capture files anew at each call, so they work during the run and after it.
 */
#include "harness/Process.h"

#include "harness/Polling.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

std::string fileContent(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

Process::Environment Process::inheritedEnvironment()
{
    Environment environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // Splits at the first equals sign, so A=b=c gives the name A and the value b=c.
        const std::size_t equals = variable.find('=');
        if (equals != std::string::npos)
            environment[variable.substr(0, equals)] = variable.substr(equals + 1);
    }
    return environment;
}

Process::Process(const std::string& command, const std::vector<std::string>& arguments,
                 const std::filesystem::path& workingDirectory, const Environment& environment)
{
    const std::string outputPath = (captureDirectory.path() / "stdout").string();
    const std::string errorPath = (captureDirectory.path() / "stderr").string();

    // Everything the child needs is built before the fork: after it, only
    // calls that are safe in a copy of a possibly threaded process.
    std::vector<std::string> argumentStrings{command};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Taken by reference: the pointers must lead into argumentStrings itself, which may not grow
    // from here on.
    for (std::string& argument : argumentStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variableStrings;
    for (const auto& [name, value] : environment)
        variableStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variableStrings)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const std::string directory = workingDirectory.string();

    pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + command);
    if (pid == 0) {
        const int input = open("/dev/null", O_RDONLY);
        const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (input < 0 || output < 0 || error < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0 || dup2(error, 2) < 0
            || chdir(directory.c_str()) != 0)
            _exit(127);
        // The test's variables stay the test's: the program sees only `environment`.
        environ = envp.data();
        // execvp looks up PATH through `environ`, so a bare command name is searched for on the
        // PATH of the given environment.
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and buffered output that
        // the child copied from the parent.
        _exit(127);
    }
}

Process::~Process()
{
    if (!ended) {
        kill(pid, SIGKILL);
        // Blocks until the killed child is collected, so that no zombie stays behind.
        reap(0);
    }
}

bool Process::reap(int options)
{
    if (ended)
        return true;
    int waitStatus = 0;
    rusage usage{};
    // With WNOHANG, wait4 returns 0 while the child runs, which gives false without blocking;
    // options of 0 wait for the end.
    if (wait4(pid, &waitStatus, options, &usage) != pid)
        return false;
    ended = true;
    // An exit code of 3 stays 3; an end by SIGKILL, signal 9, gives 137.
    status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    cpuTime = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    peakResident = usage.ru_maxrss;
    minorFaults = usage.ru_minflt;
    return true;
}

bool Process::running()
{
    return !reap(WNOHANG);
}

bool Process::waitForExit(std::chrono::milliseconds bound)
{
    return waitUntil([this] { return reap(WNOHANG); }, bound);
}

void Process::stop(std::chrono::milliseconds patience)
{
    if (ended)
        return;
    kill(pid, SIGTERM);
    if (waitForExit(patience))
        return;
    kill(pid, SIGKILL);
    reap(0);
}

void Process::signal(int number)
{
    if (!ended)
        kill(pid, number);
}

long Process::minorPageFaults() const
{
    if (ended)
        return minorFaults;
    // /proc/<pid>/stat: the name in parentheses may hold spaces and
    // parentheses; after it come the state and six numbers, then the minor faults.
    const std::string stat = fileContent("/proc/" + std::to_string(pid) + "/stat");
    // If nothing could be read, rfind gives npos, adding 1 wraps it to 0, and the result is 0
    // faults.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < 7; ++field)
        fields >> skipped;
    long faults = 0;
    fields >> faults;
    return faults;
}

std::string Process::standardOutput() const
{
    return fileContent(captureDirectory.path() / "stdout");
}

std::string Process::standardError() const
{
    return fileContent(captureDirectory.path() / "stderr");
}

std::uintmax_t Process::standardErrorSize() const
{
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(captureDirectory.path() / "stderr", missing);
    // The child creates the file itself after the fork, so it may not exist yet; that counts as
    // empty.
    return missing ? 0 : size;
}
