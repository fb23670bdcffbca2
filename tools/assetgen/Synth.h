#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A small chip-style synthesiser: pulse, triangle and noise voices shaped by an
// envelope, rendered into float buffers that are mixed, filtered and turned
// into 16-bit PCM at the end.
namespace synth {

constexpr int sampleRate = 44100;

using Buffer = std::vector<float>;

enum class Wave { Pulse, Triangle, Noise };

// Two-level noise from a xorshift register, as sound chips make it: the same
// seed always gives the same hiss on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1);
    float next();

private:
    std::uint32_t state;
};

// One sounding event: a waveform whose pitch glides from one frequency to
// another, shaped by an attack/decay/sustain/release envelope. Built with the
// chained setters so that parameter sets read as a line each.
struct Tone {
    Wave wave = Wave::Pulse;
    double fromHz = 440.0; // for noise: how often the shift register steps
    double toHz = 440.0;
    double sweepTime = 0.0; // seconds for the glide; 0 glides over the held time
    double duty = 0.5;
    double toDuty = 0.5;
    double noiseMix = 0.0; // share of noise mixed into a pulse or triangle
    double noiseHz = 22050.0;
    double attack = 0.003;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.03;
    double hold = 0.1; // seconds before the release starts
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double vibratoDelay = 0.0;
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;
    std::vector<int> arpeggio; // semitone offsets stepped through once, the last held
    double arpeggioStep = 0.05;
    double gain = 1.0;

    static Tone pulse(double fromHz, double toHz, double duty);
    static Tone triangle(double fromHz, double toHz);
    static Tone noise(double fromHz, double toHz);

    Tone& glide(double seconds)
    {
        sweepTime = seconds;
        return *this;
    }

    Tone& dutyTo(double d)
    {
        toDuty = d;
        return *this;
    }

    Tone& withNoise(double mix, double hz)
    {
        noiseMix = mix;
        noiseHz = hz;
        return *this;
    }

    Tone& envelope(double a, double d, double s, double r)
    {
        attack = a;
        decay = d;
        sustain = s;
        release = r;
        return *this;
    }

    Tone& held(double seconds)
    {
        hold = seconds;
        return *this;
    }

    Tone& vibrato(double hz, double semitones, double delay)
    {
        vibratoHz = hz;
        vibratoSemitones = semitones;
        vibratoDelay = delay;
        return *this;
    }

    Tone& tremolo(double hz, double depth)
    {
        tremoloHz = hz;
        tremoloDepth = depth;
        return *this;
    }

    Tone& arp(std::vector<int> offsets, double step)
    {
        arpeggio = std::move(offsets);
        arpeggioStep = step;
        return *this;
    }

    Tone& level(double g)
    {
        gain = g;
        return *this;
    }

    double seconds() const { return hold + release; }
};

double midiToHz(double midi);

// Adds the tone into out from sample `start`, growing out when it runs past the end.
void addTone(Buffer& out, std::size_t start, const Tone& tone, Noise& noise);

// Gentle one-pole low-pass that softens the aliasing edges of the pulse waves.
void lowPass(Buffer& samples, double cutoffHz);

// Feedback echo: each repeat `delaySeconds` later and `feedback` times quieter.
void echo(Buffer& samples, double delaySeconds, double feedback, double mix);

// Scales so that the loudest sample sits at peakDbfs (negative) below full scale.
void normalise(Buffer& samples, double peakDbfs);

// Short linear fades so that neither edge of a sound clicks.
void fadeEdges(Buffer& samples, double inSeconds, double outSeconds);

std::vector<std::int16_t> toPcm(const Buffer& samples);

} // namespace synth
