/*
 * Tests clsMngSound over a NullBackend that records each call and each registered sound. AddSound
 * registers type 1 as music from the byte range first..last and type 2 as an effect whose length
 * comes from its own header, and only stores other types. Registered sounds take consecutive ids,
 * and a refused or failed add takes none. Music stops whatever is playing, sets the music volume
 * and loops, while effects play once at the effect volume. A volume of zero or less, or force mute
 * for control sounds, keeps them silent, and unknown names raise InvalidCall.
 */
#include "host/runtime/runtime_error.h"
#include "host/sound/null_backend.h"
#include "host/sound/sound_library.h"
#include "platform/sound/cls_mng_sound.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;
using host::sound::NullBackend;
using Action = NullBackend::Action;
using Call = NullBackend::Call;
using Calls = std::vector<Call>;

namespace {

// The smallest thing the library takes as an effect: a bare RIFF header.
const std::vector<std::uint8_t> effectBytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0, 0, 0};
// Eight bytes starting with the Ogg capture pattern, which the manager accepts as music.
const std::vector<std::uint8_t> musicBytes{'O', 'g', 'g', 'S', 1, 2, 3, 4};

// Music 春 (id 1) and 夏 (2), then the four control effects (3..6).
class SoundManager : public ::testing::Test {
  protected:
    // Setup uses ids 1 to 6, so the first sound a test adds gets id 7; clearing the calls leaves
    // each test with only its own.
    void SetUp() override {
        addMusic("春");
        addMusic("夏");
        for (const char* name : {"click", "mousemove", "scroll", "sort"})
            addEffect(name);
        null->clearCalls();
    }

    bool addMusic(const std::string& name) {
        // The range 0 to size - 1 covers all 8 bytes.
        return mng.AddSound(name, musicBytes, 1, 0, static_cast<std::int32_t>(musicBytes.size()) - 1);
    }
    // An effect passes 0 and 0, because its length is read from the bytes and not from the range.
    bool addEffect(const std::string& name) { return mng.AddSound(name, effectBytes, 2, 0, 0); }

    template <typename F> void expectInvalidCall(F call) {
        try {
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::InvalidCall);
        }
    }

    // Installs the NullBackend for the fixture's life; null-> reaches its recorded calls and
    // sounds.
    host::runtime::ScopedInstall<host::sound::Backend, NullBackend> null{host::sound::installedBackend,
                                                                         std::make_unique<NullBackend>()};
    clsMngSound mng;
};

} // namespace

TEST_F(SoundManager, StartsWithDefaultVolumesAndNoMusic) {
    clsMngSound fresh;
    EXPECT_EQ(fresh.SEVolume(), 50);
    EXPECT_EQ(fresh.BGMVolume(), 50);
    EXPECT_EQ(fresh.GetBGMName(), "");
    // Building a manager makes no library call.
    EXPECT_TRUE(null->calls().empty());
}

TEST_F(SoundManager, RegistersEachKindWithTheLibraryUnderConsecutiveIds) {
    std::vector<std::uint8_t> record{9, 9, 'O', 'g', 'g', 'S', 7, 0, 0};
    // Bytes 2 to 6 of the record are 'O', 'g', 'g', 'S', 7; the bytes around them are left out.
    ASSERT_TRUE(mng.AddSound("大会", record, 1, 2, 6));
    ASSERT_NE(null->sound(7), nullptr);
    EXPECT_EQ(null->sound(7)->bytes(), (std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 7}));
    EXPECT_EQ(null->sound(7)->kind, NullBackend::Kind::Music);

    auto padded = effectBytes;
    padded.resize(100, 0);
    ASSERT_TRUE(mng.AddSound("coin05", padded, 2, 0, 0));
    ASSERT_NE(null->sound(8), nullptr);
    // 12 is the 8-byte RIFF chunk header plus the 4 given in its size field.
    EXPECT_EQ(null->sound(8)->bytes().size(), 12u) << "the effect's own length, not the padding";
    EXPECT_EQ(null->sound(8)->kind, NullBackend::Kind::Effect);

    ASSERT_TRUE(mng.AddSound("other", effectBytes, 3, 0, 0));
    // A type 3 sound gets no library sound, and playing it makes no call.
    EXPECT_EQ(null->sound(9), nullptr) << "a sound of another type is only stored";
    EXPECT_NO_THROW(mng.SoundPlay("other"));
    EXPECT_TRUE(null->calls().empty());
}

