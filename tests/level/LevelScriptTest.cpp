/*
 * Drives the level script one frame at a time, without the rest of the game loop, and compares
 * what lands in the pending queue with tables of expected frames, names and positions. The helpers
 * set or advance the frame counter, run the script and turn the queue into plain values. The queue
 * keeps its contents between steps, so the tests empty it with takePending before the next one.
 * The checkpoint flags and the cannon cycle also live on from step to step, and several tests
 * reset or rely on them.
 */
#include "support/SceneHelpers.h"
#include "support/TestHelpers.h"

#include "level/LevelScript.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Queue = std::vector<std::string>;

// The name of each queued object, with the side of a double cannon and the lane of a bomber.
std::string describe(const DynamicEntity* entity)
{
    const std::string name = enemyName(*entity);
    // The enemy name does not tell the two sides apart, so the side is added here; for other types
    // the cast gives null and the name goes on to the bomber check.
    if (auto* doubleCannon = dynamic_cast<const EDoubleCannon*>(entity))
        return name + (doubleCannon->fromLeft ? " <" : " >");
    // The lane is the x position in whole steps of 250: an x of 500 up to 749 gives "bomber 2".
    if (name == "bomber")
        return name + " " + std::to_string(static_cast<int>(entity->x) / 250);
    return name;
}

// One level step at `frame`, as the loop makes it after its increment; what it queued.
Queue stepAt(Game& game, int frame)
{
    // Nothing is cleared here, so objects left over from an earlier step would show up in this
    // result too.
    game.frameCount = frame;
    game.runLevelScript();
    Queue queued;
    for (const DynamicEntity* entity : game.pendingEntities)
        queued.push_back(describe(entity));
    return queued;
}

// Runs the level steps as the loop does, up to `lastFrame`, dropping what they queue.
void playUntil(Game& game, int lastFrame)
{
    // The script may move the counter forward itself, at the jump of frame 150. The loop then ends
    // at once if the landing frame is at or past lastFrame, and the counter stays where the jump
    // put it.
    while (game.frameCount < lastFrame) {
        game.frameCount += 1;
        game.runLevelScript();
        takePending(game);
    }
}

std::vector<float> eyeColumns(const Game& game)
{
    // The positions keep the order of the list, and the tests compare them with ascending lists,
    // so a wall has to be queued from left to right.
    std::vector<float> xs;
    for (const Eeye* eye : pendingOf<Eeye>(game))
        xs.push_back(eye->x);
    return xs;
}

// Every column from 0 to 1024 but the given ones.
std::vector<float> wallWithout(const std::set<int>& openColumns)
{
    // A full row is 17 eyes, 64 apart. Leaving out column 10 drops x = 640 and keeps 16 eyes.
    std::vector<float> xs;
    for (int column = 0; column <= 16; ++column)
        if (!openColumns.count(column))
            xs.push_back(static_cast<float>(column * 64));
    return xs;
}

} // namespace

using LevelScriptTest = GameTest;

