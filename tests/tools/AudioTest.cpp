#include "assetgen/Audio.h"
#include "assetgen/OggSerial.h"
#include "assetgen/Score.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Expected {
    const char* file; // under assets/, as the game opens it
    double minSeconds;
    double maxSeconds;
    bool loops;
    double maxPeakDbfs; // the music stays well under the cues
};

// A new sound needs an entry here, as the set of these names is compared with audioFiles(). A
// ceiling of -5 dBFS allows a peak of about 0.56 of full scale, -1 dBFS about 0.89.
const Expected expectedFiles[] = {
    {"music/Intro.ogg", 20.0, 45.0, false, -5.0},
    {"music/Level1.ogg", 60.0, 180.0, true, -5.0},
    {"music/BossAries.ogg", 30.0, 120.0, true, -5.0},
    {"music/Start.ogg", 0.3, 1.5, false, -5.0},
    // The shot restarts on every volley, many times a second.
    {"sounds/shoot.wav", 0.03, 0.15, false, -1.0},
    {"sounds/death.wav", 0.5, 2.5, false, -1.0},
    {"sounds/enemyboom.wav", 0.2, 1.5, false, -1.0},
    {"sounds/hitboss.wav", 0.03, 0.4, false, -1.0},
    {"sounds/powerUp.ogg", 0.15, 1.0, false, -1.0},
    {"sounds/energyCharge.ogg", 0.15, 1.2, false, -1.0},
    {"sounds/energyShield.ogg", 0.2, 1.5, false, -1.0},
    {"sounds/energyBullet.ogg", 0.05, 0.5, false, -1.0},
};

// GoogleTest finds this by argument-dependent lookup and shows the file name for a parameter
// instead of its raw bytes.
void PrintTo(const Expected& expected, std::ostream* out)
{
    *out << expected.file;
}

constexpr unsigned sampleRate = 44100;

struct Decoded {
    bool opened = false;
    unsigned rate = 0;
    unsigned channels = 0;
    std::vector<std::int16_t> samples;

    // Holds for mono at 44100 Hz only, since neither the rate nor the channel count read from the
    // file enters here; the duration test checks both beside the length.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// A file that cannot be opened comes back with opened false and no samples, which SetUp turns into
// a failure.
Decoded decode(const std::string& path)
{
    Decoded decoded;
    sf::InputSoundFile in;
    if (!in.openFromFile(path))
        return decoded;
    decoded.opened = true;
    decoded.rate = in.getSampleRate();
    decoded.channels = in.getChannelCount();
    decoded.samples.resize(static_cast<std::size_t>(in.getSampleCount()));
    // The second resize drops whatever the decoder announced but did not deliver, so no padding
    // zeros pass for silence at the end.
    decoded.samples.resize(static_cast<std::size_t>(in.read(decoded.samples.data(), decoded.samples.size())));
    return decoded;
}

double dbfs(double fraction)
{
    // The floor keeps digital silence finite: 0 becomes -180 dB instead of minus infinity, while
    // 0.5 gives about -6 dB.
    return 20.0 * std::log10(std::max(fraction, 1e-9));
}

// Level of samples [begin, end) as a fraction of full scale.
double rms(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end)
{
    // The range must not be empty, as the sum is divided by its length. Summing in double keeps
    // the squares from overflowing.
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(end - begin)) / 32768.0;
}

// Converts a duration to a count of mono samples, rounded down: 20 ms is 882, 5 ms is 220.
std::size_t ms(double milliseconds)
{
    return static_cast<std::size_t>(milliseconds * sampleRate / 1000.0);
}

class AudioFile : public testing::TestWithParam<Expected> {
protected:
    void SetUp() override
    {
        audio = decode(std::string("assets/") + GetParam().file);
        ASSERT_TRUE(audio.opened) << GetParam().file;
        // The tests subtract up to 20 ms from the sample count, which is unsigned and would wrap
        // on a shorter file. A fatal failure here keeps the test body from running.
        ASSERT_GE(audio.samples.size(), ms(50));
    }

    Decoded audio;
};

TEST_P(AudioFile, DecodesAsMonoWithinItsDuration)
{
    EXPECT_EQ(audio.rate, sampleRate);
    EXPECT_EQ(audio.channels, 1u);
    EXPECT_GE(audio.seconds(), GetParam().minSeconds);
    EXPECT_LE(audio.seconds(), GetParam().maxSeconds);
}

