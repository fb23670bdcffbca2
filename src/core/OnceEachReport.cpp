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

const std::string OnceEachReport::cutMark
    = " [cut: longer than " + std::to_string(OnceEachReport::mostReportLength) + " characters]\n";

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
        if (!threadReport.second.cut)
            passOnIfNew(threadReport.second.text);
    reports.clear();
}

OnceEachReport::int_type OnceEachReport::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return traits_type::not_eof(character);
    const char letter = traits_type::to_char_type(character);
    const std::lock_guard<std::mutex> lock(guard);
    const std::uint64_t writer = threadNumber();
    const auto [entry, opened] = reports.try_emplace(writer);
    OpenReport& report = entry->second;
    if (opened)
        report.opened = ++reportsOpened;
    if (report.cut) {
        if (letter == '\n')
            reports.erase(entry);
        return character;
    }
    report.text += letter;
    if (report.text.size() >= mostReportLength && letter != '\n') {
        passOnIfNew(report.text + cutMark);
        report.text.clear();
        report.cut = true;
    }
    // The oldest report is the likeliest to be one that its thread left
    // unfinished when it ended; the writer's own, opened last if it is new,
    // is never the one said and dropped.
    if (reports.size() > mostOpenReports) {
        const auto oldest = std::min_element(reports.begin(), reports.end(), [](const auto& a, const auto& b) {
            return a.second.opened < b.second.opened;
        });
        if (!oldest->second.cut)
            passOnIfNew(oldest->second.text);
        reports.erase(oldest);
    }
    return character;
}

int OnceEachReport::sync()
{
    const std::lock_guard<std::mutex> lock(guard);
    const auto report = reports.find(threadNumber());
    // A flush in the middle of a line leaves the report open.
    if (report != reports.end() && !report->second.cut && report->second.text.back() == '\n') {
        passOnIfNew(report->second.text);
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
