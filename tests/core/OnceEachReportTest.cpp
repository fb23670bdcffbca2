#include "core/OnceEachReport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Two of OpenAL's reports from different calls, as SFML ends them: with a
// blank line and std::endl. They share every line but the first and the call's.
const std::string pitchReport = "An internal OpenAL call failed in SoundSource.cpp(83).\n"
                                "Expression:\n"
                                "   alSourcef(source, AL_PITCH, pitch)\n"
                                "Error description:\n"
                                "   AL_INVALID_NAME\n"
                                "   A bad name (ID) has been specified.\n"
                                "\n";
const std::string volumeReport = "An internal OpenAL call failed in SoundSource.cpp(91).\n"
                                 "Expression:\n"
                                 "   alSourcef(source, AL_GAIN, volume)\n"
                                 "Error description:\n"
                                 "   AL_INVALID_NAME\n"
                                 "   A bad name (ID) has been specified.\n"
                                 "\n";
const std::string imageFailure = "Failed to load image \"x\"\n";

struct Writes {
    const char* label;
    // Each is written and then flushed.
    std::vector<std::string> pieces;
    std::string passedOn;
};

void PrintTo(const Writes& writes, std::ostream* out)
{
    *out << writes.label;
}

class OnceEachReportCase : public testing::TestWithParam<Writes> {};

} // namespace

TEST_P(OnceEachReportCase, PassesOnEachDistinctReportOnce)
{
    std::stringbuf target;
    {
        OnceEachReport filter(&target);
        std::ostream stream(&filter);
        for (const std::string& piece : GetParam().pieces)
            stream << piece << std::flush;
    }
    EXPECT_EQ(target.str(), GetParam().passedOn);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, OnceEachReportCase,
    testing::Values(Writes{"distinct", {"a\n", "b\n"}, "a\nb\n"},
                    Writes{"repeated", {"a\n", "b\n", "a\n", "a\n", "b\n"}, "a\nb\n"},
                    // A flush in the middle of a line does not end the report.
                    Writes{"inPieces", {"Failed to load ", "image \"x\"", "\n", imageFailure}, imageFailure},
                    Writes{"lastLineUnbroken", {"a\n", "tail"}, "a\ntail"},
                    Writes{"multiLineReportsWhole",
                           {pitchReport, volumeReport, pitchReport, volumeReport},
                           pitchReport + volumeReport},
                    Writes{"amongSingleLines",
                           {imageFailure, pitchReport, imageFailure, volumeReport, pitchReport, imageFailure},
                           imageFailure + pitchReport + volumeReport}),
    [](const testing::TestParamInfo<Writes>& instance) { return instance.param.label; });

TEST(OnceEachReport, KeepsAReportTogetherWhileAnotherThreadReports)
{
    std::stringbuf target;
    {
        OnceEachReport filter(&target);
        std::ostream stream(&filter);
        const std::string::size_type half = pitchReport.size() / 2;
        stream << pitchReport.substr(0, half);
        std::thread audio([&filter] {
            std::ostream audioStream(&filter);
            audioStream << volumeReport << std::flush;
        });
        audio.join();
        stream << pitchReport.substr(half) << std::flush;
    }
    EXPECT_EQ(target.str(), volumeReport + pitchReport);
}

// A thread that ends in the middle of a report: the next thread, which may be
// given the same id, reports apart from it, and the unfinished half is still
// said in the end.
TEST(OnceEachReport, KeepsAnEndedThreadsUnfinishedReportApartFromTheNextThreads)
{
    std::stringbuf target;
    {
        OnceEachReport filter(&target);
        std::thread([&filter] {
            std::ostream stream(&filter);
            stream << "Failed to create" << std::flush;
        }).join();
        std::thread([&filter] {
            std::ostream stream(&filter);
            stream << imageFailure << std::flush;
        }).join();
        EXPECT_EQ(target.str(), imageFailure);
    }
    EXPECT_EQ(target.str(), imageFailure + "Failed to create");
}

// The last 4,096 distinct reports are remembered, and no more: a repeat of the
// first after 4,095 others is dropped, and after one more it is said again.
TEST(OnceEachReport, RemembersTheLast4096Reports)
{
    std::stringbuf target;
    OnceEachReport filter(&target);
    std::ostream stream(&filter);
    const auto report = [](int number) { return "report " + std::to_string(number) + "\n"; };
    for (int number = 0; number < 4096; ++number)
        stream << report(number) << std::flush;
    const std::string saidOnce = target.str();
    stream << report(0) << std::flush;
    EXPECT_EQ(target.str(), saidOnce) << "forgotten early";
    stream << report(4096) << std::flush << report(0) << std::flush;
    EXPECT_EQ(target.str(), saidOnce + report(4096) + report(0)) << "never forgotten";
}

// 64 ended threads left their reports open; the main thread, known to the
// filter before them, then writes one: the oldest open report is said to make
// room, and the writer's own is kept whole.
TEST(OnceEachReport, KeepsAtMost64OpenReportsAndNeverDropsTheWritersOwn)
{
    std::stringbuf target;
    OnceEachReport filter(&target);
    std::ostream stream(&filter);
    stream << "first\n" << std::flush;
    for (int number = 0; number < 64; ++number)
        std::thread([&filter, number] {
            std::ostream threadStream(&filter);
            threadStream << "open " << number << std::flush;
        }).join();
    EXPECT_EQ(target.str(), "first\n") << "said before 64 were open";
    stream << imageFailure << std::flush;
    EXPECT_EQ(target.str(), "first\nopen 0" + imageFailure);
}

// A report without a line break is held at most so long: said cut, with the
// mark, once; the rest of its line is dropped, and the next report is whole.
TEST(OnceEachReport, CutsAReportAtItsLongest)
{
    std::stringbuf target;
    {
        OnceEachReport filter(&target);
        std::ostream stream(&filter);
        const std::string endless(3 * OnceEachReport::mostReportLength, 'x');
        stream << endless << std::flush << endless << "\n" << std::flush << imageFailure << std::flush;
    }
    EXPECT_EQ(target.str(),
              std::string(OnceEachReport::mostReportLength, 'x') + OnceEachReport::cutMark + imageFailure);
}