TEST_P(AudioFile, PeakStaysUnderItsCeiling)
{
    int peak = 0;
    for (std::int16_t s : audio.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(dbfs(peak / 32768.0), GetParam().maxPeakDbfs);
}

TEST_P(AudioFile, StartsAtOnceAndLoopsWithoutASeamOrEndsInSilence)
{
    const std::vector<std::int16_t>& s = audio.samples;
    const std::size_t n = s.size();
    EXPECT_GT(dbfs(rms(s, 0, ms(20))), -40.0) << "silent start";
    if (!GetParam().loops) {
        EXPECT_LT(dbfs(rms(s, n - ms(5), n)), -50.0) << "cut off instead of dying away";
        return;
    }
    EXPECT_GT(dbfs(rms(s, n - ms(20), n)), -40.0) << "silent gap before the loop point";

    // Played round the loop point, the wave bends no more sharply there than it
    // typically does around it: a cut would show as a kink.
    std::vector<double> around;
    // The last 441 samples followed by the first 441, as a player hears them when it loops; index
    // 441 is the first sample after the jump.
    for (std::size_t i = n - ms(10); i < n; ++i)
        around.push_back(s[i]);
    for (std::size_t i = 0; i < ms(10); ++i)
        around.push_back(s[i]);
    const std::size_t seam = ms(10);
    std::vector<double> bends;
    // The second difference is zero on a straight line and large at a jump: 110, 120, 20 gives 20
    // - 240 + 110 = -110. Entry i - 1 belongs to sample i.
    for (std::size_t i = 1; i + 1 < around.size(); ++i)
        bends.push_back(std::abs(around[i + 1] - 2.0 * around[i] + around[i - 1]));
    // The bends centred on the last sample before the seam and the first one after it. They must
    // be read before nth_element, which reorders the list to find the median.
    const double atSeam = std::max(bends[seam - 2], bends[seam - 1]);
    std::nth_element(bends.begin(), bends.begin() + bends.size() / 2, bends.end());
    EXPECT_LE(atSeam, bends[bends.size() / 2]);
}

std::vector<char> bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(AudioFile, MatchesWhatItsSourcesSynthesise)
{
    const std::string file = GetParam().file;
    const std::filesystem::path root = std::filesystem::path(testing::TempDir())
        / ("zephyrion-audio-" + std::filesystem::path(file).stem().string());
    std::filesystem::remove_all(root);
    ASSERT_TRUE(writeAudioFile(root.string(), file));
    const std::string fresh = (root / "assets" / file).string();

    if (bytes(fresh) == bytes("assets/" + file)) {
        std::filesystem::remove_all(root);
        return;
    }
    // The same samples, and still other bytes: that is a fault, but for Vorbis
    // encoders whose floating point rounds otherwise than the one the files
    // were made with (Debian testing's libvorbis and glibc change the first
    // audio packet of one cue). Such a file is not passed: it is skipped, if it
    // decodes to the committed sound with room for that rounding and none for
    // a changed note.
    ASSERT_EQ(std::filesystem::path(file).extension(), ".ogg") << fresh << " differs from assets/" << file;
    const Decoded again = decode(fresh);
    ASSERT_EQ(again.samples.size(), audio.samples.size());
    const std::size_t window = ms(100);
    for (std::size_t begin = 0; begin < audio.samples.size(); begin += window) {
        const std::size_t end = std::min(begin + window, audio.samples.size());
        double sum = 0.0;
        for (std::size_t i = begin; i < end; ++i) {
            const double difference = audio.samples[i] - again.samples[i];
            sum += difference * difference;
        }
        ASSERT_LT(dbfs(std::sqrt(sum / static_cast<double>(end - begin)) / 32768.0), -50.0)
            << "differs at " << static_cast<double>(begin) / sampleRate << " s";
    }
    std::filesystem::remove_all(root);
    GTEST_SKIP() << "this system's Vorbis encoder writes other bytes for " << file
                 << "; they decode to the committed sound";
}

TEST(OggSerial, RefusesAFileThatIsNotWholePages)
{
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "zephyrion-cut-short.ogg";
    const std::vector<char> whole = bytes("assets/sounds/powerUp.ogg");
    for (const std::size_t kept : {std::size_t{3}, std::size_t{30}, whole.size() - 1}) {
        std::ofstream(path, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(kept));
        EXPECT_FALSE(setOggSerial(path.string(), assetOggSerial)) << kept << " bytes";
    }
    std::filesystem::remove(path);
}

// GoogleTest wants unique test names made of letters, digits and underscores, so folder and
// extension are dropped: music/Level1.ogg becomes Level1. Two files with the same stem would
// clash.
std::string nameOf(const testing::TestParamInfo<Expected>& expected)
{
    return std::filesystem::path(expected.param.file).stem().string();
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioFile, testing::ValuesIn(expectedFiles), nameOf);

TEST(AudioFiles, WritesExactlyTheFilesTheGameOpens)
{
    std::set<std::string> expected;
    for (const Expected& e : expectedFiles)
        expected.insert(e.file);
    const std::vector<std::string> files = audioFiles();
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), expected);
}