TEST_F(SoundManager, MusicRangeOutsideTheBytesRegistersNothing) {
    // 4..20 runs past the 8 bytes and -1..3 starts before them; both adds answer true but register
    // nothing.
    EXPECT_TRUE(mng.AddSound("通常", musicBytes, 1, 4, 20));
    EXPECT_TRUE(mng.AddSound("レア", musicBytes, 1, -1, 3));
    EXPECT_EQ(null->sound(7), nullptr);
    EXPECT_EQ(null->sound(8), nullptr);
}

TEST_F(SoundManager, ADuplicateNameIsRefusedAndUsesNoId) {
    EXPECT_FALSE(addEffect("click"));
    mng.SoundPlay("click");
    // The refused duplicate left the first click at id 3.
    EXPECT_EQ(null->calls(), (Calls{{Action::PlayOnce, 3, 50}}));

    EXPECT_TRUE(addEffect("Click")) << "names compare with letter case";
    // The new name takes id 7, so the refused add took none.
    EXPECT_NE(null->sound(7), nullptr);
}

TEST_F(SoundManager, AnOverlongRangeOverflowsAndChangesNothing) {
    const auto max = std::numeric_limits<std::int32_t>::max();
    try {
        // From -1 to INT32_MAX the length is INT32_MAX + 1, which no int32 can hold, hence
        // Overflow.
        mng.AddSound("店", musicBytes, 1, -1, max);
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
    }
    EXPECT_TRUE(addMusic("店"));
    // Both the name and id 7 are still free after the failed add.
    EXPECT_NE(null->sound(7), nullptr) << "the failed add used no id";
}

TEST_F(SoundManager, KeepsItsOwnCopyOfTheBytes) {
    auto bytes = effectBytes;
    ASSERT_TRUE(mng.AddSound("copy", bytes, 2, 0, 0));
    // Overwriting the caller's vector after the add does not change what plays.
    bytes.assign(bytes.size(), 0xff);
    mng.SoundPlay("copy");
    EXPECT_EQ(null->sound(7)->bytes(),
              std::vector<std::uint8_t>(effectBytes.begin(), effectBytes.begin() + 12));
}

TEST_F(SoundManager, MusicFromASourceTakesTheNextIdAndPlaysAsMusic) {
    const auto source = std::make_shared<host::sound::MemorySource>(musicBytes);
    EXPECT_FALSE(mng.AddSound("春", source)) << "the name is taken";
    ASSERT_TRUE(mng.AddSound("秋", source));
    ASSERT_NE(null->sound(7), nullptr);
    EXPECT_EQ(null->sound(7)->kind, NullBackend::Kind::Music);
    EXPECT_EQ(null->sound(7)->bytes(), musicBytes);

    mng.SoundPlay("秋");
    // Music is first set to the music volume and then looped.
    EXPECT_EQ(null->calls(), (Calls{{Action::SetVolume, 7, 50}, {Action::Loop, 7}}));
    mng.BGMVolume(70);
    // The music volume also reaches music registered from a source.
    EXPECT_EQ(null->sound(7)->volume, 70);
}

TEST_F(SoundManager, MusicStartsAtTheMusicVolumeAndReplacesWhatPlays) {
    mng.SoundPlay("春");
    EXPECT_EQ(null->calls(), (Calls{{Action::SetVolume, 1, 50}, {Action::Loop, 1}}));
    EXPECT_EQ(mng.GetBGMName(), "春");

    null->clearCalls();
    mng.SoundPlay("夏");
    // The old music is stopped before the new music's volume and loop.
    EXPECT_EQ(null->calls(), (Calls{{Action::Stop, 1}, {Action::SetVolume, 2, 50}, {Action::Loop, 2}}));
    EXPECT_EQ(mng.GetBGMName(), "夏");
    EXPECT_TRUE(mng.ISPlay("夏"));
    EXPECT_FALSE(mng.ISPlay("春"));
}

TEST_F(SoundManager, RequestingThePlayingMusicRestartsIt) {
    mng.SoundPlay("春");
    null->clearCalls();
    mng.SoundPlay("春");
    // The same name is stopped and started again rather than left playing.
    EXPECT_EQ(null->calls(), (Calls{{Action::Stop, 1}, {Action::SetVolume, 1, 50}, {Action::Loop, 1}}));
    EXPECT_EQ(mng.GetBGMName(), "春");
}

