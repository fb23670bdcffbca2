/*
 * Plays the level through the same iterate step and checks what came of it. One test runs from the
 * title screen to 60 frames past the boss's arrival, recording music and checkpoint flags by
 * frame; the other starts one frame before the boss and shoots it down. Both put the player out of
 * harm first and keep one tally for the whole test, so its counts add up over the iterations.
 */
#include "support/AudioCues.h"
#include "support/LevelTally.h"
#include "support/TestHelpers.h"

#include "entities/Player.h"
#include "entities/Tags.h"

#include <map>
#include <string>

namespace {

std::size_t occurrences(const std::string& text, const std::string& word)
{
    std::size_t count = 0;
    // Resuming past the end of each match counts without overlap. The word must not be empty, or
    // the search would stay at one position for ever.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

} // namespace

using LevelRunTest = GameTest;

TEST_F(LevelRunTest, FromTheTitleScreenToTheBoss)
{
    startOutOfHarm(*game);

    Tally tally;
    std::map<int, bool> levelMusicAt, bossMusicAt, checkpoint1At, checkpoint2At;
    int lastFrame = game->frameCount;
    // The last pass begins at 6159, so frame 6160 is recorded as well.
    while (game->frameCount < 6160) {
        iterate(*game, tally);

        ASSERT_EQ(game->frameCount, lastFrame + 1) << "no jump without a checkpoint";
        lastFrame = game->frameCount;
        ASSERT_FALSE(game->playerDying) << "at frame " << game->frameCount;
        levelMusicAt[game->frameCount] = playing(game->levelMusic);
        bossMusicAt[game->frameCount] = playing(game->bossMusic);
        checkpoint1At[game->frameCount] = game->checkpoint1;
        checkpoint2At[game->frameCount] = game->checkpoint2;
    }

    // The totals add up from the schedule: assault ships come on 8 frames of 4 and 8 frames of 6,
    // so 32 + 48 = 80.
    const std::map<std::string, int> spawned = {
        {"double cannon", 44}, {"cannon", 10}, {"assault", 80}, {"bomber", 6}, {"eye", 1083}, {"boss", 1},
    };
    EXPECT_EQ(tally.byKind, spawned);
    EXPECT_EQ(game->player->hp, Player::startLives);
    EXPECT_EQ(game->entitiesWithTag(Tags::boss).size(), 1u);

    EXPECT_FALSE(levelMusicAt[9]);
    EXPECT_TRUE(levelMusicAt[10]);
    EXPECT_TRUE(levelMusicAt[6099]);
    EXPECT_FALSE(bossMusicAt[6099]);
    EXPECT_FALSE(levelMusicAt[6100]);
    EXPECT_TRUE(bossMusicAt[6100]);

    // The frames stand on either side of each change: 3000 raises the first flag, and 4300 swaps
    // it for the second.
    const std::pair<int, std::pair<bool, bool>> checkpoints[] = {
        {2999, {false, false}}, {3000, {true, false}}, {4299, {true, false}},
        {4300, {false, true}},  {6160, {false, true}},
    };
    for (const auto& [frame, flags] : checkpoints) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(checkpoint1At[frame], flags.first);
        EXPECT_EQ(checkpoint2At[frame], flags.second);
    }
}

TEST_F(LevelRunTest, ShotsOnTheWeakSpotBringDownTheBossAndEndTheLevel)
{
    startOutOfHarm(*game);
    // The next iteration steps to 6100, the boss's frame, without playing the level before it.
    game->frameCount = 6099;
    Tally tally;
    iterate(*game, tally);
    ASSERT_EQ(tally.byKind["boss"], 1);

    const std::string output = outputOf([&] { bringDownTheBoss(*game, tally); });

    ASSERT_TRUE(game->bossDefeated);
    // 99 hits that it survives; the shots also meet some of its bullets on the way.
    EXPECT_EQ(occurrences(output, "YesCRASH\n"), 99u);
    EXPECT_EQ(game->displayedScore, game->player->points);
    EXPECT_EQ(sf::Vector2f(game->player->x, game->player->y), sf::Vector2f(1500, 1900));
    EXPECT_FALSE(playing(game->bossMusic));
    EXPECT_TRUE(playing(game->introMusic));

    // The congratulations screen holds the logic still.
    const int frame = game->frameCount;
    iterate(*game, tally);
    EXPECT_EQ(game->frameCount, frame);
    EXPECT_TRUE(game->entitiesWithTag(Tags::boss).empty());
}
