#pragma once
// The sound cues: each a few layered tones described by their parameters.
#include "Synth.h"

#include <string>
#include <vector>

namespace effects {

// Peak level of a cue, above the music so that the cues cut through it.
constexpr double kPeakDbfs = -1.8;

struct Layer {
    double at;  // seconds from the start of the cue
    synth::Tone tone;
};

struct Effect {
    std::string file;  // relative to the assets folder
    std::vector<Layer> layers;
    double lowPassHz;
    double peakDbfs = kPeakDbfs;
};

const std::vector<Effect>& all();

synth::Buffer render(const Effect& effect);

}  // namespace effects
