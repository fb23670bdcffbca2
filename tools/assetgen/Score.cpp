/*
 * Turns a song written as text into one mixed sound buffer. render first has arrange read the
 * sections in play order, with readSection passing each voice through parseVoice and checking its
 * symbols, so faulty notation throws std::invalid_argument before any sound is made. Performance
 * then plays the placed notes into four buses, and mixDown joins and finishes them. Times are
 * counted in beats until sampleAt turns them into sample positions. Notes in a section count from
 * its own start, and playPart adds the section's place in the song.
 */
#include "assetgen/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace score {
namespace {

// Beats are sums of fractions such as 4/12, which a double can't hold exactly, so lengths are
// compared with this tolerance.
constexpr double epsilon = 1e-9;

// One leading digit is enough, so a token like "8x" counts as a length here and is then refused by
// parseLength.
bool isLength(const std::string& token)
{
    return !token.empty() && std::isdigit(static_cast<unsigned char>(token[0]));
}

// Converts a note value to beats, a quarter note being one beat: "8" gives 0.5 and "8." gives
// 0.75. Values run from 1 to 64, and a single dot is the one suffix accepted.
double parseLength(const std::string& token)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(token, &used);
    } catch (const std::exception&) {
        // std::stoi throws a different type when the number is too large, so both failures are
        // turned into the one that readSection catches.
        throw std::invalid_argument("bad length '" + token + "'");
    }
    const std::string rest = token.substr(used);
    if (value < 1 || value > 64 || (rest != "" && rest != "."))
        throw std::invalid_argument("bad length '" + token + "'");
    return 4.0 / value * (rest == "." ? 1.5 : 1.0);
}

// Reads the letter and an optional accidental, and sets used to where the octave or chord quality
// begins. The result isn't wrapped: "Cb" gives -1 and "B#" gives 12, so that parsePitch can carry
// them into the neighbouring octave.
int pitchClass(const std::string& text, std::size_t& used)
{
    static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    const auto letter = text.empty() ? letters.end() : letters.find(text[0]);
    if (letter == letters.end())
        throw std::invalid_argument("bad note '" + text + "'");
    int semitone = letter->second;
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitone;
}

// The drum kit, every hit a short burst of noise or a falling triangle.
std::vector<synth::Tone> drumHit(char letter)
{
    using synth::Tone;
    // The kick and snare layer two tones. An unknown letter throws, which is also how readSection
    // checks drum voices.
    switch (letter) {
    case 'k':
        return {Tone::triangle(180.0, 45.0).glide(0.07).envelope(0.001, 0.18, 0.0, 0.01).held(0.18).level(0.8),
                Tone::noise(8000.0, 2000.0).envelope(0.0005, 0.015, 0.0, 0.005).held(0.015).level(0.5)};
    case 's':
        return {Tone::noise(11000.0, 7000.0).envelope(0.001, 0.15, 0.0, 0.02).held(0.15).level(0.75),
                Tone::triangle(240.0, 150.0).envelope(0.001, 0.07, 0.0, 0.01).held(0.07).level(0.7)};
    case 'h': return {Tone::noise(40000.0, 40000.0).envelope(0.0005, 0.035, 0.0, 0.005).held(0.035).level(0.3)};
    case 'o': return {Tone::noise(40000.0, 40000.0).envelope(0.001, 0.2, 0.0, 0.03).held(0.2).level(0.25)};
    case 'c': return {Tone::noise(30000.0, 16000.0).envelope(0.001, 1.2, 0.0, 0.05).held(1.2).level(0.4)};
    case 't': return {Tone::triangle(210.0, 90.0).envelope(0.001, 0.22, 0.0, 0.02).held(0.22).level(0.9)};
    default: throw std::invalid_argument(std::string("unknown drum '") + letter + "'");
    }
}

// Reads a voice line token by token, keeping the bar being filled and the last
// full one, which % repeats.
struct VoiceReader {
    explicit VoiceReader(int barBeats) : beatsPerBar(barBeats) {}

