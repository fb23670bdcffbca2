/*
 * Drives the real game loop by hand, one iteration at a time, and records what each part of it
 * cost. Each iteration chooses keys, feeds them to the game, runs logic, draws, displays and
 * finishes, with the clock read between the steps. The keys come from a fixed script on the title,
 * from the Pilot during play, and from a script again once the boss has been fought long enough
 * and the ship is to be hit. Snapshots of a few game flags before and after the work become the
 * words in a record's events.
 */
#include "LevelRun.h"

#include "Pilot.h"

#include "core/Game.h"
#include "level/LevelScript.h"
#include "sfml/Sfml.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

double millisecondsBetween(Stopwatch::time_point from, Stopwatch::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The title for a second at least, long enough for the blink to show "Press Start".
constexpr int titleIterations = 60;
// Both minimums must be met. At 200 logic frames a second, 1800 frames take only 9 seconds, so the
// boss goes on to about 6000; at 30 a second the 1800 frames take 60 seconds.
constexpr int bossFramesAtLeast = 1800;
constexpr double bossSecondsAtLeast = 30;
constexpr int seekingHitIterationsAtMost = 3600;

// The stretches of the level by what its script sends, from their first frame.
const std::vector<LevelPhase> phases = levelPhases();
// Needs `phases` above it, as both are initialised in order of definition. The list must not be
// empty, and its last stretch is taken as the boss's.
const int bossFrame = phases.back().frame;

const char* phaseOf(const Game& game)
{
    if (game.titleScreen)
        return "title";
    // Play counts its frames from 1; the frames before the first stretch's
    // first enemy are counted with it.
    if (game.levelIntro || game.frameCount < 1)
        return "intro";
    const char* phase = phases.front().name;
    // The last start already reached wins, so the starts must be in rising order: with starts at
    // 1, 500 and 900, frame 600 gets the second name.
    for (const LevelPhase& start : phases)
        if (game.frameCount >= start.frame)
            phase = start.name;
    return phase;
}

// Sends standard output to /dev/null for its lifetime: a run prints a word for
// every hit and every explosion, which would bury the report.
class MutedStandardOutput {
public:
    MutedStandardOutput() : saved(dup(STDOUT_FILENO))
    {
        // Text still buffered from before must go out now, or it would be lost to /dev/null.
        std::fflush(stdout);
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }

    ~MutedStandardOutput()
    {
        // Flushed while the descriptor still points at /dev/null; otherwise the run's buffered
        // words would come out after the restore.
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }

    MutedStandardOutput(const MutedStandardOutput&) = delete;
    MutedStandardOutput& operator=(const MutedStandardOutput&) = delete;

private:
    int saved;
};

// What a frame changes that costs it more than its drawing: which musics play,
// whether the title or the ship's life ends.
struct Happenings {
    bool introPlaying;
    bool levelPlaying;
    bool bossPlaying;
    bool titleScreen;
    bool levelIntro;
    bool playerDying;
};

bool playing(const sf::Music& music)
{
    return music.getStatus() == sf::SoundSource::Status::Playing;
}

Happenings happeningsOf(const Game& game)
{
    // Filled by position, and the fields are all bool, so a changed order would compile and
    // mislabel the events.
    return {playing(game.introMusic), playing(game.levelMusic), playing(game.bossMusic),
            game.titleScreen,         game.levelIntro,          game.playerDying};
}

// The changes from `before` to `after`, in words.
std::string changesBetween(const Happenings& before, const Happenings& after)
{
    using Flag = bool Happenings::*;
    struct Change {
        Flag flag;
        const char* ended;
        const char* began;
    };
    const Change changes[] = {
        {&Happenings::titleScreen, "game started", nullptr},
        {&Happenings::levelIntro, nullptr, "intro began"},
        {&Happenings::playerDying, nullptr, "ship hit"},
        {&Happenings::introPlaying, "intro music stopped", "intro music started"},
        {&Happenings::levelPlaying, "level music stopped", "level music started"},
        {&Happenings::bossPlaying, "boss music stopped", "boss music started"},
    };
    std::string words;
    for (const Change& change : changes) {
        // A flag that did not change gives no word, nor does a change whose entry is null, such as
        // the end of `playerDying`. Two changes in one frame are joined: "intro music stopped,
        // level music started".
        const char* word = before.*change.flag && !(after.*change.flag) ? change.ended
            : !(before.*change.flag) && after.*change.flag              ? change.began
                                                                        : nullptr;
        if (word)
            words += (words.empty() ? "" : ", ") + std::string(word);
    }
    return words;
}

} // namespace

