/*
 * Builds four pieces of music as plain data: each function fills a score::Song and returns it, and
 * nothing here makes a sound or keeps state between calls. A song first gets its tempo and voices,
 * then its sections as note text, and last the order string that names the sections to play.
 * Within a section the written voices all run for the same number of beats, and an edit to one of
 * them has to keep that. Line breaks inside the text mean nothing to the program: neighbouring
 * literals join into one string, and only a comma starts the next field.
 */
#include "assetgen/Songs.h"

namespace songs {
namespace {

using score::Instrument;
using score::Section;
using synth::Tone;

// The songs are scores: a bar or a phrase a line, as a musician reads them.
// clang-format off
// Every note sets its own pitch; these only give the voices their colour.
Instrument pulse(double duty, double gap) { return {Tone::pulse(440.0, 440.0, duty), gap}; }
// Serves the bass in all four songs; its one setting is the gap in seconds that keeps repeated
// notes such as C3 C3 C3 apart.
Instrument triangle(double gap) { return {Tone::triangle(440.0, 440.0), gap}; }

} // namespace

// C major, a fanfare that turns into a march and comes home through the
// heroic flat-six, flat-seven, tonic cadence.
score::Song intro()
{
    score::Song song;
    song.bpm = 126.0;
    song.lead = pulse(0.25, 0.03);
    // The result of the chain is dropped, so the calls have to change the tone in place for the
    // settings to reach the song.
    song.lead.tone.envelope(0.006, 0.35, 0.7, 0.05).vibrato(5.0, 0.18, 0.25).level(0.30);
    song.counter = pulse(0.5, 0.03);
    song.counter.tone.envelope(0.01, 0.4, 0.6, 0.06).vibrato(5.0, 0.1, 0.3).level(0.15);
    song.arpeggio = pulse(0.125, 0.01);
    song.arpeggio.tone.envelope(0.002, 0.1, 0.35, 0.02).level(0.17);
    song.bass = triangle(0.04);
    song.bass.tone.envelope(0.004, 0.25, 0.75, 0.03).level(0.45);
    song.drumGain = 0.45;
    // Eight steps at the default sixteenth take two beats, so the figure runs twice a bar. Step 5
    // is chord tone 1 an octave up: for C that is E5 above E4.
    song.arpeggioPattern = {0, 1, 2, 3, 5, 3, 2, 1};
    // 55 is G3, so roots fall between 55 and 66: G takes 55, Am 57, C 60 and F 65.
    song.chordFloor = 55;
    // The mix defaults to 0.0, so this line is what makes the echo audible. Its delay stays at
    // 0.75 beats, about 0.36 s at this tempo.
    song.echoMix = 0.22;
    song.ringSeconds = 2.2;

    // The strings fill name, lead, chords, counter, bass and drums by position. This section has a
    // counter, so pulse 2 plays that in place of arpeggios on the chords. The first lead bar adds
    // up as 0.75 + 0.25 + 1 + 1.5 + 0.5 = 4 beats.
    song.sections.push_back(Section{
        "fanfare",
        "G4 8. G4 16 C5 4 E5 4. G5 8 | "
        "A5 4. G5 8 F5 4 A5 | "
        "Ab5 4. G5 8 Bb5 4. A5 8 | "
        "C6 1",
        "C 1 | F 1 | Ab 2 Bb 2 | C 1",
        "E4 8. E4 16 G4 4 C5 4. E5 8 | "
        "F5 4. E5 8 C5 4 F5 | "
        "Eb5 4. Eb5 8 F5 4. F5 8 | "
        "E5 1",
        "C2 2 C3 4 C2 | "
        "F2 2 F3 4 F2 | "
        "Ab2 2 Bb2 | "
        "C2 8 C3 C2 C3 C2 C3 G2 B2",
        "kc 2 k 4 k 8 k | "
        "k 2 k 4 s 8 s | "
        "kc 4 s 8 s kc 4 s 8 s | "
        "s 16 s s s s s s s s s s s s s s s"});
    // In the drums, bar 2 is written out and five % signs carry it on to bars 3 to 7, so rewriting
    // it changes six bars.
    song.sections.push_back(Section{
        "march",
        "C5 4 G4 8. C5 16 E5 4 G5 | "
        "A5 4. G5 8 E5 4 C5 | "
        "F5 4 A5 8. F5 16 C6 4 A5 | "
        "G5 2. r 8 G5 16 G5 | "
        "C6 4 B5 8. G5 16 E5 4 G5 | "
        "A5 4 C6 8. A5 16 E5 4 A5 | "
        "F5 4 A5 8 F5 G5 4 B5 8 D6 | "
        "C6 2. r 4",
        "C 1 | Am 1 | F 1 | G 1 | C 1 | Am 1 | F 2 G 2 | C 1",
        "",
        "C2 4 G2 C3 G2 | "
        "A2 4 E2 A2 E2 | "
        "F2 4 C3 F2 C3 | "
        "G2 4 D3 G2 8 A2 B2 4 | "
        "C3 4 G2 C3 G2 | "
        "A2 4 E2 A2 E3 | "
        "F2 4 C3 G2 D3 | "
        "C3 4 G2 C2 r",
        "kc 8 h sh h kh h sh s 16 s | "
        "kh 8 h sh h kh h sh s 16 s | % | % | % | % | % | "
        "kh 8 h sh h kh 4 t 8 t"});
    // Each voice closes on a whole note, four beats in which nothing new is struck over the final
    // C.
    song.sections.push_back(Section{
        "home",
        "C6 4. Bb5 8 Ab5 4 Eb5 | "
        "D6 4. C6 8 Bb5 4 F5 | "
        "G5 8. G5 16 C6 4 E6 4. D6 8 | "
        "C6 1",
        "Ab 1 | Bb 1 | C 1 | C 1",
        "Ab5 4. G5 8 Eb5 4 C5 | "
        "Bb5 4. A5 8 F5 4 D5 | "
        "E5 8. E5 16 G5 4 C6 4. B5 8 | "
        "E5 1",
        "Ab2 8 Ab3 Ab2 Ab3 Ab2 Ab3 Ab2 Ab3 | "
        "Bb2 8 Bb3 Bb2 Bb3 Bb2 Bb3 Bb2 Bb3 | "
        "C3 8 C3 C3 C3 G2 G2 B2 B2 | "
        "C2 1",
        "kc 8 h sh h kh h sh h | "
        "kh 8 h sh h kh h sh s 16 s | "
        "s 16 s s s s s s s s s s s t 8 t | "
        "kc 1"});
    // Spaces part the names, so a section's name can't contain one. The three play 4 + 8 + 4 bars,
    // 64 beats, or about 30.5 s before the ring.
    song.order = "fanfare march home";
    return song;
}

// E minor, two themes and a half-time breakdown. Every section ends on B so
// that the loop falls back onto the opening E minor.
score::Song level1()
{
    score::Song song;
    song.bpm = 140.0;
    // A looping song is rendered as exactly one pass with its tail folded onto the start, so
    // ringSeconds is left alone here.
    song.loops = true;
    song.lead = pulse(0.25, 0.03);
    song.lead.tone.envelope(0.005, 0.3, 0.6, 0.04).vibrato(5.5, 0.15, 0.25).level(0.30);
    song.counter = pulse(0.5, 0.04);
    song.counter.tone.envelope(0.02, 0.5, 0.55, 0.08).vibrato(4.5, 0.1, 0.3).level(0.15);
    song.arpeggio = pulse(0.125, 0.01);
    song.arpeggio.tone.envelope(0.002, 0.09, 0.35, 0.02).level(0.17);
    song.bass = triangle(0.03);
    song.bass.tone.envelope(0.003, 0.2, 0.7, 0.025).level(0.45);
    song.drumGain = 0.5;
    song.arpeggioPattern = {0, 1, 2, 3, 5, 3, 2, 1};
    song.chordFloor = 55;
    song.echoMix = 0.25;

    // Sections A and A2 share this lead and the three strings after it, so an edit here is heard
    // in both, and A2's own counter has to fit it.
    const char* leadA =
        "E5 4. B4 8 E5 F#5 G5 4 | "
        "A5 4 G5 8 F#5 E5 4 C5 | "
        "D5 4. B4 8 D5 E5 G5 4 | "
        "F#5 4. G5 8 A5 2 | "
        "E5 4. B4 8 E5 F#5 G5 4 | "
        "A5 4 B5 8 A5 G5 4 E5 | "
        "F#5 4 G5 8 F#5 D5 4 A4 | "
        "B4 4 D#5 8 F#5 A5 4 D#5";
    const char* chordsA = "Em 1 | C 1 | G 1 | D 1 | Em 1 | C 1 | D 1 | B7 1";
    // Octave jumps follow the chord roots bar by bar. The last bar ends by climbing D#2 F#2 A2 B2,
    // the tones of B7, to pull back towards E minor.
    const char* bassA =
        "E2 8 E3 E2 E3 E2 E3 E2 E3 | "
        "C2 8 C3 C2 C3 C2 C3 C2 C3 | "
        "G2 8 G3 G2 G3 G2 G3 G2 G3 | "
        "D2 8 D3 D2 D3 D2 D3 D2 D3 | "
        "E2 8 E3 E2 E3 E2 E3 E2 E3 | "
        "C2 8 C3 C2 C3 C2 C3 C2 C3 | "
        "D2 8 D3 D2 D3 D2 D3 D2 D3 | "
        "B1 8 B2 B1 B2 D#2 F#2 A2 B2";
    // The closing bar is a fill that still has to total four beats: four eighths make 2, four
    // sixteenths 1 and two eighths 1.
    const char* drumsA =
        "kc 8 h sh h kh kh sh h | "
        "kh 8 h sh h kh kh sh h | % | % | % | % | % | "
        "kh 8 h sh h s 16 s s s t 8 t";

    song.sections.push_back(Section{"A", leadA, chordsA, "", bassA, drumsA});
    song.sections.push_back(Section{
        "B",
        "G5 4 G5 8 A5 G5 4 E5 | "
        "F#5 4 F#5 8 G5 A5 2 | "
        "B5 4. A5 8 F#5 4 D5 | "
        "E5 2 r 8 E5 F#5 G5 | "
        "A5 4 G5 8 A5 B5 4 A5 8 G5 | "
        "A5 4 F#5 8 G5 A5 4 D6 | "
        "B5 4. A5 8 G5 4 F#5 8 G5 | "
        "F#5 2 D#5 4 B4",
        "C 1 | D 1 | Bm 1 | Em 1 | C 1 | D 1 | G 1 | B7 1",
        "",
        "C2 4. C3 8 C2 4 C3 8 C2 | "
        "D2 4. D3 8 D2 4 D3 8 D2 | "
        "B1 4. B2 8 B1 4 B2 8 B1 | "
        "E2 4. E3 8 E2 4 E3 8 D3 | "
        "C2 4. C3 8 C2 4 C3 8 C2 | "
        "D2 4. D3 8 D2 4 D3 8 D2 | "
        "G2 4. G3 8 G2 4 G3 8 G2 | "
        "B1 4. B2 8 B1 4 A2 8 F#2",
        "kc 16 h h h sh h h h kh h h h sh h h h | "
        "kh 16 h h h sh h h kh kh h h h sh h h h | % | % | % | % | % | "
        "kh 8 h sh h s 16 s s s s s s s"});
    // Until the closing fill the snare falls once a bar, on beat 3, where A has it on 2 and 4;
    // that halves the felt pace at the same tempo. In the lead, _ ties B5 over the bar line into
    // one note of 4 + 3 = 7 beats.
    song.sections.push_back(Section{
        "C",
        "A4 2. B4 8 C5 | "
        "E5 2 D5 4 C5 | "
        "B4 1 | "
        "r 2 E5 8 F#5 G5 A5 | "
        "G5 2. E5 4 | "
        "F#5 2. A5 4 | "
        "B5 1 | "
        "_ 2. r 4",
        "Am 1 | Am 1 | Em 1 | Em 1 | C 1 | D 1 | B 1 | B7 1",
        "",
        "A2 4. A2 8 r 4 A2 8 G2 | "
        "A2 4. A2 8 r 4 E2 8 G2 | "
        "E2 4. E2 8 r 4 E2 8 D2 | "
        "E2 4. E2 8 r 4 B1 8 D2 | "
        "C2 4. C2 8 r 4 C2 8 D2 | "
        "D2 4. D2 8 r 4 D2 8 C2 | "
        "B1 8 B2 B1 B2 B1 B2 B1 B2 | "
        "B1 8 B2 B1 B2 D#2 F#2 A2 B2",
        "kc 8 h h h sh h h h | "
        "kh 8 h h h sh h h kh | % | % | % | % | "
        "kh 8 h h h sh h kh kh | "
        "s 8 s s s s 16 s s s s s s s"});
    // The second time round the second pulse leaves its arpeggios for a slow counter line.
    song.sections.push_back(Section{
        "A2", leadA, chordsA,
        "B4 2 G4 | C5 2 E5 | D5 2 B4 | A4 2 D5 | G4 2 B4 | E5 2 C5 | A4 2 F#4 | F#4 2 A4",
        bassA, drumsA});
    // B is written once and played twice. Five sections of 8 bars give 160 beats, about 68.6 s for
    // one loop.
    song.order = "A B C A2 B";
    return song;
}

// D minor at a gallop: repeated-note stabs over a driving bass, sixteenth runs
// in the bridge, and a turn on A at the end of every section.
score::Song bossAries()
{
    score::Song song;
    song.bpm = 175.0;
    song.loops = true;
    // At 175 bpm a sixteenth lasts only about 0.086 s and this gap already cuts 0.025 s from it; a
    // longer one would eat into the runs of section C.
    song.lead = pulse(0.25, 0.025);
    song.lead.tone.envelope(0.003, 0.2, 0.6, 0.03).vibrato(7.0, 0.2, 0.15).level(0.30);
    song.arpeggio = pulse(0.125, 0.01);
    song.arpeggio.tone.envelope(0.002, 0.07, 0.3, 0.02).level(0.13);
    // A copy, so it has to come after the arpeggio's own settings.
    song.counter = song.arpeggio;
    song.bass = triangle(0.02);
    song.bass.tone.envelope(0.002, 0.12, 0.7, 0.02).level(0.5);
    song.drumGain = 0.55;
    song.arpeggioPattern = {0, 1, 2, 3};
    // 62 is D4, so the home chord Dm sits right on the floor and the other roots lie above it: Eb
    // at 63, Gm at 67, C at 72.
    song.chordFloor = 62;
    // Half a beat is about 0.17 s here, one eighth note, so the echoes land on the lead's own
    // grid.
    song.echoBeats = 0.5;
    song.echoMix = 0.2;
    song.echoFeedback = 0.25;

    const char* leadA =
        "D5 8 D5 F5 D5 A5 4 G#5 8 A5 | "
        "Bb5 4 A5 8 G5 F5 4 D5 | "
        "G5 8 G5 Bb5 G5 D6 4 C#6 8 D6 | "
        "E6 4 C#6 A5 E5 | "
        "D5 8 D5 F5 D5 A5 4 G#5 8 A5 | "
        "Bb5 4 C6 8 Bb5 A5 4 G5 | "
        "F5 8 G5 A5 Bb5 C#6 4 E6 | "
        "D6 4. A5 8 F5 4 D5";
    // The gallop in the bass is an eighth and two sixteenths, 0.5 + 0.25 + 0.25 = 1 beat. The 8
    // must be written again after each pair of sixteenths, or the next note would inherit 16.
    song.sections.push_back(Section{
        "A", leadA,
        "Dm 1 | Bb 1 | Gm 1 | A 1 | Dm 1 | Bb 1 | A7 1 | Dm 1",
        "",
        "D2 8 D2 16 D2 D3 8 D2 16 D2 D2 8 D2 16 D2 D3 8 C3 | "
        "Bb1 8 Bb1 16 Bb1 Bb2 8 Bb1 16 Bb1 Bb1 8 Bb1 16 Bb1 Bb2 8 A2 | "
        "G1 8 G1 16 G1 G2 8 G1 16 G1 G1 8 G1 16 G1 G2 8 Bb2 | "
        "A1 8 A1 16 A1 A2 8 A1 16 A1 A1 8 A1 16 A1 C#3 8 E3 | "
        "D2 8 D2 16 D2 D3 8 D2 16 D2 D2 8 D2 16 D2 D3 8 C3 | "
        "Bb1 8 Bb1 16 Bb1 Bb2 8 Bb1 16 Bb1 Bb1 8 Bb1 16 Bb1 Bb2 8 A2 | "
        "A1 8 A1 16 A1 A2 8 A1 16 A1 A1 8 A1 16 A1 G2 8 E2 | "
        "D2 8 D2 16 D2 D3 8 D2 16 D2 D2 8 D2 16 D2 A2 8 C3",
        "kc 16 h kh h sh h h kh kh h kh h sh h kh h | "
        "kh 16 h kh h sh h h kh kh h kh h sh h kh h | % | % | % | % | % | "
        "kh 16 h sh h kh h sh h s s s s t t t t"});
    song.sections.push_back(Section{
        "B",
        "F5 8 F5 r F5 G5 4 F5 | "
        "E5 8 E5 r E5 G5 4 C6 | "
        "A5 4. G5 8 F5 4 E5 8 F5 | "
        "D5 2 r 4 A4 8 D5 | "
        "F5 8 F5 r F5 Bb5 4 A5 | "
        "G5 8 G5 r G5 C6 4 E6 | "
        "D6 4 C6 8 B5 G#5 4 B5 | "
        "A5 2 E5 4 C#5",
        "Bb 1 | C 1 | Dm 1 | Dm 1 | Bb 1 | C 1 | E7 1 | A 1",
        "",
        "Bb1 8 Bb2 Bb1 Bb2 Bb1 Bb2 Bb1 Bb2 | "
        "C2 8 C3 C2 C3 C2 C3 C2 C3 | "
        "D2 8 D3 D2 D3 D2 D3 D2 D3 | % | "
        "Bb1 8 Bb2 Bb1 Bb2 Bb1 Bb2 Bb1 Bb2 | "
        "C2 8 C3 C2 C3 C2 C3 C2 C3 | "
        "E2 8 E3 E2 E3 E2 E3 E2 E3 | "
        "A1 8 A2 A1 A2 A1 A2 G2 E2",
        "kc 16 h h h sh h h h kh h h h sh h h h | "
        "kh 16 h h h sh h h h kh h h h sh h h h | % | % | % | % | % | "
        "s 16 s s s s s s s t t t t t t t t"});
    // The last bar's bass falls G2 E2 C#2 A1, the tones of A7, which hands over to the D minor of
    // section A at the loop point.
    song.sections.push_back(Section{
        "C",
        "G5 16 Bb5 D6 Bb5 G5 Bb5 D6 Bb5 G5 Bb5 D6 Bb5 G5 Bb5 D6 Bb5 | "
        "D6 2 C6 4 Bb5 | "
        "A5 16 D6 F6 D6 A5 D6 F6 D6 A5 D6 F6 D6 A5 D6 F6 D6 | "
        "F6 2 E6 4 D6 | "
        "G5 16 Bb5 Eb6 Bb5 G5 Bb5 Eb6 Bb5 G5 Bb5 Eb6 Bb5 G5 Bb5 Eb6 Bb5 | "
        "Eb6 2 D6 4 C6 | "
        "C#6 2 E6 | "
        "A5 4 G5 8 E5 C#5 4 A4",
        "Gm 1 | Gm 1 | Dm 1 | Dm 1 | Eb 1 | Eb 1 | A 1 | A7 1",
        "",
        "G1 8 G2 G1 G2 G1 G2 G1 G2 | % | "
        "D2 8 D3 D2 D3 D2 D3 D2 D3 | % | "
        "Eb2 8 Eb3 Eb2 Eb3 Eb2 Eb3 Eb2 Eb3 | % | "
        "A1 8 A2 A1 A2 A1 A2 A1 A2 | "
        "A1 8 A2 A1 A2 G2 E2 C#2 A1",
        "kc 8 o sk o k o sk o | "
        "k 8 o sk o k o sk o | % | % | % | % | % | "
        "s 16 s s s s s s s s s s s s s s s"});
    song.order = "A B A C";
    return song;
}

// A quick rising call that settles on C: the game is on (or paused).
score::Song start()
{
    score::Song song;
    song.bpm = 150.0;
    // No voice of this jingle strikes the same pitch twice in a row, so the notes can run together
    // without a gap.
    song.lead = pulse(0.25, 0.0);
    song.lead.tone.envelope(0.003, 0.2, 0.7, 0.03).vibrato(6.0, 0.15, 0.12).level(0.32);
    song.counter = pulse(0.5, 0.0);
    song.counter.tone.envelope(0.003, 0.2, 0.6, 0.03).level(0.16);
    song.bass = triangle(0.0);
    song.bass.tone.envelope(0.003, 0.2, 0.75, 0.03).level(0.5);
    song.drumGain = 0.4;
    song.ringSeconds = 0.35;
    // Every voice lasts two beats, half a bar: the lead's four sixteenths fill the first and its
    // quarter the second, 0.8 s in all at 150 bpm.
    song.sections.push_back(Section{"call",
                                    "C5 16 E5 G5 B5 C6 4",
                                    "",
                                    "G4 16 C5 E5 D5 G5 4",
                                    "C3 8 G2 16 B2 C3 4",
                                    "k 16 h h h ko 4"});
    song.order = "call";
    return song;
}

} // namespace songs
// clang-format on