TEST_F(LevelScriptTest, TheScheduleQueuesExactlyTheseGroupsAndTheWallRowsAndNothingElse)
{
    struct Row {
        std::vector<int> frames;
        Queue queued;
    };
    const Queue pair = {"double cannon <", "double cannon >"};
    const Row rows[] = {
        {{160, 180, 200, 220}, {"double cannon <"}},
        {{460, 480, 500, 520}, {"double cannon >"}},
        {{700, 720, 740, 760}, pair},
        {{1100, 1130, 1160, 1190, 1300, 1330, 1360, 1390}, Queue(4, "assault")},
        {{1500, 1520, 1540, 1560, 1580, 1600}, {"double cannon <"}},
        {{1510, 1530, 1550, 1570, 1590, 1610}, {"double cannon >"}},
        {{2000, 2100, 2200, 2300, 2400}, {"cannon"}},
        {{2550}, {"bomber 2"}},
        {{2700}, {"bomber 1", "bomber 3"}},
        {{3000, 3020, 3040, 3060, 3160, 3180, 3200, 3220}, pair},
        {{3300, 3330, 3360, 3390, 3400, 3430, 3460, 3490}, Queue(6, "assault")},
        {{3650}, {"bomber 2", "bomber 1", "bomber 3"}},
        {{3900, 3940, 3980, 4020, 4039}, {"cannon"}},
        {{6100}, {"boss"}},
    };
    // Flattened to one entry per frame. The frames in the rows must not repeat, since a later row
    // would replace the earlier one, and must not fall on a wall frame, where this map is not
    // consulted.
    std::map<int, Queue> expected;
    for (const Row& row : rows)
        for (int frame : row.frames)
            expected[frame] = row.queued;

    int eyes = 0;
    std::map<int, std::vector<int>> framesByOpening;
    for (int frame = -59; frame <= 6300; ++frame) {
        SCOPED_TRACE(frame);
        const Queue queued = stepAt(*game, frame);
        // Wall rows come every 20 frames with both ends included: (5800 - 4080) / 20 + 1 = 87
        // rows.
        const bool wallFrame = frame >= 4080 && frame <= 5800 && frame % 20 == 0;
        if (wallFrame) {
            // An empty queue would equal a list of zero eyes, so the next check alone would let a
            // missing row pass.
            ASSERT_FALSE(queued.empty());
            EXPECT_EQ(queued, Queue(queued.size(), "eye"));
            eyes += static_cast<int>(queued.size());
            // Keyed by the number of open columns: the row of 4080 has 2 eyes, so it is filed
            // under 17 - 2 = 15.
            framesByOpening[17 - static_cast<int>(queued.size())].push_back(frame);
        } else {
            const auto entry = expected.find(frame);
            // A frame that is not in the schedule must queue nothing, which is how stray spawns
            // are caught.
            EXPECT_EQ(queued, entry == expected.end() ? Queue() : entry->second);
        }
        takePending(*game);
    }
    // 87 full rows would be 87 * 17 = 1479 eyes, so 396 places are left open in all.
    EXPECT_EQ(eyes, 1083);
    // The corridor is widest at its mouth and narrowest at two single-column gaps.
    EXPECT_EQ(framesByOpening.begin()->first, 1);
    // The map is sorted by width, so its first entry is the narrowest opening and its last the
    // widest. The frames under each width are in playing order.
    EXPECT_EQ(framesByOpening.begin()->second, (std::vector<int>{4900, 5600}));
    EXPECT_EQ(framesByOpening.rbegin()->first, 15);
    EXPECT_EQ(framesByOpening.rbegin()->second, (std::vector<int>{4080}));
}

// The benchmark reports the level by its stretches, which the schedule marks:
// each comes after the last and begins on a frame that sends what it is named for.
TEST_F(LevelScriptTest, EachStretchBeginsOnAFrameThatSendsWhatItIsNamedFor)
{
    // Keyed by stretch name, which may occur more than once in the schedule. A stretch with a name
    // not listed here makes the lookup throw and the test fail.
    const std::map<std::string, std::string> sent = {{"waves", "double cannon"},
                                                     {"cannons", "cannon"},
                                                     {"bombers", "bomber"},
                                                     {"eye walls", "eye"},
                                                     {"boss", "boss"}};
    const std::vector<LevelPhase> phases = levelPhases();
    std::vector<std::string> names;
    int previous = 0;
    for (const LevelPhase& phase : phases) {
        SCOPED_TRACE(phase.name);
        names.push_back(phase.name);
        EXPECT_GT(phase.frame, previous);
        previous = phase.frame;
        stepAt(*game, phase.frame);
        ASSERT_FALSE(game->pendingEntities.empty());
        // Only the first queued object is compared, and by its bare name, so a stretch may open
        // with a pair or a group.
        EXPECT_EQ(enemyName(*game->pendingEntities.front()), sent.at(phase.name));
        takePending(*game);
    }
    EXPECT_EQ(
        names,
        (std::vector<std::string>{"waves", "cannons", "bombers", "waves", "bombers", "cannons", "eye walls", "boss"}));
}

