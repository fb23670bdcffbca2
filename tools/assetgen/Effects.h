#pragma once

#include "assetgen/Synth.h"

#include <string>
#include <vector>

// The sound cues: each a few layered tones described by their parameters.
namespace effects {

// Peak level of a cue, above the music so that the cues cut through it.
constexpr double cuePeakDbfs = -1.8;

struct Layer {
    double at; // seconds from the start of the cue
    synth::Tone tone;
};

struct Effect {
    std::string file; // relative to the assets folder
    std::vector<Layer> layers;
    double lowPassHz;
    double peakDbfs = cuePeakDbfs;
};

const std::vector<Effect>& all();

synth::Buffer render(const Effect& effect);

} // namespace effects
