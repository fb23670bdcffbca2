/*
 * Renders tones sample by sample and shapes the finished buffers. For each sample addTone works
 * out the pitch, takes the waveform at a running phase, blends in noise, applies the amplitude and
 * adds the result to what the buffer already holds. Phases count cycles from 0 to 1. The Noise
 * generator is passed by reference and advances with use, so the order of the tones affects how
 * the noise sounds. The buffer functions work in place, and toPcm makes the final 16-bit copy.
 */
#include "assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr double pi = 3.14159265358979323846;

// Band-limited step correction: rounds off the pulse edges that would otherwise
// fold back into the audible range as harsh aliasing.
double polyBlep(double t, double dt)
{
    // t is the phase since the edge and dt the phase step of one sample, so only samples within
    // one step of the edge change. With dt = 0.1, t = 0.05 gives -0.25 and t = 0.95 gives +0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double envelopeAt(const Tone& tone, double t)
{
    // Level while the note is held. A zero attack or decay fails its comparison, so neither is
    // used as a divisor. The decay falls as a square: with sustain 0.2 the halfway level is 0.2 +
    // 0.8 * 0.25 = 0.4.
    auto gated = [&tone](double time) {
        if (time < tone.attack)
            return time / tone.attack;
        time -= tone.attack;
        if (time < tone.decay) {
            const double left = 1.0 - time / tone.decay;
            return tone.sustain + (1.0 - tone.sustain) * left * left;
        }
        return tone.sustain;
    };
    if (t < tone.hold)
        return gated(t);
    if (tone.release <= 0.0)
        return 0.0;
    const double left = std::max(0.0, 1.0 - (t - tone.hold) / tone.release);
    // The release scales the level reached at `hold`, so a note let go in mid-attack fades from
    // there without a jump.
    return gated(tone.hold) * left * left;
}

// The glide's pitch at `progress`, moved by the arpeggio's step and the vibrato
// at time t.
double pitchAt(const Tone& tone, double t, double progress)
{
    double hz = tone.fromHz;
    // Equal times cover equal musical intervals: from 220 to 880 Hz the midpoint is 440. Both ends
    // must be above zero.
    hz *= std::pow(tone.toHz / tone.fromHz, progress);
    double semitones = 0.0;
    if (!tone.arpeggio.empty()) {
        const auto step = static_cast<std::size_t>(t / tone.arpeggioStep);
        semitones += tone.arpeggio[std::min(step, tone.arpeggio.size() - 1)];
    }
    if (tone.vibratoSemitones != 0.0 && t > tone.vibratoDelay) {
        const double since = t - tone.vibratoDelay;
        // The vibrato deepens over 0.15 seconds and its sine starts at zero, so the pitch does not
        // jump when it sets in.
        const double fadeIn = std::min(since / 0.15, 1.0);
        semitones += tone.vibratoSemitones * fadeIn * std::sin(2.0 * pi * tone.vibratoHz * since);
    }
    if (semitones != 0.0)
        hz *= std::pow(2.0, semitones / 12.0);
    return hz;
}

double pulseSample(const Tone& tone, double phase, double dt, double progress)
{
    const double duty = tone.duty + (tone.toDuty - tone.duty) * progress;
    double value = phase < duty ? 1.0 : -1.0;
    value += polyBlep(phase, dt);
    // Shifting the phase by 1 - duty moves the falling edge to zero, where polyBlep expects an
    // edge.
    value -= polyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
    // Subtracts the wave's mean so that narrow pulses carry no constant offset. A duty of 0.25
    // gives levels of 0.75 and -0.25.
    return 0.5 * (value - (2.0 * duty - 1.0));
}

double triangleSample(double phase)
{
    // Starts at 0, reaches -1 at phase 0.25 and 1 at phase 0.75.
    return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5);
}

// Noise that holds each value until its own clock, `hz` steps a second, moves on.
struct HeldNoise {
    explicit HeldNoise(float first) : value(first) {}

    float at(double hz, Noise& noise)
    {
        phase += hz / sampleRate;
        // The remainder stays in phase, which keeps the average rate exact; above the sample rate
        // several values are drawn and the last one is kept.
        while (phase >= 1.0) {
            phase -= 1.0;
            value = noise.next();
        }
        return value;
    }

    float value;
    double phase = 0.0;
};

double amplitudeAt(const Tone& tone, double t)
{
    double amplitude = envelopeAt(tone, t) * tone.gain;
    // The factor starts at 1 and dips to 1 - tremoloDepth.
    if (tone.tremoloDepth > 0.0)
        amplitude *= 1.0 - tone.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * pi * tone.tremoloHz * t));
    return amplitude;
}