    // | : the bar must be full.
    void closeBar()
    {
        // The last bar line left barStart at the current beat, so the difference is what this bar
        // holds. A | at the very start of a voice fails here, since its bar is still empty.
        if (std::abs(beat - barStart - beatsPerBar) > epsilon) {
            std::ostringstream message;
            message << "bar at beat " << barStart << " holds " << beat - barStart << " beats";
            throw std::invalid_argument(message.str());
        }
        havePrevious = true;
        // The finished bar is kept as a range of indices into steps, which stay valid when the
        // vector grows.
        previousFirst = barFirst;
        previousEnd = steps.size();
        previousStart = barStart;
        barStart = beat;
        barFirst = steps.size();
    }

    // % : the last full bar again.
    void repeatBar()
    {
        // closeBar copies beat into barStart, so exact equality holds right after a bar line. A %
        // in the middle of a bar is refused, and so is a second % without a | between them.
        if (!havePrevious || beat != barStart)
            throw std::invalid_argument("% without a whole bar before it");
        for (std::size_t s = previousFirst; s < previousEnd; ++s) {
            Note copy = steps[s];
            // Notes keep their place within the bar: repeating a bar from beat 4 at beat 8 moves a
            // note at 5.5 to 9.5.
            copy.beat += barStart - previousStart;
            steps.push_back(copy);
        }
        beat += beatsPerBar;
    }

    // A pitch, chord, drum letters or rest for the current length; _ holds the
    // note before on.
    void addStep(const std::string& symbol)
    {
        // A length stays in force until another replaces it. It starts at 0, so the first symbol
        // of a voice must bring its own.
        if (length <= 0.0)
            throw std::invalid_argument("no length for '" + symbol + "'");
        if (symbol == "_") {
            if (steps.empty())
                throw std::invalid_argument("_ with nothing to hold");
            // No new step is made, so the held note sounds on without a fresh attack, even across
            // a bar line. Rests are steps as well and can be held the same way.
            steps.back().beats += length;
        } else {
            steps.push_back(Note{beat, length, symbol});
        }
        beat += length;
    }

    int beatsPerBar;
    std::vector<Note> steps;
    double beat = 0.0;
    double length = 0.0;
    double barStart = 0.0;
    std::size_t barFirst = 0;
    // Set by the first |. Voices written without bar lines aren't held to whole bars at their end.
    bool sawBar = false;
    bool havePrevious = false;
    std::size_t previousFirst = 0;
    std::size_t previousEnd = 0;
    double previousStart = 0.0;
};

// One section's notes, voice by voice, placed in the song.
struct Placed {
    // Where the section starts, in beats from the start of the song.
    double beat;
    double beats;
    std::vector<Note> lead;
    std::vector<Note> chords;
    std::vector<Note> counter;
    std::vector<Note> bass;
    std::vector<Note> drums;
};

// Reads a section's voices, checking every pitch, chord and drum letter and
// that the voices run equally long.
Placed readSection(const Song& song, const Section& section, double beat)
{
    Placed part{beat, 0.0, {}, {}, {}, {}, {}};
    auto voice = [&](const std::string& text, std::vector<Note>& notes, const char* what, auto&& check) {
        // An absent voice leaves the section's length alone, so any of the five may be missing as
        // long as one is there.
        if (text.empty())
            return;
        try {
            const double beats = parseVoice(text, song.beatsPerBar, notes);
            for (const Note& note : notes)
                check(note.symbol);
            // The first voice present sets the length and the later ones must match it. Rests
            // count, so a short voice can be filled up with them.
            if (part.beats > 0.0 && std::abs(beats - part.beats) > epsilon)
                throw std::invalid_argument("voices differ in length");
            part.beats = beats;
        } catch (const std::invalid_argument& fault) {
            // Adds the section and voice to the message, since the parsers know just the token at
            // fault.
            throw std::invalid_argument("section " + section.name + ", " + what + ": " + fault.what());
        }
    };
    // These checks run the parsers for their exceptions and drop the results; playPart parses the
    // symbols again.
    const auto pitch = [](const std::string& symbol) { parsePitch(symbol); };
    const auto chord = [&song](const std::string& symbol) { parseChord(symbol, song.chordFloor); };
    const auto hits = [](const std::string& symbol) {
        for (char letter : symbol)
            drumHit(letter);
    };
    voice(section.lead, part.lead, "lead", pitch);
    voice(section.chords, part.chords, "chords", chord);
    voice(section.counter, part.counter, "counter", pitch);
    voice(section.bass, part.bass, "bass", pitch);
    voice(section.drums, part.drums, "drums", hits);
    if (part.beats <= 0.0)
        throw std::invalid_argument("section " + section.name + " is empty");
    return part;
}

