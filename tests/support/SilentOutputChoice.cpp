#include "core/SilentOutput.h"

#include <gtest/gtest.h>

namespace {

// The test programs make the game's own choice of output before their first
// test, as main does before its Game, so that they pass however they are
// started on a machine without a sound device, where every sound call would
// fail and say so and a Game's end wait on its music's thread. The line that
// says so is the game's, not a test's, and is kept off the run's output.
class SilentOutputChoice : public testing::Environment {
public:
    void SetUp() override
    {
        testing::internal::CaptureStderr();
        chooseSilentOutputWithoutSoundDevice();
        testing::internal::GetCapturedStderr();
    }
};

[[maybe_unused]] testing::Environment* const silentOutputChoice
    = testing::AddGlobalTestEnvironment(new SilentOutputChoice);

} // namespace
