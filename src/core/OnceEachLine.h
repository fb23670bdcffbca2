#pragma once

#include <set>
#include <streambuf>
#include <string>

// A stream buffer that passes each distinct line on to `target` the first time
// it is written and drops its repeats. SFML reports a failure once per object
// (every enemy without its picture says so again), so its error stream, put
// through this, stays as long as the list of distinct failures.
class OnceEachLine : public std::streambuf {
public:
    explicit OnceEachLine(std::streambuf* target);
    ~OnceEachLine() override;
    OnceEachLine(const OnceEachLine&) = delete;
    OnceEachLine& operator=(const OnceEachLine&) = delete;

protected:
    int_type overflow(int_type character) override;

private:
    void passOnIfNew();

    std::streambuf* target;
    std::string line;
    std::set<std::string> said;
};
