/*
 * Turns a list of frame records into a plain text report on an open stream. printFrameReport works
 * on pointers into the caller's list and hands groups of them to printPhase, which gets its
 * figures from spreadOf and rankValue; single frames go through printFrame. The table of phases
 * comes first, then the frames over budget, those with events and the slowest, so one frame can
 * appear in several lists.
 */
#include "FrameReport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr std::size_t slowestShown = 10;

// The phases in the order the level plays them, then all frames together.
const char* const phaseOrder[] = {"title", "intro", "waves", "cannons", "bombers", "eye walls", "boss", "death"};

// Starts with a colon and ends with a line break, so it completes the heading printed just before
// it.
const char* const frameColumns
    = ": iteration, level frame, phase, total = logic + drawing + display (ms), sprites, loads, what happened\n";

// A frame's budget at 60 frames a second.
constexpr double frameBudget = 1000.0 / 60;

struct Spread {
    double median;
    double p99;
    double max;
};

// Nearest rank: the value that `share` of the frames do not exceed.
double rankValue(const std::vector<double>& sorted, double share)
{
    // With 150 frames a share of 0.99 gives 148.5, rounded up to rank 149, which is index 148.
    // Under 100 frames that share always gives the maximum. `sorted` must not be empty, which
    // printPhase sees to by returning early.
    const std::size_t rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

using FrameField = double FrameRecord::*;

Spread spreadOf(const std::vector<const FrameRecord*>& frames, FrameField field)
{
    std::vector<double> values;
    for (const FrameRecord* frame : frames)
        values.push_back(frame->*field);
    std::sort(values.begin(), values.end());
    // The sort puts the maximum last. Of four values the median is the second, the lower of the
    // middle two, not their mean.
    return {rankValue(values, 0.5), rankValue(values, 0.99), values.back()};
}

void printPhase(std::FILE* out, const char* name, const std::vector<const FrameRecord*>& frames)
{
    if (frames.empty())
        return;
    // The two peaks are taken separately and may come from different frames.
    std::size_t peakDrawables = 0, peakLoads = 0;
    for (const FrameRecord* frame : frames) {
        peakDrawables = std::max(peakDrawables, frame->drawables);
        peakLoads = std::max(peakLoads, frame->textureLoads);
    }
    std::fprintf(out, "%-10s %6zu", name, frames.size());
    for (FrameField field : {&FrameRecord::logic, &FrameRecord::drawing, &FrameRecord::display, &FrameRecord::total}) {
        const Spread spread = spreadOf(frames, field);
        std::fprintf(out, " | %6.2f %6.2f %6.2f", spread.median, spread.p99, spread.max);
    }
    std::fprintf(out, " | %7zu %5zu\n", peakDrawables, peakLoads);
}

void printFrame(std::FILE* out, const FrameRecord& frame)
{
    std::fprintf(out, "%6d %6d %-10s %6.2f = %5.2f + %5.2f + %6.2f %5zu %3zu%s%s\n", frame.iteration, frame.frame,
                 frame.phase.c_str(), frame.total, frame.logic, frame.drawing, frame.display, frame.drawables,
                 frame.textureLoads, frame.events.empty() ? "" : " ", frame.events.c_str());
}

} // namespace

void printFrameReport(std::FILE* out, const std::vector<FrameRecord>& frames)
{
    std::fprintf(out, "milliseconds per frame: median, 99th percentile, maximum\n");
    std::fprintf(out, "%-10s %6s | %-20s | %-20s | %-20s | %-20s | %7s %5s\n", "phase", "frames", "logic", "drawing",
                 "display", "total", "sprites", "loads");
    std::vector<const FrameRecord*> all;
    for (const FrameRecord& frame : frames)
        all.push_back(&frame);
    // A phase without frames prints no row. A frame whose phase matches none of these names
    // exactly counts only under "overall".
    for (const char* phase : phaseOrder) {
        std::vector<const FrameRecord*> inPhase;
        for (const FrameRecord* frame : all)
            if (frame->phase == phase)
                inPhase.push_back(frame);
        printPhase(out, phase, inPhase);
    }
    printPhase(out, "overall", all);

    // The title's first frame is the window's first picture, drawn before
    // anything moves, and where the drawing's one-time work is done.
    std::vector<const FrameRecord*> late;
    // Stays null if there is no frame but iteration 0's. Of equal totals the earliest frame is
    // kept.
    const FrameRecord* worst = nullptr;
    for (const FrameRecord* frame : all) {
        if (frame->iteration == 0)
            continue;
        if (!worst || frame->total > worst->total)
            worst = frame;
        if (frame->total > frameBudget)
            late.push_back(frame);
    }
    if (worst)
        std::fprintf(out, "\nworst frame after the title's first: %.2f ms, iteration %d, level frame %d (%s)\n",
                     worst->total, worst->iteration, worst->frame, worst->phase.c_str());
    std::fprintf(out, "%zu frames over %.1f ms%s", late.size(), frameBudget, late.empty() ? "\n" : frameColumns);
    for (const FrameRecord* frame : late)
        printFrame(out, *frame);

    std::fprintf(out, "\nframes where a music or the screen changed%s", frameColumns);
    for (const FrameRecord* frame : all)
        if (!frame->events.empty())
            printFrame(out, *frame);

    std::vector<const FrameRecord*> slowest = all;
    const std::size_t shown = std::min(slowestShown, slowest.size());
    // Only the first `shown` entries end up in order, which is all that is printed: 7 for a run of
    // 7 frames, none for an empty one. Iteration 0 can appear here.
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(shown), slowest.end(),
                      [](const FrameRecord* a, const FrameRecord* b) { return a->total > b->total; });
    std::fprintf(out, "\nslowest frames%s", frameColumns);
    for (std::size_t i = 0; i < shown; ++i)
        printFrame(out, *slowest[i]);
}
