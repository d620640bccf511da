#include "host/sdl/mixer_library.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::sdl::MixerCalls;

TEST(MixerLibrary, OpensTheInstalledMixerOnceWhoeverAsks) {
    host::sdl::startLoadingMixer();
    host::sdl::startLoadingMixer();
    std::string error;
    const MixerCalls* first = host::sdl::mixer(error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(host::sdl::mixer(error), first);
    EXPECT_NE(first->OpenAudio, nullptr);
    EXPECT_NE(first->Volume, nullptr);
    EXPECT_EQ(first->AllocateChannels, &Mix_AllocateChannels) << "the same library the tests link";
}

TEST(MixerLibrary, ALibraryThatCannotBeUsedIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        const char* soname;
        const char* reasonHas;
    };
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
