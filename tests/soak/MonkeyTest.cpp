#include "support/LevelTally.h"
#include "support/ScreenFlags.h"
#include "support/TestHelpers.h"

#include "entities/Tags.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

namespace {

// Every key the game answers to, and a few that it ignores.
constexpr sf::Keyboard::Key monkeyKeys[] = {
    sf::Keyboard::Key::A,     sf::Keyboard::Key::D,      sf::Keyboard::Key::W,      sf::Keyboard::Key::S,
    sf::Keyboard::Key::K,     sf::Keyboard::Key::L,      sf::Keyboard::Key::P,      sf::Keyboard::Key::F1,
    sf::Keyboard::Key::Enter, sf::Keyboard::Key::Escape, sf::Keyboard::Key::Space,  sf::Keyboard::Key::Q,
    sf::Keyboard::Key::Up,    sf::Keyboard::Key::Num1,   sf::Keyboard::Key::LShift, sf::Keyboard::Key::Unknown,
};

constexpr sf::Keyboard::Key movementKeys[]
    = {sf::Keyboard::Key::A, sf::Keyboard::Key::D, sf::Keyboard::Key::W, sf::Keyboard::Key::S};

constexpr long logicFramesWanted = 100000;
constexpr int iterationsBetweenDrawings = 300;
constexpr int iterationsBetweenWaysBack = 1000;
constexpr int iterationsBetweenJumps = 2000;
constexpr int bossFrame = 6100;

// The seed comes from ZEPHYRION_MONKEY_SEED when it is set, so that a failed
// run can be repeated and other runs tried.
unsigned monkeySeed()
{
    const char* chosen = std::getenv("ZEPHYRION_MONKEY_SEED");
    return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : 20261216u;
}

// The screen the flags show; none when they show two at once or none at all.
std::optional<Screen> screenOf(const Game& game)
{
    for (std::size_t screen = 0; screen < std::size(screenSetups); ++screen)
        if (screenSetups[screen].flags == screenFlags(game))
            return static_cast<Screen>(screen);
    return std::nullopt;
}

// The key that leaves a screen on which the game waits for one; Unknown where
// time alone leads on.
sf::Keyboard::Key wayOutKey(Screen screen)
{
    switch (screen) {
    case Paused:
    case PausedDying: return sf::Keyboard::Key::P;
    case GameOver:
    case Congratulations:
    case CongratulationsDying: return sf::Keyboard::Key::Enter;
    default: return sf::Keyboard::Key::Unknown;
    }
}

// What is wrong with the game after an iteration; empty when nothing is.
std::string brokenInvariant(Game& game)
{
    if (!game.pendingEntities.empty())
        return "entities still pending after the merge";

    std::unordered_map<const DynamicEntity*, int> listed;
    for (const DynamicEntity* entity : game.entities) {
        if (++listed[entity] > 1)
            return "an entity twice in the list of all entities";
        if (!entity->alive)
            return "a dead entity still listed";
        if (entity == game.player)
            return "the ship in the registry";
    }
    std::unordered_map<const DynamicEntity*, int> taggedTimes;
    for (const auto& [tag, list] : game.entitiesByTag) {
        for (const DynamicEntity* entity : list) {
            // Looked up before it is read: a pointer missing from `entities` may be deleted.
            if (listed.count(entity) == 0)
                return "an entity in the \"" + tag + "\" list but not in the list of all entities";
            if (entity->tag != tag)
                return "a \"" + entity->tag + "\" entity in the \"" + tag + "\" list";
            taggedTimes[entity] += 1;
        }
    }
    for (const DynamicEntity* entity : game.entities)
        if (taggedTimes[entity] != 1)
            return "a \"" + entity->tag + "\" entity " + std::to_string(taggedTimes[entity])
                + " times in its tag's list";

    if (game.player->hp < 0)
        return "lives below 0: " + std::to_string(game.player->hp);
    if (game.energy < 0 || game.energy > 3)
        return "energy outside 0 to 3: " + std::to_string(game.energy);
    if (!screenOf(game))
        return "no single screen on: " + testing::PrintToString(screenFlags(game));
    return "";
}

// A monkey on the keyboard, with a clock that moves by a random 0 to 50 ms
// between iterations. Now and then it is carried further than its own play
// would take it: to a random frame of the level or to the boss, whose weak
// spot then takes shots, so that every screen, the congratulations among them,
// comes round.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    long iterations = 0;
    long logicFrames = 0;
    std::map<Screen, long> iterationsOn;