// The sections in play order, each starting where the one before ends.
std::vector<Placed> arrange(const Song& song)
{
    std::vector<Placed> placed;
    double beat = 0.0;
    std::istringstream order(song.order);
    for (std::string name; order >> name;) {
        // A section named twice in the order is read again at its new beat, so both copies are
        // played.
        const auto section = std::find_if(song.sections.begin(), song.sections.end(),
                                          [&name](const Section& s) { return s.name == name; });
        if (section == song.sections.end())
            throw std::invalid_argument("no section '" + name + "'");
        placed.push_back(readSection(song, *section, beat));
        beat += placed.back().beats;
    }
    // render relies on this when it takes the last element.
    if (placed.empty())
        throw std::invalid_argument("song plays no section");
    return placed;
}

// Folds what rings past a loop's end back onto its start, so that the last
// sample runs straight on into the first.
synth::Buffer foldedOntoLoop(const synth::Buffer& mix, std::size_t loopSamples)
{
    // With a loop of 100 samples and a mix of 130, samples 100 to 129 are added to 0 to 29. A tail
    // longer than the loop wraps round several times.
    synth::Buffer loop(loopSamples, 0.0f);
    for (std::size_t i = 0; i < mix.size(); ++i)
        loop[i % loopSamples] += mix[i];
    return loop;
}

// The song played into one bus per chip voice, then mixed down.
struct Performance {
    // Keeps a reference to the song, which must outlive this object. secondsPerBeat has to be set
    // before the body runs, because sampleAt uses it.
    Performance(const Song& played, double songBeats)
        : song(played), totalBeats(songBeats), secondsPerBeat(60.0 / played.bpm)
    {
        songSamples = sampleAt(totalBeats);
        // Room after the last beat for releases and echoes. A looping song folds this tail back
        // onto its start; otherwise the extra 0.1 seconds match the closing fade in mixDown.
        const double tailSeconds = song.loops ? 4.0 : song.ringSeconds + 0.1;
        totalSamples = songSamples + static_cast<std::size_t>(tailSeconds * synth::sampleRate);
        for (synth::Buffer* bus : {&lead, &pulse2, &bass, &drums})
            bus->assign(totalSamples, 0.0f);
    }

    // Works from the absolute beat, so rounding errors don't add up over the song. At 120 bpm,
    // beat 3 is 1.5 seconds in.
    std::size_t sampleAt(double beat) const
    {
        return static_cast<std::size_t>(std::lround(beat * secondsPerBeat * synth::sampleRate));
    }

    void playPart(const Placed& part)
    {
        for (const Note& note : part.lead)
            playNote(lead, leadNoise, song.lead, part.beat + note.beat, note.beats, parsePitch(note.symbol));
        for (const Note& note : part.counter)
            playNote(pulse2, pulse2Noise, song.counter, part.beat + note.beat, note.beats, parsePitch(note.symbol));
        for (const Note& note : part.bass)
            playNote(bass, bassNoise, song.bass, part.beat + note.beat, note.beats, parsePitch(note.symbol));
        // The second pulse arpeggiates the chords unless it has a melody of its own.
        if (part.counter.empty())
            for (const Note& chord : part.chords)
                playArpeggio(part.beat + chord.beat, chord);
        for (const Note& hit : part.drums)
            playDrums(part.beat + hit.beat, hit);
    }

