#pragma once

#include "assetgen/Synth.h"

#include <string>
#include <vector>

// Songs written as text, one line of notes per chip voice and section, and the
// renderer that plays them on the synthesiser.
//
// Notes:  "E5 4. B4 8 E5 F#5 | G5 2 _ 8 r 8 ..."
//   a pitch (C4 is middle C, # or b after the letter) or r for a rest, then its
//   length as a note value (1 whole, 2 half, 4 quarter, 8, 16, 32; a dot adds
//   half). A missing length repeats the previous one. _ holds the previous
//   note on, | closes a bar (checked to be full) and % repeats the previous bar.
// Chords: the same, with chord names in place of pitches: "Em 1 | C 2 D 2".
//   Names are a root with an optional quality: m 7 m7 maj7 sus2 sus4 dim aug 5.
// Drums:  the same, with hits in place of pitches, several letters striking
//   together: k kick, s snare, h hat, o open hat, c crash, t tom ("kh 8 h sh h").
namespace score {

// A voice's sound: the tone's pitch is set per note, the rest is kept.
struct Instrument {
    synth::Tone tone;
    double gap = 0.02; // seconds cut from the end of every note so repeats stay apart
};

struct Section {
    std::string name;
    std::string lead;    // pulse 1
    std::string chords;  // pulse 2 arpeggiates these...
    std::string counter; // ...unless it plays this melody instead
    std::string bass;    // triangle
    std::string drums;   // noise
};

struct Song {
    double bpm = 120.0;
    int beatsPerBar = 4;
    Instrument lead;
    Instrument arpeggio;
    Instrument counter;
    Instrument bass;
    double drumGain = 1.0;
    int arpeggioNote = 16;                        // note value of each arpeggio step
    std::vector<int> arpeggioPattern{0, 1, 2, 3}; // chord tones, 4 and up an octave higher
    int chordFloor = 55;                          // lowest MIDI note an arpeggio's root may take
    double echoBeats = 0.75;                      // echo on the lead
    double echoFeedback = 0.3;
    double echoMix = 0.0;
    double lowPassHz = 8000.0;
    double peakDbfs = -6.0;
    bool loops = false;
    double ringSeconds = 1.5; // after the last bar of a song that ends
    std::vector<Section> sections;
    std::string order; // section names in play order
};

struct Note {
    double beat = 0.0;
    double beats = 0.0;
    std::string symbol; // pitch, chord name or drum letters
};

// Parses one voice line into its notes (rests dropped, ties merged); returns
// the line's length in beats. Throws std::invalid_argument naming the fault.
double parseVoice(const std::string& text, int beatsPerBar, std::vector<Note>& notes);

// MIDI number of a pitch such as "C#4"; throws std::invalid_argument.
int parsePitch(const std::string& pitch);

// MIDI notes of a chord's tones, its root in the octave from `floor` up;
// throws std::invalid_argument.
std::vector<int> parseChord(const std::string& name, int floor);

// Plays the whole song. A looping song comes out exactly one loop long, with
// whatever rings past its end folded back onto its start, so that the last
// sample runs straight on into the first.
synth::Buffer render(const Song& song);

} // namespace score
