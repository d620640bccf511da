/*
 * Tests the SDL2_mixer loader. mixer() hands every caller the same table of mixer function
 * pointers. loadMixerCalls fills a table from a named shared library, and on failure returns false
 * with the reason written to the error string.
 */
#include "host/sdl/mixer_library.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace {

using host::sdl::MixerCalls;

// Threads asking at once all get the one library, opened once.
TEST(MixerLibrary, OpensTheInstalledMixerOnceWhoeverAsks) {
    std::array<const MixerCalls*, 3> seen{};
    std::array<std::string, 3> errors;
    {
        // Each jthread joins when the vector leaves this block, so all three results are written
        // before they are checked.
        std::vector<std::jthread> askers;
        for (std::size_t i = 0; i < seen.size(); ++i)
            askers.emplace_back([&, i] { seen[i] = host::sdl::mixer(errors[i]); });
    }
    const MixerCalls* first = seen[0];
    ASSERT_NE(first, nullptr) << errors[0];
    EXPECT_EQ(seen[1], first);
    EXPECT_EQ(seen[2], first);
    EXPECT_NE(first->OpenAudio, nullptr);
    EXPECT_NE(first->Volume, nullptr);
    // The loaded pointer equals the linked Mix_AllocateChannels, so the library opened is the one
    // this test program links.
    EXPECT_EQ(first->AllocateChannels, &Mix_AllocateChannels) << "the same library the tests link";
}

TEST(MixerLibrary, ALibraryThatCannotBeUsedIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        const char* soname;
        const char* reasonHas;
    };
    // A file that cannot be found is named in the error. libm loads, but it lacks Mix_Init, so the
    // error reports that.
    const Case cases[] = {
        {"no such file", "libquorvel-no-such-mixer.so.0", "libquorvel-no-such-mixer.so.0"},
        {"not the mixer", "libm.so.6", "SDL2_mixer has no Mix_Init"},
    };
    for (const Case& c : cases) {
        MixerCalls calls{};
        std::string error;
        EXPECT_FALSE(host::sdl::loadMixerCalls(c.soname, calls, error)) << c.name;
        EXPECT_NE(error.find(c.reasonHas), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
