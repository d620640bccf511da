#include "host/sound/null_audio_device.h"
#include "host/sound/sample_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace host::sound;

namespace {

// Starting on the null device says nothing, and what is played is kept by the
// backend the device names as opened.
TEST(NullAudioDevice, OpensQuietlyAndNamesTheBackendThatKeepsThePlays) {
    auto owned = std::make_unique<NullAudioDevice>();
    NullAudioDevice& device = *owned;
    EXPECT_EQ(device.opened(), nullptr);
    host::runtime::ScopedInstall<AudioDevice> installed(installedAudioDevice, std::move(owned));

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(STInit(nullptr, 0));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    ASSERT_NE(device.opened(), nullptr);
    EXPECT_EQ(installedBackend.find(), device.opened());
    ASSERT_TRUE(STReadBytes(1, sound_test::makeWav(0.01), 2));
    EXPECT_TRUE(STPlayEx(1, 0, 50, 2));
    EXPECT_EQ(device.opened()->calls(),
              (std::vector<NullBackend::Call>{{NullBackend::Action::PlayOnce, 1, 50}}));
    STEnd();
}

} // namespace
