// Clips through the resource folder: "Audios/<name>" finds the built WAV.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestSupport.h"

using namespace eng;

// Loads a clip by its resource path from the built assets and checks its name, length and caching,
// and that a missing clip gives null. The root and the loader are set up before the first load,
// and the shared resource state is reset at both ends.
TEST(AudioClipLoader, LoadsTheGamesClipsByResourcePathAndMissingOnesAreNull) {
    Resources::ResetForTests();
    Resources::SetRoot(vw::test::AssetBuildDir());
    AudioClipLoader::Register();
    std::shared_ptr<AudioClip> pour = Resources::Load<AudioClip>("Audios/sfx_pour_1");
    ASSERT_TRUE(pour);
    EXPECT_EQ(pour->Name(), "sfx_pour_1");
    EXPECT_NEAR(pour->Length(), 0.5f, 1e-3f);
    // Compares pointers, so it has to be the same object.
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/sfx_pour_1"), pour); // cached
    {
        LogCapture log;
        EXPECT_FALSE(Resources::Load<AudioClip>("Audios/none"));
    }
    EXPECT_FALSE(Resources::Exists<AudioClip>("Audios/none"));
    Resources::ResetForTests();
    Resources::SetRoot({});
}