    // One iteration of the loop, drawn now and then, with the monkey's keys
    // just before the loop's own look at the window's events.
    void iterate(Game& game)
    {
        advanceTime(std::uniform_real_distribution<float>(0, 0.05f)(random));
        if (game.logicRuns()) {
            game.runLogicFrame();
            logicFrames += 1;
            shootAtTheBoss(game);
        }
        if (iterations % iterationsBetweenDrawings == 0)
            game.render();
        pressAndReleaseKeys(game);
        if (iterations % iterationsBetweenJumps == 0)
            jumpAhead(game);
        game.finishIteration();
        iterations += 1;
        if (const std::optional<Screen> screen = screenOf(game))
            iterationsOn[*screen] += 1;
    }

    // Takes the game back to play or the title through the keys the screens
    // wait for, the clock moving by 50 ms an iteration; false if 300 iterations
    // do not.
    bool findsTheWayBack(Game& game)
    {
        for (sf::Keyboard::Key key : movementKeys)
            release(game, key);
        for (int step = 0; step < 300; ++step) {
            const std::optional<Screen> screen = screenOf(game);
            if (!screen)
                return false;
            if (*screen == Title || *screen == Play)
                return true;
            if (wayOutKey(*screen) != sf::Keyboard::Key::Unknown)
                press(game, wayOutKey(*screen));
            advanceTime(0.05f);
            if (game.logicRuns())
                game.runLogicFrame();
            game.finishIteration();
        }
        return false;
    }

private:
    std::mt19937 random;

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    void pressAndReleaseKeys(Game& game)
    {
        const int events = std::uniform_int_distribution<int>(0, 2)(random);
        for (int i = 0; i < events; ++i) {
            const sf::Keyboard::Key key
                = monkeyKeys[std::uniform_int_distribution<std::size_t>(0, std::size(monkeyKeys) - 1)(random)];
            if (chance(0.5))
                release(game, key);
            else
                press(game, key);
        }
        // Escape ends the real loop; this one plays on.
        game.running = true;
    }

    // Forward only, and never past the boss's arrival, as the level's own
    // checkpoint jumps go.
    void jumpAhead(Game& game)
    {
        if (screenOf(game) != Play || game.frameCount >= bossFrame - 1)
            return;
        game.frameCount
            = chance(0.25) ? bossFrame - 1 : std::uniform_int_distribution<int>(game.frameCount, bossFrame - 1)(random);
    }

    void shootAtTheBoss(Game& game)
    {
        const std::vector<DynamicEntity*>& bosses = game.entitiesWithTag(Tags::boss);
        if (bosses.empty() || !chance(0.5))
            return;
        game.pendingEntities.push_back(shotOnTheWeakSpot(*bosses.front()));
    }
};

} // namespace

class MonkeyTest : public GameTest {
protected:
    MonkeyTest()
    {
        // The display step's wait for the 60 Hz cap would only slow the run.
        game->window.setFramerateLimit(0);
    }
};

TEST_F(MonkeyTest, RandomKeysOnEveryScreenKeepTheGameWhole)
{
    const unsigned seed = monkeySeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (ZEPHYRION_MONKEY_SEED=" + std::to_string(seed)
                 + " repeats this run)");
    Monkey monkey(seed);

    // The game's words of play, thousands of them, kept off the run's output.
    outputOf([&] {
        while (monkey.logicFrames < logicFramesWanted) {
            monkey.iterate(*game);
            ASSERT_EQ(brokenInvariant(*game), "") << "after iteration " << monkey.iterations;
            if (monkey.iterations % iterationsBetweenWaysBack == 0) {
                ASSERT_TRUE(monkey.findsTheWayBack(*game)) << "stuck on " << testing::PrintToString(screenFlags(*game))
                                                           << " after iteration " << monkey.iterations;
            }
        }
    });
    ASSERT_FALSE(HasFatalFailure());

    std::cout << "\n" << monkey.logicFrames << " logic frames in " << monkey.iterations << " iterations\n";
    for (const auto& [screen, count] : monkey.iterationsOn)
        std::cout << screenSetups[screen].name << ": " << count << " iterations\n";
    for (Screen screen : {Title, Intro, Play, Paused, Dying, PausedDying, GameOver, Congratulations})
        EXPECT_GT(monkey.iterationsOn[screen], 0) << screenSetups[screen].name;
}