void LevelRun::play()
{
    // Declared before the game, so it is destroyed after it and the game's destructor is muted
    // too.
    const MutedStandardOutput muted;
    Game game(desktop);
    // Zero lifts SFML's limit, whose sleep would otherwise be counted in the display time.
    game.window.setFramerateLimit(0);
    windowSize = game.window.getSize();
    Pilot pilot;

    const Stopwatch::time_point runStart = Stopwatch::now();
    Stopwatch::time_point bossStart;
    bool wasDying = false;
    // From the end of the boss's stretch: the ship flies into its fire, and
    // then whether it has been hit.
    bool seekingHit = false, hit = false;
    int iterationsSeekingHit = 0;
    // Has no condition of its own; the three breaks below end it.
    for (int iteration = 0;; ++iteration) {
        std::vector<sf::Event> keys;
        if (game.titleScreen && iteration >= titleIterations && Stopwatch::now() - runStart >= std::chrono::seconds(1))
            keys.push_back(makeEvent(WindowEventKind::KeyPressed, sf::Keyboard::Key::Enter));
        else if (seekingHit && !hit)
            keys = {makeEvent(WindowEventKind::KeyReleased, sf::Keyboard::Key::S),
                    makeEvent(WindowEventKind::KeyPressed, sf::Keyboard::Key::W)};
        else if (seekingHit)
            keys = {makeEvent(WindowEventKind::KeyReleased, sf::Keyboard::Key::W)};
        else if (!game.titleScreen)
            keys = pilot.nextKeys(game);
        const Happenings before = happeningsOf(game);

        // The keys stand for the window's events of the iteration before.
        const Stopwatch::time_point start = Stopwatch::now();
        for (const sf::Event& key : keys)
            game.handleEvent(key);
        if (game.logicRuns())
            game.runLogicFrame();
        const Stopwatch::time_point logicEnd = Stopwatch::now();
        game.drawFrame();
        const Stopwatch::time_point drawingEnd = Stopwatch::now();
        game.window.display();
        const Stopwatch::time_point displayEnd = Stopwatch::now();

        // Counted between the timed steps, so the counting is charged to no part of the frame.
        const std::size_t drawables = game.frameContents().size();
        const std::size_t textureLoads = game.pendingEntities.size();
        // `hit` is updated further down, so the frame of the hit itself keeps its level phase and
        // "death" starts with the next one.
        const std::string phase = hit ? "death" : phaseOf(game);
        const std::string events = changesBetween(before, happeningsOf(game));

        const Stopwatch::time_point finishStart = Stopwatch::now();
        game.finishIteration();
        const Stopwatch::time_point end = Stopwatch::now();

        // Logic is two stretches of time added up: 1.5 ms before drawing and 0.25 ms of finishing
        // make 1.75.
        const double logic = millisecondsBetween(start, logicEnd) + millisecondsBetween(finishStart, end);
        const double drawing = millisecondsBetween(logicEnd, drawingEnd);
        const double display = millisecondsBetween(drawingEnd, displayEnd);
        frames.push_back({iteration, game.frameCount, phase, logic, drawing, display, logic + drawing + display,
                          drawables, textureLoads, events});

        // Reports a hit once, on the frame where dying begins. The hit sought at the end is no
        // incident.
        if (game.playerDying && !wasDying && !seekingHit)
            incidents.push_back("the ship was hit at frame " + std::to_string(game.frameCount) + " (" + phase + "), "
                                + std::to_string(game.player->hp) + " lives left");
        wasDying = game.playerDying;
        hit = hit || (seekingHit && game.playerDying);
        if (hit && !game.levelIntro && playing(game.levelMusic))
            break;
        if (seekingHit && !hit && ++iterationsSeekingHit > seekingHitIterationsAtMost) {
            incidents.push_back("the ship flew into the boss's fire and was never hit");
            break;
        }
        if (game.gameOver || game.bossDefeated) {
            incidents.push_back(std::string("the run ended early at frame ") + std::to_string(game.frameCount)
                                + (game.gameOver ? ": game over" : ": the boss fell"));
            break;
        }
        // The frame counter may stand still over several iterations; a default time point means
        // not yet set, so only the first one starts the clock.
        if (game.frameCount == bossFrame && bossStart == Stopwatch::time_point())
            bossStart = end;
        if (game.frameCount >= bossFrame + bossFramesAtLeast
            && std::chrono::duration<double>(end - bossStart).count() >= bossSecondsAtLeast)
            seekingHit = true;
    }
    seconds = std::chrono::duration<double>(Stopwatch::now() - runStart).count();
}
