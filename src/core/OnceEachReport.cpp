#include "core/OnceEachReport.h"

OnceEachReport::OnceEachReport(std::streambuf* reportTarget) : target(reportTarget)
{
}

OnceEachReport::~OnceEachReport()
{
    // A last report that was never flushed is still said.
    for (const auto& threadReport : reports)
        passOnIfNew(threadReport.second);
}

OnceEachReport::int_type OnceEachReport::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return traits_type::not_eof(character);
    const std::lock_guard<std::mutex> lock(guard);
    reports[std::this_thread::get_id()] += traits_type::to_char_type(character);
    return character;
}

int OnceEachReport::sync()
{
    const std::lock_guard<std::mutex> lock(guard);
    const auto report = reports.find(std::this_thread::get_id());
    // A flush in the middle of a line leaves the report open.
    if (report != reports.end() && report->second.back() == '\n') {
        passOnIfNew(report->second);
        reports.erase(report);
    }
    return 0;
}

void OnceEachReport::passOnIfNew(const std::string& report)
{
    if (said.insert(report).second) {
        target->sputn(report.data(), static_cast<std::streamsize>(report.size()));
        target->pubsync();
    }
}