    void playNote(synth::Buffer& bus, synth::Noise& noise, const Instrument& instrument, double beat, double beats,
                  int midi)
    {
        synth::Tone tone = instrument.tone;
        // Equal start and end frequencies hold the pitch steady. The tone is a copy, so the
        // instrument keeps its own settings.
        tone.fromHz = tone.toHz = synth::midiToHz(midi);
        const double seconds = beats * secondsPerBeat;
        // The gap separates repeated notes but takes at most half of one: with a gap of 0.02, a
        // note of 0.25 seconds is held for 0.23 and one of 0.03 for 0.015.
        tone.hold = std::max(seconds - instrument.gap, seconds * 0.5);
        // In a song that doesn't loop, notes that end with the song get the long release, so the
        // final chord rings out.
        if (!song.loops && std::abs(beat + beats - totalBeats) < epsilon)
            tone.release = song.ringSeconds;
        synth::addTone(bus, sampleAt(beat), tone, noise);
    }

    void playArpeggio(double start, const Note& chord)
    {
        const std::vector<int> tones = parseChord(chord.symbol, song.chordFloor);
        // An arpeggioNote of 16 gives steps of 0.25 beats.
        const double arpeggioStep = 4.0 / song.arpeggioNote;
        const double end = start + chord.beats;
        // Steps count from the start of the song so the pattern runs on across chords.
        for (auto step = static_cast<long>(std::ceil(start / arpeggioStep - epsilon));
             step * arpeggioStep < end - epsilon; ++step) {
            const auto size = static_cast<long>(tones.size());
            // Picks beyond the chord's tones climb by octaves: with four tones, pick 5 is the
            // second tone raised by 12 semitones. The pattern must not be empty, and its entries
            // must not be negative.
            const long pick = song.arpeggioPattern[static_cast<std::size_t>(step) % song.arpeggioPattern.size()];
            const int midi = tones[static_cast<std::size_t>(pick % size)] + 12 * static_cast<int>(pick / size);
            const double at = step * arpeggioStep;
            // The last step is cut short where the chord ends.
            playNote(pulse2, pulse2Noise, song.arpeggio, at, std::min(arpeggioStep, end - at), midi);
        }
    }

    void playDrums(double beat, const Note& hit)
    {
        // Letters in one symbol sound together, so "kh" is kick and hat at once. The written
        // length just spaces the hits; how long they sound is set in drumHit.
        for (char letter : hit.symbol)
            for (synth::Tone tone : drumHit(letter)) {
                tone.gain *= song.drumGain;
                synth::addTone(drums, sampleAt(beat), tone, drumNoise);
            }
    }

    // Echo on the lead, the buses summed and softened, then looped or faded out.
    synth::Buffer mixDown()
    {
        // The echo changes the lead bus in place, so this method is meant to run once, after all
        // parts are played.
        if (song.echoMix > 0.0)
            synth::echo(lead, song.echoBeats * secondsPerBeat, song.echoFeedback, song.echoMix);
        synth::Buffer mix(totalSamples, 0.0f);
        for (const synth::Buffer* bus : {&lead, &pulse2, &bass, &drums})
            for (std::size_t i = 0; i < totalSamples; ++i)
                mix[i] += (*bus)[i];
        // Filtering comes before the fold, so the tail is softened along with the rest.
        // Normalising comes last because folding adds samples together and can raise the peak.
        synth::lowPass(mix, song.lowPassHz);
        if (song.loops)
            mix = foldedOntoLoop(mix, songSamples);
        else
            synth::fadeEdges(mix, 0.0, 0.1);
        synth::normalise(mix, song.peakDbfs);
        return mix;
    }

