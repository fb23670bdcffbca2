/*
 * Maps asset paths to the code that renders them and carries the result to disk. Track paths are
 * looked up first and go through score::render; other paths are searched among the effects, and
 * both routes end in synth::toPcm. writeAudio walks the list from audioFiles, while writeAudioFile
 * turns an exception into a stderr line and false.
 */
#include "assetgen/Audio.h"

#include "assetgen/Effects.h"
#include "assetgen/OggSerial.h"
#include "assetgen/Songs.h"
#include "sfml/Sfml.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

// Holds composing functions rather than finished songs, so listing the paths builds no song.
// Iteration follows key order, which puts BossAries first.
const std::map<std::string, std::function<score::Song()>>& tracks()
{
    static const std::map<std::string, std::function<score::Song()>> all{
        {"music/Intro.ogg", songs::intro},
        {"music/Level1.ogg", songs::level1},
        {"music/BossAries.ogg", songs::bossAries},
        {"music/Start.ogg", songs::start},
    };
    return all;
}

} // namespace

std::vector<std::string> audioFiles()
{
    std::vector<std::string> files;
    for (const auto& track : tracks())
        files.push_back(track.first);
    for (const effects::Effect& effect : effects::all())
        files.push_back(effect.file);
    return files;
}

std::vector<std::int16_t> synthesiseAudio(const std::string& file)
{
    const auto track = tracks().find(file);
    if (track != tracks().end())
        return synth::toPcm(score::render(track->second()));
    for (const effects::Effect& effect : effects::all())
        if (effect.file == file)
            return synth::toPcm(effects::render(effect));
    throw std::invalid_argument("no audio named " + file);
}

bool writeAudioFile(const std::string& root, const std::string& file)
{
    try {
        const std::vector<std::int16_t> samples = synthesiseAudio(file);
        const std::filesystem::path path = std::filesystem::path(root) / "assets" / file;
        std::filesystem::create_directories(path.parent_path());
        {
            sf::OutputSoundFile out;
            if (!openMonoSoundFile(out, path.string(), synth::sampleRate))
                return false;
            out.write(samples.data(), samples.size());
        }
        // The sound file must be closed by now, hence the inner block, because setOggSerial reads
        // it back from disk and rewrites it.
        return path.extension() != ".ogg" || setOggSerial(path.string(), assetOggSerial);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "assetgen: %s: %s\n", file.c_str(), fault.what());
        return false;
    }
}

bool writeAudio(const std::string& root)
{
    bool written = true;
    // The call stands left of && so that one failure does not stop the remaining files.
    for (const std::string& file : audioFiles())
        written = writeAudioFile(root, file) && written;
    return written;
}
