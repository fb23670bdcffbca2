#include "support/AudioCues.h"

#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <SFML/Audio/Music.hpp>
#include <SFML/System/Time.hpp>

// However a music was stopped, and whether or not a frame finished the stop
// before it plays again, it plays from its beginning, not from where it stopped.
TEST(Music, AStoppedMusicPlaysAgainFromItsBeginning)
{
    struct Case {
        const char* name;
        int stops;
        bool finishedBeforePlaying;
    };
    const Case cases[] = {
        {"stopped once", 1, false},
        {"stopped once, the stop finished", 1, true},
        {"stopped twice", 2, false},
        {"stopped twice, the stop finished", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sf::Music music;
        openSilence(music);
        playMusic(music);
        music.setPlayingOffset(sf::seconds(3));
        ASSERT_GE(music.getPlayingOffset().asSeconds(), 2.5f);

        for (int stop = 0; stop < c.stops; ++stop)
            stopMusic(music);
        EXPECT_FALSE(playing(music));
        if (c.finishedBeforePlaying)
            (void)finishStopping(music);
        EXPECT_FALSE(playing(music));

        playMusic(music);
        EXPECT_TRUE(playing(music));
        EXPECT_LT(music.getPlayingOffset().asSeconds(), 1.0f);
    }
}
