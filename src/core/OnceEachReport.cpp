#include "core/OnceEachReport.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Ended threads that left a report unfinished, and the distinct reports said,
// kept at most: the filter's memory stays small however long the game runs.
const std::size_t mostOpenReports = 64;
const std::size_t mostRemembered = 4096;

std::uint64_t threadNumber()
{
    static std::atomic<std::uint64_t> threadsSeen{0};
    thread_local const std::uint64_t number = ++threadsSeen;
    return number;
}

struct LiveFilters {
    std::mutex guard;
    std::vector<OnceEachReport*> filters;
};

LiveFilters& liveFilters()
{
    static LiveFilters live;
    return live;
}

} // namespace

OnceEachReport::OnceEachReport(std::streambuf* reportTarget) : target(reportTarget)
{
    LiveFilters& live = liveFilters();
    const std::lock_guard<std::mutex> lock(live.guard);
    live.filters.push_back(this);
}

OnceEachReport::~OnceEachReport()
{
    LiveFilters& live = liveFilters();
    {
        const std::lock_guard<std::mutex> lock(live.guard);
        live.filters.erase(std::find(live.filters.begin(), live.filters.end(), this));
    }
    // A last report that was never flushed is still said.
    passOnHeld();
}

void OnceEachReport::passOnEverythingHeld()
{
    LiveFilters& live = liveFilters();
    const std::lock_guard<std::mutex> lock(live.guard);
    for (OnceEachReport* filter : live.filters)
        filter->passOnHeld();
}

void OnceEachReport::passOnHeld()
{
    const std::lock_guard<std::mutex> lock(guard);
    for (const auto& threadReport : reports)
        passOnIfNew(threadReport.second);
    reports.clear();
}

OnceEachReport::int_type OnceEachReport::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return traits_type::not_eof(character);
    const std::lock_guard<std::mutex> lock(guard);
    reports[threadNumber()] += traits_type::to_char_type(character);
    // The oldest thread's report is the likeliest to be one that its thread
    // left unfinished when it ended.
    if (reports.size() > mostOpenReports) {
        passOnIfNew(reports.begin()->second);
        reports.erase(reports.begin());
    }
    return character;
}

int OnceEachReport::sync()
{
    const std::lock_guard<std::mutex> lock(guard);
    const auto report = reports.find(threadNumber());
    // A flush in the middle of a line leaves the report open.
    if (report != reports.end() && report->second.back() == '\n') {
        passOnIfNew(report->second);
        reports.erase(report);
    }
    return 0;
}

void OnceEachReport::passOnIfNew(const std::string& report)
{
    const std::size_t key = std::hash<std::string>()(report);
    if (!said.insert(key).second)
        return;
    saidInOrder.push_back(key);
    if (saidInOrder.size() > mostRemembered) {
        said.erase(saidInOrder.front());
        saidInOrder.pop_front();
    }
    target->sputn(report.data(), static_cast<std::streamsize>(report.size()));
    target->pubsync();
}
