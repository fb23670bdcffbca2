/*
 * Writes text through a OnceEachLine stream buffer and compares what reaches the buffer behind it
 * with the expected text. Each case is a list of pieces, written in order with a flush after each
 * one, so a line may arrive split over several writes, come back later, or end without a line
 * break.
 */
#include "core/OnceEachLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Writes {
    const char* label;
    std::vector<std::string> pieces;
    std::string passedOn;
};

// GoogleTest finds this by argument-dependent lookup and prints the label when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const Writes& writes, std::ostream* out)
{
    *out << writes.label;
}

class OnceEachLineCase : public testing::TestWithParam<Writes> {};

} // namespace

TEST_P(OnceEachLineCase, PassesOnEachDistinctLineOnce)
{
    std::stringbuf target;
    {
        // The inner block destroys the stream and then the filter before target is read, so an
        // unbroken last line such as "tail" has its last chance to come out.
        OnceEachLine filter(&target);
        std::ostream stream(&filter);
        for (const std::string& piece : GetParam().pieces)
            stream << piece << std::flush;
    }
    EXPECT_EQ(target.str(), GetParam().passedOn);
}

INSTANTIATE_TEST_SUITE_P(Lines, OnceEachLineCase,
                         testing::Values(Writes{"distinct", {"a\n", "b\n"}, "a\nb\n"},
                                         Writes{"repeated", {"a\n", "b\n", "a\n", "a\n", "b\n"}, "a\nb\n"},
                                         // SFML writes a message in pieces, flushing on the way.
                                         Writes{
                                             "inPieces",
                                             {"Failed to load ", "image \"x\"", "\n", "Failed to load image \"x\"\n"},
                                             "Failed to load image \"x\"\n"},
                                         Writes{"lastLineUnbroken", {"a\n", "tail"}, "a\ntail"},
                                         Writes{"emptyLines", {"\n", "\n", "a\n"}, "\na\n"}),
                         [](const testing::TestParamInfo<Writes>& instance) { return instance.param.label; });