Tone sweep(Wave wave, double fromHz, double toHz)
{
    Tone tone;
    tone.wave = wave;
    tone.fromHz = fromHz;
    tone.toHz = toHz;
    return tone;
}

} // namespace

// A zero state would stay zero through the shifts and xors, so it is replaced by 1.
Noise::Noise(std::uint32_t seed) : state(seed ? seed : 1u)
{
}

float Noise::next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state & 0x80000000u) ? 1.0f : -1.0f;
}

Tone Tone::pulse(double fromHz, double toHz, double duty)
{
    Tone tone = sweep(Wave::Pulse, fromHz, toHz);
    tone.duty = tone.toDuty = duty;
    return tone;
}

Tone Tone::triangle(double fromHz, double toHz)
{
    return sweep(Wave::Triangle, fromHz, toHz);
}

Tone Tone::noise(double fromHz, double toHz)
{
    return sweep(Wave::Noise, fromHz, toHz);
}

double midiToHz(double midi)
{
    // Note 69 is 440 Hz and twelve notes make an octave, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void addTone(Buffer& out, std::size_t start, const Tone& tone, Noise& noise)
{
    const auto length = static_cast<std::size_t>(std::ceil(tone.seconds() * sampleRate));
    if (out.size() < start + length)
        out.resize(start + length, 0.0f);

    // The tiny minimum avoids 0 / 0 on the first sample when nothing is held.
    const double sweep = tone.sweepTime > 0.0 ? tone.sweepTime : std::max(tone.hold, 1e-6);
    const bool constantPitch = tone.fromHz == tone.toHz && tone.arpeggio.empty() && tone.vibratoSemitones == 0.0;
    double phase = 0.0;
    // Both draws happen for pulse and triangle tones too, so adding a tone shifts the noise of
    // those rendered after it.
    HeldNoise waveNoise(noise.next());
    HeldNoise mixNoise(noise.next());
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = std::min(t / sweep, 1.0);
        const double hz = constantPitch ? tone.fromHz : pitchAt(tone, t, progress);
        // The cap of half a cycle also means that one subtraction is enough to wrap the phase
        // below.
        const double dt = std::min(hz / sampleRate, 0.5);
        double value = 0.0;
        switch (tone.wave) {
        case Wave::Pulse: value = pulseSample(tone, phase, dt, progress); break;
        case Wave::Triangle: value = triangleSample(phase); break;
        case Wave::Noise: value = 0.5 * waveNoise.at(hz, noise); break;
        }
        phase += dt;
        if (phase >= 1.0)
            phase -= 1.0;
        if (tone.noiseMix > 0.0)
            value = (1.0 - tone.noiseMix) * value + tone.noiseMix * 0.5 * mixNoise.at(tone.noiseHz, noise);
        out[start + i] += static_cast<float>(value * amplitudeAt(tone, t));
    }
}

void lowPass(Buffer& samples, double cutoffHz)
{
    // The share of the gap to the input closed at each sample: about 0.47 for a cutoff of 4410 Hz.
    const double a = 1.0 - std::exp(-2.0 * pi * cutoffHz / sampleRate);
    double y = 0.0;
    for (float& s : samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void echo(Buffer& samples, double delaySeconds, double feedback, double mix)
{
    const auto delay = static_cast<std::size_t>(std::lround(delaySeconds * sampleRate));
    // A zero delay would make wet[i] feed on itself. The buffer is not lengthened, so repeats past
    // its end are cut off.
    if (delay == 0 || delay >= samples.size())
        return;
    std::vector<double> wet(samples.size(), 0.0);
    for (std::size_t i = delay; i < samples.size(); ++i)
        wet[i] = samples[i - delay] + feedback * wet[i - delay];
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(mix * wet[i]);
}

void normalise(Buffer& samples, double peakDbfs)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // Silence has no peak to divide by.
    if (peak <= 0.0f)
        return;
    const double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (float& s : samples)
        s = static_cast<float>(s * scale);
}

void fadeEdges(Buffer& samples, double inSeconds, double outSeconds)
{
    const std::size_t n = samples.size();
    const auto in = std::min(n, static_cast<std::size_t>(inSeconds * sampleRate));
    const auto out = std::min(n, static_cast<std::size_t>(outSeconds * sampleRate));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / in;
    // Counts back from the end, so the last sample becomes 0. In a short sound the two fades may
    // overlap and multiply.
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / out;
}

std::vector<std::int16_t> toPcm(const Buffer& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Summed tones can exceed full scale, and the clamp keeps the product within 16 bits.
        const double s = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0);
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0));
    }
    return pcm;
}

} // namespace synth
