#include "app/shell/startup/loading_progress.h"

#include "host/runtime/global.h"
#include "host/sys/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The caption and the gauge's value each time the window's messages flow,
// on a clock that moves only when the test moves it.
class LoadingProgressTest : public testing::Test {
  protected:
    void unpack(std::int16_t from, std::int16_t to, std::int16_t max) {
        for (std::int16_t now = from; now <= to; ++now)
            progress.mLoadData_LoadProcess(now, max);
    }

    host::runtime::ScopedInstall<host::sys::TickClock, host::sys::ManualTickClock> clock{
        host::sys::installedTickClock, std::make_unique<host::sys::ManualTickClock>(1000)};
    host::ui::Label caption;
    GraphicalGraph gauge;
    std::vector<std::string> frames;
    LoadingProgress progress{caption, gauge, [this] {
                                 frames.push_back(caption.Caption() + " " + std::to_string(gauge.Value()));
                             }};
};

TEST_F(LoadingProgressTest, EachFrameShowsTheLatestStepAndTheGaugeIsLeftAloneBetweenFrames) {
    std::string unpacking = "画像データを展開中";
    progress.mLoadData_StartProcess(unpacking, 300);
    unpack(1, 120, 300);
    clock->advance(16);
    unpack(121, 250, 300);
    // Steps that no frame showed have not reached the gauge.
    EXPECT_EQ(gauge.Value(), 121);
    // The next archive's read starts from where the gauge stood.
    progress.strProcessName = "音楽データ読み込み";
    progress.mFile_StartProcess(10);
    for (std::int32_t chunk = 1; chunk <= 10; ++chunk)
        progress.mFile_IOProcess(chunk, 10);
    EXPECT_EQ(frames, (std::vector<std::string>{"画像データを展開中 0", "画像データを展開中 121",
                                                "音楽データ読み込み 250", "音楽データ読み込み 10"}));
}

} // namespace
