#pragma once

#include "FrameRecord.h"

#include <cstdio>
#include <string>
#include <vector>

// Prints what a run's frames cost: per phase of the level and overall the
// median, 99th percentile and maximum of logic, drawing, display and total,
// the most sprites drawn and pictures loaded in one frame; then the slowest
// frames.
void printFrameReport(std::FILE* out, const std::vector<FrameRecord>& frames);