TEST(AudioScore, ReadsPitchesLengthsTiesAndRepeats)
{
    std::vector<score::Note> notes;
    // With four beats to a bar, "4." lasts 1.5 beats and "%" plays the previous bar again from
    // beat 4. In the third bar "_ 8" lengthens G5 from 2 to 2.5 beats, and the rest, having no
    // length, takes over the 8: Bb3 starts at 8 + 2.5 + 0.5 = 11.
    const double beats = score::parseVoice("E5 4. B4 8 C#5 2 | % | G5 2 _ 8 r Bb3 4", 4, notes);
    const std::vector<std::pair<double, double>> timing{{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}, {4.0, 1.5},
                                                        {5.5, 0.5}, {6.0, 2.0}, {8.0, 2.5}, {11.0, 1.0}};
    const std::vector<int> pitches{76, 71, 73, 76, 71, 73, 79, 58};
    EXPECT_DOUBLE_EQ(beats, 12.0);
    ASSERT_EQ(notes.size(), timing.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, timing[i].first) << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, timing[i].second) << i;
        EXPECT_EQ(score::parsePitch(notes[i].symbol), pitches[i]) << i;
    }
    // The root is the lowest one not under the given pitch: E at 64, as 52 is below 55, and B at
    // 59. The triad is filled up to four notes with its root an octave higher; the seventh chord
    // has four already.
    EXPECT_EQ(score::parseChord("Em", 55), (std::vector<int>{64, 67, 71, 76}));
    EXPECT_EQ(score::parseChord("B7", 55), (std::vector<int>{59, 63, 66, 69}));
}

TEST(AudioScore, RejectsFaultyNotes)
{
    struct Case {
        const char* why;
        score::Section section;
    };
    // Each voice is meant to break the rule it is named for. The hold, for instance, stands in a
    // bar of 1 + 3 = 4 beats, so the bar's length is not what fails.
    const Case cases[] = {
        {"bar one beat short", {"x", "E5 4 E5 E5 | E5 1", "", "", "", ""}},
        {"last bar overfull", {"x", "E5 1 | E5 2. E5 2", "", "", "", ""}},
        {"no such pitch", {"x", "H5 1", "", "", "", ""}},
        {"pitch without octave", {"x", "E 1", "", "", "", ""}},
        {"no such chord", {"x", "", "Cm9 1", "", "", ""}},
        {"no such drum", {"x", "", "", "", "", "kx 1"}},
        {"voices of unequal length", {"x", "E5 1", "", "", "E2 2", ""}},
        {"length before any note", {"x", "4 E5 4", "", "", "", ""}},
        {"first note without length", {"x", "E5 F5 4", "", "", "", ""}},
        {"repeat with no bar before", {"x", "% | E5 1", "", "", "", ""}},
        {"hold with nothing to hold", {"x", "_ 4 E5 2.", "", "", "", ""}},
        {"bad length", {"x", "E5 3..", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        score::Song song;
        song.sections = {c.section};
        song.order = "x";
        // The sections are plain text until render parses them, so the exception has to come from
        // this call.
        EXPECT_THROW(score::render(song), std::invalid_argument) << c.why;
    }
}

} // namespace