TEST_F(LevelScriptTest, EyeWallLeavesItsOpeningBetweenTheTwoColumns)
{
    struct Case {
        int leftEnd, rightStart;
        std::vector<float> xs;
    };
    // Both given columns hold an eye and only those strictly between them are open: 3 and 7 leave
    // 4, 5 and 6 free, so 14 eyes are queued.
    const Case cases[] = {
        {0, 16, {0, 1024}},
        {9, 11, wallWithout({10})},
        {1, 16, {0, 64, 1024}},
        {3, 7, wallWithout({4, 5, 6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftEnd << ", " << c.rightStart);
        game->spawnEyeWall(c.leftEnd, c.rightStart);
        EXPECT_EQ(eyeColumns(*game), c.xs);
        // eyeColumns sees only eyes; the size check shows that nothing else was queued beside
        // them.
        EXPECT_EQ(game->pendingEntities.size(), c.xs.size());
        takePending(*game);
    }
}

TEST_F(LevelScriptTest, WallRowsFollowTheirFramesAndTheSecondCheckpointComesWithTheRowOf4300)
{
    struct Case {
        int frame;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {4080, {0, 1024}},
        {4300, wallWithout({4, 5, 6})},
        {4900, wallWithout({10})},
        {5800, {0, 64, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // These are the flags as frame 3000 leaves them. Setting them for each case keeps the
        // change made by 4300 from reaching the row of 4900.
        game->checkpoint1 = true;
        game->checkpoint2 = false;
        stepAt(*game, c.frame);
        EXPECT_EQ(eyeColumns(*game), c.xs);
        EXPECT_EQ(game->checkpoint2, c.frame == 4300);
        EXPECT_EQ(game->checkpoint1, c.frame != 4300);
        takePending(*game);
    }
}

// The sampled rows and the totals above would not notice two rows of equal
// width trading places; a fingerprint of every opening, taken in frame order,
// does. Each row adds its first and last open column to a running hash.
TEST_F(LevelScriptTest, TheWallRowsOpenInThisOrder)
{
    std::uint64_t fingerprint = 0;
    int rows = 0;
    for (int frame = 4080; frame <= 5800; frame += 20) {
        stepAt(*game, frame);
        std::set<int> open;
        for (int column = 0; column <= 16; ++column)
            open.insert(column);
        // Starting from all 17 columns, each eye closes its own: x = 640 gives 640 / 64 = 10. What
        // remains is the opening.
        for (const float x : eyeColumns(*game))
            open.erase(static_cast<int>(x) / 64);
        // The first and last elements are read next, which a set without elements does not have.
        ASSERT_FALSE(open.empty()) << "frame " << frame;
        // Multiplying before each addition makes the order count. The first row opens columns 1 to
        // 15, so the hash goes from 0 to 1 and then to 1 * 31 + 15 = 46. Later overflow wraps
        // around, which is well defined for an unsigned type.
        fingerprint = fingerprint * 31 + static_cast<std::uint64_t>(*open.begin());
        fingerprint = fingerprint * 31 + static_cast<std::uint64_t>(*open.rbegin());
        rows += 1;
        takePending(*game);
    }
    EXPECT_EQ(rows, 87);
    EXPECT_EQ(fingerprint, 1439114999767114549u);
}

TEST_F(LevelScriptTest, CheckpointsAreSetAndClearedByTheirFrames)
{
    struct Case {
        int frame;
        bool checkpoint1, checkpoint2;
    };
    // Each frame starts from both flags set, to show which ones it writes.
    const Case cases[] = {{160, false, false}, {3000, true, false}, {4300, false, true}, {3001, true, true}};
    // Frame 160 clears both flags, 3000 and 4300 each clear the other's flag, and 3001 stands for
    // a frame that touches neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        game->checkpoint1 = true;
        game->checkpoint2 = true;
        stepAt(*game, c.frame);
        EXPECT_EQ(game->checkpoint1, c.checkpoint1);
        EXPECT_EQ(game->checkpoint2, c.checkpoint2);
        takePending(*game);
    }
}

TEST_F(LevelScriptTest, TheJumpAtFrame150LandsOnTheCheckpointWithoutPlayingItsFrame)
{
    struct Case {
        bool checkpoint1, checkpoint2;
        int landsOn;
    };
    // The two jumps add up when both flags are set: 3000 lies 2850 past frame 150 and 4080 lies
    // 3930 past it, so 150 + 2850 + 3930 = 6930. Frames 3000 and 4300 each clear the other's flag,
    // which keeps normal play to a single jump.
    const Case cases[] = {
        {false, false, 150},
        {true, false, 3000},
        {false, true, 4080},
        {true, true, 6930},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checkpoint1 << c.checkpoint2);
        game->checkpoint1 = c.checkpoint1;
        game->checkpoint2 = c.checkpoint2;
        EXPECT_EQ(stepAt(*game, 150), Queue()) << "the cannon pair of 3000 and the row of 4080 are skipped";
        // The loop increments before it steps, so play would go on at 3001 or 4081 and the landing
        // frame itself is never run.
        EXPECT_EQ(game->frameCount, c.landsOn);
        EXPECT_EQ(game->checkpoint1, c.checkpoint1);
        EXPECT_EQ(game->checkpoint2, c.checkpoint2);
    }
}

TEST_F(LevelScriptTest, ARespawnResumesFromTheCheckpointOfTheFrameReached)
{
    struct Case {
        int reached;
        int resumesAfter;
    };
    // Each checkpoint is tried on the frame before it and on its own frame. Reaching 4300 resumes
    // from 4080, where the eye walls begin, and not from 4300.
    const Case cases[] = {{2999, 150}, {3000, 3000}, {4299, 3000}, {4300, 4080}, {6300, 4080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        // A new game: no checkpoint.
        game->checkpoint1 = false;
        game->checkpoint2 = false;
        game->frameCount = -60;
        playUntil(*game, c.reached);

        // Only the counter goes back. The flags left by the first pass decide where the step at
        // 150 lands.
        game->frameCount = -60;
        playUntil(*game, 150);
        EXPECT_EQ(game->frameCount, c.resumesAfter);
    }
}

TEST_F(LevelScriptTest, CannonsCycleSidesAndSlotsAcrossRunsWithoutReset)
{
    struct Seat {
        bool fromLeft;
        std::size_t slot;
        bool operator==(const Seat& other) const { return fromLeft == other.fromLeft && slot == other.slot; }
    };
    std::vector<Seat> seats;
    // Steps like playUntil, but reads the side and slot of each cannon before the queue is
    // dropped.
    const auto playCollecting = [&](int lastFrame) {
        while (game->frameCount < lastFrame) {
            game->frameCount += 1;
            game->runLevelScript();
            for (const ECannon* cannon : pendingOf<ECannon>(*game))
                seats.push_back({cannon->fromLeft, cannon->waypointIndex});
            takePending(*game);
        }
    };

    game->frameCount = -60;
    playCollecting(4100);
    // Sides alternate while the slots count from 0 to 4, so the sixth cannon is back at slot 0 but
    // on the other side. The combination repeats after 10 cannons, exactly one full run.
    const std::vector<Seat> firstRun = {{true, 0},  {false, 1}, {true, 2},  {false, 3}, {true, 4},
                                        {false, 0}, {true, 1},  {false, 2}, {true, 3},  {false, 4}};
    EXPECT_TRUE(seats == firstRun);

    // A run cut short after three cannons, then a replay: the cycle goes on.
    seats.clear();
    // The first run passed frame 3000 and left its flag set. Without this reset the jump at 150
    // would skip the cannons from 2000 on.
    game->checkpoint1 = false;
    game->checkpoint2 = false;
    game->frameCount = -60;
    playCollecting(2200);
    game->frameCount = -60;
    playCollecting(2100);
    // The run to 2200 sends three cannons and the replay to 2100 two more. The replay starts at
    // slot 3, where the first part stopped, although the counter went back to -60.
    const std::vector<Seat> cutAndReplayed = {{true, 0}, {false, 1}, {true, 2}, {false, 3}, {true, 4}};
    EXPECT_TRUE(seats == cutAndReplayed);
}

TEST_F(LevelScriptTest, AnAssaultShipDrawsItsDriftFirstAndThenItsColumn)
{
    const int ships = 300;
    // Two draws for each ship, in the order they are used. One draw more or less in spawnAssault
    // would shift the pairs of all later ships.
    const std::vector<int> draws = randSequence(23, 2 * ships);
    std::set<float> drifts;
    for (int i = 0; i < ships; ++i) {
        game->spawnAssault();
        const std::vector<EAssault*> queued = pendingOf<EAssault>(*game);
        ASSERT_EQ(queued.size(), 1u);
        // The remainder runs from 0 to 4, so the drift runs from -3 to 1: a draw of 7 gives 7 % 5
        // - 3 = -1.
        EXPECT_EQ(queued[0]->driftX, static_cast<float>(draws[2 * i] % 5 - 3));
        // Columns run from 40 to 1039: a draw of 1234 gives 234 + 40 = 274.
        EXPECT_EQ(queued[0]->x, static_cast<float>(draws[2 * i + 1] % 1000 + 40));
        drifts.insert(queued[0]->driftX);
        takePending(*game);
    }
    // Over 300 ships all five drifts turn up, so both ends of the range are covered.
    EXPECT_EQ(drifts, (std::set<float>{-3, -2, -1, 0, 1}));
}