TEST_F(SoundManager, MusicRequestWithSilentMusicVolumeIsIgnoredCompletely) {
    mng.SoundPlay("春");
    for (std::int32_t volume : {0, -10}) {
        mng.BGMVolume(volume);
        null->clearCalls();
        // Neither stops the old music nor starts the new one, and the name stays.
        mng.SoundPlay("夏");
        EXPECT_TRUE(null->calls().empty()) << volume;
        EXPECT_EQ(mng.GetBGMName(), "春");
        EXPECT_TRUE(mng.ISPlay("春"));
    }
}

TEST_F(SoundManager, BGMStopStopsThePlayingMusicOrLeavesTheNameAlone) {
    mng.SoundPlay("夏");
    null->clearCalls();
    mng.BGMStop();
    EXPECT_EQ(null->calls(), (Calls{{Action::Stop, 2}}));
    EXPECT_EQ(mng.GetBGMName(), "");

    mng.SoundPlay("春");
    // finish(1) makes music 1 end on its own, so no instance is left playing.
    null->finish(1);
    null->clearCalls();
    mng.BGMStop();
    EXPECT_TRUE(null->calls().empty());
    EXPECT_EQ(mng.GetBGMName(), "春") << "music that ended keeps its name";
}

TEST_F(SoundManager, SettingTheMusicVolumeReachesEveryMusicSound) {
    mng.BGMVolume(70);
    // Every music id gets the volume, in id order, whether it is playing or not.
    EXPECT_EQ(null->calls(), (Calls{{Action::SetVolume, 1, 70}, {Action::SetVolume, 2, 70}}));
    EXPECT_EQ(null->sound(2)->volume, 70) << "the next music starts at that volume";
    EXPECT_EQ(mng.BGMVolume(), 70);

    null->clearCalls();
    mng.SEVolume(20);
    // The effect volume is kept for later plays and sends nothing now.
    EXPECT_TRUE(null->calls().empty());
}

TEST_F(SoundManager, EffectsPlayOnceAtTheEffectVolumeUnlessSilent) {
    const std::pair<std::int32_t, Calls> cases[] = {
        {30, {{Action::PlayOnce, 3, 30}}},
        {0, {}},
        {-1, {}},
    };
    for (const auto& [volume, calls] : cases) {
        null->clearCalls();
        mng.SEVolume(volume);
        mng.SoundPlay("click");
        EXPECT_EQ(null->calls(), calls) << volume;
    }
}

TEST_F(SoundManager, ControlSoundsByKind) {
    // Kinds 0, 1, 2 and 4 play click, mousemove, scroll and sort; 3, 5 and -1 play nothing.
    const std::pair<std::int32_t, Calls> cases[] = {
        {0, {{Action::PlayOnce, 3, 50}}},
        {1, {{Action::PlayOnce, 4, 50}}},
        {2, {{Action::PlayOnce, 5, 50}}},
        {3, {}},
        {4, {{Action::PlayOnce, 6, 50}}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& [kind, calls] : cases) {
        null->clearCalls();
        mng.GControlPlay(kind);
        EXPECT_EQ(null->calls(), calls) << kind;
    }

    // An effect volume of 0, and then force mute, each keep the click silent.
    null->clearCalls();
    mng.SEVolume(0);
    mng.GControlPlay(0);
    mng.SEVolume(50);
    mng.SetForceMute(true);
    mng.GControlPlay(0);
    EXPECT_TRUE(null->calls().empty());
}

TEST_F(SoundManager, ISPlayMeansExactlyOneInstance) {
    EXPECT_FALSE(mng.ISPlay("click"));
    mng.SoundPlay("click");
    EXPECT_TRUE(mng.ISPlay("click"));
    // A second play makes two instances, and ISPlay then answers false.
    mng.SoundPlay("click");
    EXPECT_FALSE(mng.ISPlay("click")) << "two instances";
}

TEST_F(SoundManager, AnUnknownNameRaisesTheInvalidCallErrorAndTouchesNothing) {
    mng.SoundPlay("春");
    null->clearCalls();
    expectInvalidCall([&] { mng.SoundPlay("秋"); });
    // Lookups match letter case, so "CLICK" is unknown.
    expectInvalidCall([&] { mng.ISPlay("CLICK"); });

    clsMngSound empty;
    // Kind 4 looks up "sort", which an empty manager does not have, so it raises.
    expectInvalidCall([&] { empty.GControlPlay(4); });
    EXPECT_TRUE(null->calls().empty());
    // The errors left the music playing under its name.
    EXPECT_EQ(mng.GetBGMName(), "春");
    EXPECT_TRUE(mng.ISPlay("春"));
}
