#include "assetgen/Effects.h"

#include <cmath>

namespace effects {

using synth::Tone;

// Each cue is a table of tones, a tone a line: the formatter would break them up.
// clang-format off
const std::vector<Effect>& all()
{
    static const std::vector<Effect> effects{
        // A light falling "pew": it restarts on every volley, so it is over in a
        // tenth of a second, and it sits below the other cues so that a held
        // fire button does not drown them.
        {"sounds/shoot.wav",
         {{0.0, Tone::pulse(1500.0, 420.0, 0.25).dutyTo(0.5)
                    .envelope(0.001, 0.085, 0.0, 0.01).held(0.09)},
          {0.0, Tone::noise(22000.0, 22000.0).envelope(0.0005, 0.015, 0.0, 0.004).held(0.015).level(0.35)}},
         9000.0, -4.0},

        // The player's ship: a long double blast under a whine that sinks out of hearing.
        {"sounds/death.wav",
         {{0.0, Tone::noise(7000.0, 250.0).glide(1.2).envelope(0.002, 1.3, 0.0, 0.1).held(1.3)},
          {0.0, Tone::triangle(150.0, 28.0).glide(0.9).envelope(0.001, 0.95, 0.0, 0.05).held(0.95).level(0.9)},
          {0.0, Tone::pulse(900.0, 90.0, 0.5).dutyTo(0.125).glide(1.1)
                    .envelope(0.005, 1.1, 0.0, 0.1).held(1.1).vibrato(8.0, 0.6, 0.0).level(0.35)},
          {0.28, Tone::noise(3500.0, 180.0).glide(0.9).envelope(0.002, 0.9, 0.0, 0.1).held(0.9).level(0.8)}},
         6000.0},

        // An enemy bursting: shorter and brighter than the player's end, with no whine.
        {"sounds/enemyboom.wav",
         {{0.0, Tone::noise(10000.0, 700.0).glide(0.4).envelope(0.001, 0.42, 0.0, 0.03).held(0.42)},
          {0.0, Tone::triangle(120.0, 40.0).glide(0.2).envelope(0.001, 0.22, 0.0, 0.02).held(0.22).level(0.8)}},
         7500.0},

        // A hard clank on armour: two clashing partials and a scrape, over at once.
        {"sounds/hitboss.wav",
         {{0.0, Tone::pulse(560.0, 380.0, 0.5).envelope(0.0005, 0.09, 0.0, 0.01).held(0.09).level(0.7)},
          {0.0, Tone::pulse(833.0, 610.0, 0.3).envelope(0.0005, 0.07, 0.0, 0.01).held(0.07).level(0.5)},
          {0.0, Tone::noise(16000.0, 6000.0).envelope(0.0005, 0.04, 0.0, 0.01).held(0.04).level(0.6)}},
         8000.0},

        // Something gained: a bright major arpeggio climbing two octaves.
        {"sounds/powerUp.ogg",
         {{0.0, Tone::pulse(523.25, 523.25, 0.125).arp({0, 4, 7, 12, 16, 19, 24}, 0.045)
                    .envelope(0.002, 0.05, 0.8, 0.15).held(0.32)},
          {0.0, Tone::triangle(261.63, 261.63).arp({0, 4, 7, 12, 16, 19, 24}, 0.045)
                    .envelope(0.002, 0.05, 0.8, 0.15).held(0.32).level(0.5)}},
         9000.0},

        // Energy pouring in: a fluttering sweep that rises three octaves.
        {"sounds/energyCharge.ogg",
         {{0.0, Tone::pulse(220.0, 1760.0, 0.5).dutyTo(0.125).envelope(0.01, 0.1, 0.9, 0.1)
                    .held(0.5).tremolo(18.0, 0.6)},
          {0.0, Tone::triangle(110.0, 880.0).envelope(0.01, 0.1, 0.9, 0.1).held(0.5).level(0.6)}},
         8000.0},

        // The shield rising: a swelling, shimmering chord that hangs a moment.
        {"sounds/energyShield.ogg",
         {{0.0, Tone::pulse(440.0, 660.0, 0.5).glide(0.25).envelope(0.04, 0.3, 0.6, 0.3)
                    .held(0.55).vibrato(9.0, 0.3, 0.0).tremolo(12.0, 0.4)},
          {0.0, Tone::pulse(554.37, 831.6, 0.25).glide(0.25).envelope(0.04, 0.3, 0.6, 0.3)
                    .held(0.55).vibrato(7.0, 0.25, 0.05).level(0.6)},
          {0.0, Tone::triangle(220.0, 330.0).glide(0.25).envelope(0.04, 0.3, 0.7, 0.3)
                    .held(0.55).level(0.7)}},
         7000.0},

        // A bullet swallowed by the shield: a buzzing zip upwards and a soft pop.
        {"sounds/energyBullet.ogg",
         {{0.0, Tone::triangle(400.0, 1600.0).glide(0.1).envelope(0.001, 0.14, 0.0, 0.02)
                    .held(0.14).tremolo(45.0, 0.7)},
          {0.0, Tone::noise(12000.0, 3000.0).envelope(0.001, 0.05, 0.0, 0.01).held(0.05).level(0.4)},
          {0.1, Tone::pulse(1800.0, 2400.0, 0.5).envelope(0.001, 0.05, 0.0, 0.01).held(0.05).level(0.3)}},
         8000.0},
    };
    // clang-format on
    return effects;
}

synth::Buffer render(const Effect& effect)
{
    synth::Buffer out;
    synth::Noise noise(7);
    for (const Layer& layer : effect.layers)
        synth::addTone(out, static_cast<std::size_t>(std::lround(layer.at * synth::sampleRate)), layer.tone, noise);
    synth::lowPass(out, effect.lowPassHz);
    synth::fadeEdges(out, 0.0, 0.004);
    synth::normalise(out, effect.peakDbfs);
    return out;
}

} // namespace effects
