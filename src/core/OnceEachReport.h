#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <streambuf>
#include <string>
#include <unordered_set>

// A stream buffer that passes each distinct report on to `target` the first
// time it is written and drops its repeats. SFML reports a failure once per
// object (every enemy without its picture says so again), so its error stream,
// put through this, stays as long as the list of distinct failures. A report
// ends where it is flushed at the end of a line, as std::endl does: OpenAL's
// and OpenGL's reports run over several lines, some of which every such report
// shares, and are said or dropped whole. A report longer than
// `mostReportLength` is said that long, with a mark that it was cut, and the
// rest of its line is dropped.
class OnceEachReport : public std::streambuf {
public:
    static constexpr std::size_t mostReportLength = 4096;
    static const std::string cutMark;

    explicit OnceEachReport(std::streambuf* target);
    ~OnceEachReport() override;
    OnceEachReport(const OnceEachReport&) = delete;
    OnceEachReport& operator=(const OnceEachReport&) = delete;

    // Says every report that any filter still holds unfinished, for a process
    // that ends at once, without running destructors.
    static void passOnEverythingHeld();

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    void passOnHeld();
    void passOnIfNew(const std::string& report);

    std::streambuf* target;
    // SFML's audio thread reports while the main thread may be reporting too:
    // each thread's report is gathered apart, so that the two never mix. A
    // thread is known by a number never given to another, as a thread that
    // ends hands its id on to the next one made.
    std::mutex guard;
    struct OpenReport {
        // When it was opened, counted in reports.
        std::uint64_t opened = 0;
        std::string text;
        // Said already, cut at its length: the rest of its line is dropped.
        bool cut = false;
    };
    std::map<std::uint64_t, OpenReport> reports;
    std::uint64_t reportsOpened = 0;
    // The reports said, by their hash, as many as the last few thousand: a
    // report said longer ago than that is said again.
    std::unordered_set<std::size_t> said;
    std::deque<std::size_t> saidInOrder;
};
