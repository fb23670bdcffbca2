#pragma once

#include <map>
#include <mutex>
#include <set>
#include <streambuf>
#include <string>
#include <thread>

// A stream buffer that passes each distinct report on to `target` the first
// time it is written and drops its repeats. SFML reports a failure once per
// object (every enemy without its picture says so again), so its error stream,
// put through this, stays as long as the list of distinct failures. A report
// ends where it is flushed at the end of a line, as std::endl does: OpenAL's
// and OpenGL's reports run over several lines, some of which every such report
// shares, and are said or dropped whole.
class OnceEachReport : public std::streambuf {
public:
    explicit OnceEachReport(std::streambuf* target);
    ~OnceEachReport() override;
    OnceEachReport(const OnceEachReport&) = delete;
    OnceEachReport& operator=(const OnceEachReport&) = delete;

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    void passOnIfNew(const std::string& report);

    std::streambuf* target;
    // SFML's audio thread reports while the main thread may be reporting too:
    // each thread's report is gathered apart, so that the two never mix.
    std::mutex guard;
    std::map<std::thread::id, std::string> reports;
    std::set<std::string> said;
};