    const Song& song;
    double totalBeats;
    double secondsPerBeat;
    std::size_t songSamples = 0;
    std::size_t totalSamples = 0;
    synth::Buffer lead;
    synth::Buffer pulse2;
    synth::Buffer bass;
    synth::Buffer drums;
    // Each bus has its own noise source with a fixed starting value, so the voices don't draw on a
    // shared one.
    synth::Noise leadNoise{11};
    synth::Noise pulse2Noise{23};
    synth::Noise bassNoise{37};
    synth::Noise drumNoise{51};
};

} // namespace

// Appends the sounding notes to notes and returns the voice's length in beats, rests included. "C4
// 4 E4 8 G4" gives notes at 0, 1 and 1.5 and returns 2.
double parseVoice(const std::string& text, int beatsPerBar, std::vector<Note>& notes)
{
    std::istringstream in(text);
    const std::vector<std::string> tokens{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    VoiceReader reader(beatsPerBar);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "|") {
            reader.sawBar = true;
            reader.closeBar();
        } else if (token == "%") {
            reader.repeatBar();
        } else {
            if (isLength(token))
                throw std::invalid_argument("length '" + token + "' without a note");
            // A length is written after its symbol, so it is read ahead and applied before the
            // step is added.
            if (i + 1 < tokens.size() && isLength(tokens[i + 1]))
                reader.length = parseLength(tokens[++i]);
            reader.addStep(token);
        }
    }
    // The last bar may go without its closing | but must still be full. After a final | nothing is
    // left over and the check is skipped.
    if (reader.sawBar && reader.beat - reader.barStart > epsilon)
        reader.closeBar();

    // Rests are dropped only now, because % and _ need them while the voice is being read.
    for (const Note& step : reader.steps)
        if (step.symbol != "r")
            notes.push_back(step);
    return reader.beat;
}

int parsePitch(const std::string& pitch)
{
    std::size_t used = 0;
    const int semitone = pitchClass(pitch, used);
    const std::string octave = pitch.substr(used);
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0])))
        throw std::invalid_argument("bad note '" + pitch + "'");
    // MIDI numbering, where C4 is 60: "A4" gives 12 * 5 + 9 = 69, and "Cb4" gives 59.
    return 12 * (octave[0] - '0' + 1) + semitone;
}

std::vector<int> parseChord(const std::string& name, int floor)
{
    // clang-format off
    static const std::map<std::string, std::vector<int>> qualities{
        {"", {0, 4, 7, 12}},    {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7, 12}},
        {"sus4", {0, 5, 7, 12}}, {"dim", {0, 3, 6, 9}},  {"aug", {0, 4, 8, 12}},
        {"5", {0, 7, 12, 19}}};
    // clang-format on
    std::size_t used = 0;
    const int semitone = pitchClass(name, used);
    // What follows the root names a quality, not an octave, so "C5" is a chord of fifths and
    // octaves. A bare root is a major chord.
    const auto quality = qualities.find(name.substr(used));
    if (quality == qualities.end())
        throw std::invalid_argument("bad chord '" + name + "'");
    // Finds the lowest root at or above floor, which keeps chords in one register. For C with a
    // floor of 55, -55 % 12 is -7, adding 12 gives 5, and the root is 60. The second % covers
    // differences that weren't negative.
    const int root = floor + ((semitone - floor) % 12 + 12) % 12;
    std::vector<int> tones;
    for (int interval : quality->second)
        tones.push_back(root + interval);
    return tones;
}

synth::Buffer render(const Song& song)
{
    const std::vector<Placed> placed = arrange(song);
    // Sections follow one another without gaps, so the last one's end is the length of the song.
    Performance performance(song, placed.back().beat + placed.back().beats);
    for (const Placed& part : placed)
        performance.playPart(part);
    return performance.mixDown();
}

} // namespace score
