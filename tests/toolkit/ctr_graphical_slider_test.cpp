/*
 * Drives the graphical slider through its setters, the fixture's pointer events and a manual
 * clock. It checks track geometry, value limits, ValueChange offers, step-button and paging
 * repeats, dragging and drawing. The fixture paints blue and green button pictures, records what
 * ValueChange, SliderLeave and Sound report, and hands over the screen as background. Tests then
 * read pixels, with white marking the thumb. Positions are worked from track start 20 and length
 * 245 over 0..100: value 50 stands at 20 + 245 x 50 / 101 = 141.3, drawn at 141.
 */
#include "toolkit/ctr_graphical_slider.h"

#include "toolkit_fixture.h"

#include "host/gdi/draw_test_util.h"
#include "host/gdi/fill.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using host::ui::InputEvent;
using toolkit_test::COLORREF;
using toolkit_test::kGold;
using toolkit_test::kScreen;
using toolkit_test::RGB;
using Values = std::vector<std::int32_t>;

namespace {

constexpr auto kWhite = RGB(255, 255, 255);
constexpr auto kBlue = RGB(0, 0, 255);
constexpr auto kGreen = RGB(0, 255, 0);
// The outline drawn on a step button while the pointer is over it.
constexpr auto kAqua = RGB(0, 255, 255);
// The fixture's screen colour under the slider's wash, seen wherever neither thumb nor button is
// drawn.
constexpr auto kBlackWash = RGB(50, 75, 100);

// A settings slider at (100, 300), 300 x 20, with 20-pixel step buttons and
// a 15-pixel thumb: the track runs from 20 (TS) to 265 (TE), 245 long, over
// the range 0..100.
class SliderTest : public toolkit_test::ToolkitTest {
  protected:
    // The button picture is 40 x 20, blue on the left half and green on the right, with an
    // all-black mask; SetUpDownImage splits its width 40 into two 20-pixel buttons. The
    // ValueChange handler records every offered value before the test's answer, if set, may refuse
    // or replace it.
    SliderTest() {
        paintScreen(kScreen);
        host::gdi::FillRect(buttons, {0, 0, 20, 20}, host::gdi::Brush{kBlue});
        host::gdi::FillRect(buttons, {20, 0, 40, 20}, host::gdi::Brush{kGreen});
        host::gdi::FillRect(buttonMask, {0, 0, 40, 20}, host::gdi::Brush{RGB(0, 0, 0)});
        slider.ValueChange.subscribe([this](std::int32_t& value, bool& accept) {
            offered.push_back(value);
            if (answer) answer(value, accept);
        });
        slider.SliderLeave.subscribe([this] { ++leaves; });
        slider.Sound.subscribe([this](std::int32_t&) { ++sounds; });
        slider.UpDown(true);
        slider.SliderWidth(15);
        slider.SetUpDownImage(&buttons, &buttonMask, 40);
        handOver();
    }
    // Copies the screen under the slider as its background. Tests redo this after settings that
    // change the geometry.
    void handOver() { slider.BackImageCopy(screen.hDC(), 100, 300); }
    // Pointer input at x, y in the slider's own pixels.
    void moveTo(int x, int y = 10) { move(100 + x, 300 + y); }
    // Moves there first so the slider has seen the pointer over that zone, then presses on its
    // middle row (y 310).
    void press(int x) {
        moveTo(x);
        send(InputEvent::down(host::ui::vbLeftButton, 100 + x, 310));
    }
    void release(int x) { send(InputEvent::up(host::ui::vbLeftButton, 100 + x, 310)); }
    // Lets the repeat timer run for that many intervals.
    void hold(int intervals) {
        for (int i = 0; i < intervals; ++i) {
            clock->advance(ctrGraphicalSlider::kRepeatInterval);
            pump.DoEvents();
        }
    }
    // The slider's look, the thumb marked.
    std::string lookNow() { return gdi_test::picture(slider.HDC().bitmap(), kWhite); }
    // The left edge of the white thumb on the middle row, or -1.
    int thumbShownAt() {
        // Scans row 10 from the left and takes the first white pixel.
        for (int x = 0; x < slider.Width(); ++x)
            if (at(slider, x, 10) == kWhite) return x;
        return -1;
    }

    host::gdi::DeviceContext buttons{40, 20};
    host::gdi::DeviceContext buttonMask{40, 20};
    ctrGraphicalSlider& slider = place<ctrGraphicalSlider>(screen, 100, 300, 300, 20, "GSSetting");
    Values offered;
    std::function<void(std::int32_t&, bool&)> answer;
    int leaves = 0;
    int sounds = 0;
};

TEST_F(SliderTest, TheTrackLeavesRoomForTheButtonsTheFrameAndTheThumb) {
    // Each button takes half of buttonsWidth, and the frame takes its width more, from each end;
    // the thumb width comes off the end. For buttons: 300 - 20 - 15 = 265. With frame 1: 21 and
    // 264. With width 41 and frame 2: 41 / 2 = 20, start 22, end 300 - 22 - 10 = 268.
    const struct {
        const char* name;
        bool upDown;
        std::int16_t frame, thumb;
        std::int32_t buttonsWidth;
        int start, end, length;
    } cases[] = {
        {.name = "plain",
         .upDown = false,
         .frame = 0,
         .thumb = 10,
         .buttonsWidth = 40,
         .start = 0,
         .end = 290,
         .length = 290},
        {.name = "buttons",
         .upDown = true,
         .frame = 0,
         .thumb = 15,
         .buttonsWidth = 40,
         .start = 20,
         .end = 265,
         .length = 245},
        {.name = "buttons and frame",
         .upDown = true,
         .frame = 1,
         .thumb = 15,
         .buttonsWidth = 40,
         .start = 21,
         .end = 264,
         .length = 243},
        {.name = "odd button width",
         .upDown = true,
         .frame = 2,
         .thumb = 10,
         .buttonsWidth = 41,
         .start = 22,
         .end = 268,
         .length = 246},
    };
    for (const auto& c : cases) {
        slider.UpDown(c.upDown);
        slider.FrameWidth(c.frame);
        slider.FrameColor(1);
        slider.SliderWidth(c.thumb);
        slider.SetUpDownImage(&buttons, &buttonMask, c.buttonsWidth);
        slider.Value(37);
        handOver();
        EXPECT_EQ(slider.trackStart(), c.start) << c.name;
        EXPECT_EQ(slider.trackEnd(), c.end) << c.name;
        EXPECT_EQ(slider.trackLength(), c.length) << c.name;
        // Right after the hand-over the thumb stands at the track start.
        EXPECT_EQ(thumbShownAt(), c.start) << c.name;
        // Just right of the thumb the washed background shows.
        EXPECT_EQ(at(slider, c.start + c.thumb, 10), kBlackWash) << c.name;
        if (c.upDown) {
            EXPECT_EQ(at(slider, 5, 10), kBlue) << c.name;
            EXPECT_EQ(at(slider, 300 - c.buttonsWidth / 2, 10), kGreen)
                << c.name; // the right button ends at W
            EXPECT_EQ(at(slider, 299, 10), kGreen) << c.name;
        }
        if (c.frame) {
            // The frame lies just inside the buttons at both ends and along rows 0 and 20 - frame.
            EXPECT_EQ(at(slider, c.start - c.frame, 10), kGold) << c.name;
            EXPECT_EQ(at(slider, 300 - c.start, 10), kGold) << c.name;
            EXPECT_EQ(at(slider, 150, 0), kGold) << c.name;
            EXPECT_EQ(at(slider, 150, 20 - c.frame), kGold) << c.name;
        }
    }
}

TEST_F(SliderTest, AValueIsKeptInRangeOfferedOnceAndPlacesTheThumbWithoutSubtractingMix) {
    const struct {
        const char* name;
        std::int32_t mix, max, set;
        std::int32_t stored;
        bool offered;
        int thumb;
    } cases[] = {
        {.name = "0 on a new slider",
         .mix = 0,
         .max = 100,
         .set = 0,
         .stored = 0,
         .offered = false,
         .thumb = 20},
        {.name = "above Max", .mix = 0, .max = 100, .set = 150, .stored = 100, .offered = true, .thumb = 265},
        {.name = "below Mix", .mix = 0, .max = 100, .set = -5, .stored = 0, .offered = true, .thumb = 20},
        {.name = "middle", .mix = 0, .max = 100, .set = 50, .stored = 50, .offered = true, .thumb = 141},
        {.name = "the same again",
         .mix = 0,
         .max = 100,
         .set = 50,
         .stored = 50,
         .offered = false,
         .thumb = 141},
        // 245 / 20 x 10 + 20 = 142.5, rounded to even.
        {.name = "1..20", .mix = 1, .max = 20, .set = 10, .stored = 10, .offered = true, .thumb = 142},
        {.name = "1..20 at Mix", .mix = 1, .max = 20, .set = 0, .stored = 1, .offered = true, .thumb = 20},
    };
    // Max is set before Mix each time. A value equal to the stored one is not offered, so 0 on a
    // new slider and 50 again raise no ValueChange; values outside the range are offered as
    // clamped.
    for (const auto& c : cases) {
        slider.Max(c.max);
        slider.Mix(c.mix);
        offered.clear();
        slider.Value(c.set);
        EXPECT_EQ(slider.Value(), c.stored) << c.name;
        EXPECT_EQ(offered, c.offered ? Values{c.stored} : Values{}) << c.name;
        // Both the computed position and the drawn thumb are checked.
        EXPECT_EQ(slider.thumbPosition(), c.thumb) << c.name;
        EXPECT_EQ(thumbShownAt(), c.thumb) << c.name;
    }
}

TEST_F(SliderTest, OnATrackOf200TheValue10Of1To20StandsAtTrackStartPlus100) {
    slider.UpDown(false);
    slider.SliderWidth(10);
    // Width 210 with no buttons and a 10-pixel thumb leaves a track of 200 from 0, and 200 / 20 x
    // 10 = 100.
    slider.Move(100, 300, 210, 20);
    handOver();
    slider.Max(20);
    slider.Mix(1);
    slider.Value(10);
    EXPECT_EQ(slider.trackLength(), 200);
    EXPECT_EQ(slider.thumbPosition(), 100);
}

TEST_F(SliderTest, TheHandlerCanRefuseOrReplaceAChange) {
    const struct {
        const char* name;
        std::function<void(std::int32_t&, bool&)> answer;
        std::int32_t value;
        int thumb;
    } cases[] = {
        {.name = "accepted", .answer = nullptr, .value = 30, .thumb = 93},
        {.name = "refused",
         .answer = [](std::int32_t&, bool& accept) { accept = false; },
         .value = 10,
         .thumb = 44},
        {.name = "replaced, without a further limit",
         .answer = [](std::int32_t& value, bool&) { value = 150; },
         .value = 150,
         .thumb = 384},
    };
    // Each case starts from 10 with no answer, putting the thumb at 20 + 245 x 10 / 101 = 44. Then
    // 30 is offered (thumb 93). A replaced 150 is stored as given, beyond Max, and moves the thumb
    // to 384.
    for (const auto& c : cases) {
        answer = nullptr;
        slider.Value(10);
        const std::string before = lookNow();
        answer = c.answer;
        slider.Value(30);
        EXPECT_EQ(slider.Value(), c.value) << c.name;
        EXPECT_EQ(slider.thumbPosition(), c.thumb) << c.name;
        // The look stays the same exactly when the value stays 10, that is, when the change was
        // refused.
        EXPECT_EQ(lookNow() == before, c.value == 10) << c.name;
    }
}

TEST_F(SliderTest, MixAndMaxKeepEachOtherApartButNeitherMovesTheValue) {
    const struct {
        const char* name;
        bool setMix;
        std::int32_t set;
        std::int32_t mix, max;
    } cases[] = {
        {.name = "Mix above Max", .setMix = true, .set = 120, .mix = 99, .max = 100},
        {.name = "Mix equal to Max", .setMix = true, .set = 100, .mix = 100, .max = 100},
        {.name = "Max below Mix", .setMix = false, .set = -10, .mix = 0, .max = 1},
        {.name = "Max equal to Mix", .setMix = false, .set = 0, .mix = 0, .max = 0},
        {.name = "Max raised", .setMix = false, .set = 500, .mix = 0, .max = 500},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh settings and value 50. Mix set above Max becomes Max - 1,
        // and Max set below Mix becomes Mix + 1; equal values are kept. Neither setter offers or
        // moves the value.
        slider.ReadProperties(SliderSettings{});
        slider.Value(50);
        offered.clear();
        if (c.setMix)
            slider.Mix(c.set);
        else
            slider.Max(c.set);
        EXPECT_EQ(slider.Mix(), c.mix) << c.name;
        EXPECT_EQ(slider.Max(), c.max) << c.name;
        EXPECT_EQ(slider.Value(), 50) << c.name;
        EXPECT_TRUE(offered.empty()) << c.name;
    }
}

TEST_F(SliderTest, AStepButtonStepsOnTheClickAndEvery300MillisecondsWhileHeld) {
    const struct {
        const char* name;
        int x;
        int intervals;
        std::int32_t value;
    } cases[] = {
        {.name = "right, at once", .x = 290, .intervals = 0, .value = 51},
        {.name = "right, held a second", .x = 290, .intervals = 3, .value = 54},
        {.name = "left, at once", .x = 5, .intervals = 0, .value = 49},
        {.name = "left, held", .x = 5, .intervals = 2, .value = 47},
    };
    // The press starts repeating without a step. Each held interval then steps once, and the
    // release adds one more, so 3 intervals from 50 give 54 and 2 intervals leftward give 47.
    for (const auto& c : cases) {
        slider.Value(50);
        press(c.x);
        EXPECT_EQ(slider.Value(), 50) << c.name << ": the press itself does not step";
        EXPECT_TRUE(slider.repeating()) << c.name;
        hold(c.intervals);
        release(c.x);
        EXPECT_FALSE(slider.repeating()) << c.name;
        EXPECT_EQ(slider.Value(), c.value) << c.name;
        hold(2);
        EXPECT_EQ(slider.Value(), c.value) << c.name << ": released, nothing repeats";
    }
    // Step buttons raise no Sound event.
    EXPECT_EQ(sounds, 0);
}

TEST_F(SliderTest, TheButtonUnderThePointerIsOutlinedUntilThePointerMovesOn) {
    // Over the right button an aqua outline appears at its edge (281) while its inside (285) stays
    // green; moving onto the track takes it off.
    moveTo(290);
    EXPECT_EQ(slider.zone(), ctrGraphicalSlider::RightButton);
    EXPECT_EQ(at(slider, 281, 10), kAqua);
    EXPECT_EQ(at(slider, 285, 10), kGreen);
    moveTo(150);
    EXPECT_EQ(slider.zone(), ctrGraphicalSlider::Track);
    EXPECT_EQ(at(slider, 281, 10), kGreen);
    moveTo(3);
    EXPECT_EQ(slider.zone(), ctrGraphicalSlider::LeftButton);
    EXPECT_EQ(at(slider, 0, 10), kAqua);
    // A step redraws the slider with the outline still on.
    click(103, 310);
    EXPECT_EQ(at(slider, 0, 10), kAqua);
    // y 30 is below the 20-pixel slider, so the zone becomes Outside, the outline goes and one
    // SliderLeave is raised.
    moveTo(3, 30);
    EXPECT_EQ(slider.zone(), ctrGraphicalSlider::Outside);
    EXPECT_EQ(at(slider, 0, 10), kBlue);
    EXPECT_EQ(leaves, 1);

    // A click with no move before it (the pointer came over while another
    // control held it) outlines the button, and leaving still clears it.
    send(InputEvent::down(host::ui::vbLeftButton, 390, 310));
    release(290);
    EXPECT_EQ(at(slider, 281, 10), kAqua);
    moveTo(150, 60);
    EXPECT_EQ(slider.zone(), ctrGraphicalSlider::Outside);
    EXPECT_EQ(at(slider, 281, 10), kGreen);
    EXPECT_EQ(leaves, 2);
}

TEST_F(SliderTest, APressOnTheTrackPagesTowardThePointerUntilItIsReached) {
    const struct {
        const char* name;
        std::int32_t from;
        int x; // the pointer's value is CLng((x - 20) / (245 / 101))
        Values steps;
    } cases[] = {
        {.name = "up to 80", .from = 0, .x = 214, .steps = {10, 20, 30, 40, 50, 60, 70, 80}},
        {.name = "down to 33", .from = 60, .x = 100, .steps = {50, 40, 33}},
        {.name = "within one page", .from = 72, .x = 214, .steps = {80}},
    };
    // Holding pages toward the pointer's value by 10 a step and stops on it, so the last page may
    // be shorter (40 to 33). Two extra intervals show that the paging ends by itself, with
    // repeating off before the release.
    for (const auto& c : cases) {
        slider.Value(c.from);
        offered.clear();
        press(c.x);
        hold(static_cast<int>(c.steps.size()) + 2);
        EXPECT_EQ(offered, c.steps) << c.name;
        EXPECT_FALSE(slider.repeating()) << c.name;
        release(c.x);
        EXPECT_EQ(slider.Value(), c.steps.back()) << c.name;
    }
    // Released early, the paging stops.
    slider.Value(0);
    press(214);
    hold(1);
    release(214);
    hold(3);
    EXPECT_EQ(slider.Value(), 20);
}

// On a range of 0..1 each value spans 122.5 pixels, so the pointer's value
// rounds back to the thumb's own well beside it.
TEST_F(SliderTest, OnAShortRangeAPressBesideTheThumbMovesOneValueItsWay) {
    slider.Max(1);
    const struct {
        const char* name;
        std::int32_t from;
        int x;
        std::int32_t value;
        int thumb;
    } cases[] = {
        {.name = "right of the thumb at 0", .from = 0, .x = 60, .value = 1, .thumb = 265},
        {.name = "left of the thumb at 1", .from = 1, .x = 200, .value = 0, .thumb = 20},
        {.name = "on the thumb", .from = 0, .x = 30, .value = 0, .thumb = 20},
    };
    // A press on the thumb itself changes and offers nothing. Beside it, exactly one offer is made
    // and repeating ends by itself.
    for (const auto& c : cases) {
        slider.Value(c.from);
        offered.clear();
        press(c.x);
        hold(2);
        release(c.x);
        EXPECT_EQ(slider.Value(), c.value) << c.name;
        EXPECT_EQ(thumbShownAt(), c.thumb) << c.name;
        EXPECT_EQ(offered.size(), c.value == c.from ? 0U : 1U) << c.name;
        EXPECT_FALSE(slider.repeating()) << c.name;
    }
}

TEST_F(SliderTest, DraggingTheThumbKeepsItUnderThePointerWithinTheRange) {
    slider.Value(0);
    press(25); // 5 pixels into the thumb
    EXPECT_TRUE(slider.dragging());
    const struct {
        int x;
        std::int32_t value;
        int thumb;
    } moves[] = {
        {.x = 145, .value = 49, .thumb = 140}, // CLng(120 / 2.4257...)
        {.x = 146, .value = 50, .thumb = 141}, {.x = 290, .value = 100, .thumb = 265},
        {.x = 10, .value = 0, .thumb = 20},    {.x = 100, .value = 31, .thumb = 95},
    };
    // During a drag the value comes from the pointer less the 5-pixel grip. At x 145 the thumb's
    // left is 140, which is 120 past the track start, and 120 / 2.4257 rounds to 49. The thumb is
    // drawn at the pointer's place, clamped to 20..265.
    for (const auto& m : moves) {
        moveTo(m.x);
        EXPECT_EQ(slider.Value(), m.value) << m.x;
        EXPECT_EQ(slider.thumbPosition(), m.thumb) << m.x;
        EXPECT_EQ(thumbShownAt(), m.thumb) << m.x;
    }
    // The click that ends the drag steps nothing.
    release(100);
    EXPECT_FALSE(slider.dragging());
    EXPECT_EQ(slider.Value(), 31);

    // A refused change leaves value and thumb during a drag too.
    answer = [](std::int32_t&, bool& accept) { accept = false; };
    press(100);
    moveTo(200);
    EXPECT_EQ(slider.Value(), 31);
    EXPECT_EQ(thumbShownAt(), 95);

    // Leaving the slider ends the drag.
    moveTo(200, -5);
    EXPECT_FALSE(slider.dragging());
    EXPECT_EQ(leaves, 1);
}

// From 50 (thumb at 141), grabbed 5 pixels into the thumb, one quick move
// ends the drag; the thumb then rests where its value puts it.
TEST_F(SliderTest, AQuickDragPastAnEndLandsOnThatEnd) {
    const struct {
        const char* name;
        int x;
        int y;
        std::int32_t value;
        int thumb;
    } cases[] = {
        {.name = "past the right end", .x = 320, .y = 10, .value = 100, .thumb = 265},
        {.name = "past the left end", .x = -15, .y = 10, .value = 0, .thumb = 20},
        {.name = "below the slider", .x = 250, .y = 26, .value = 93, .thumb = 246},
        {.name = "above the slider at the left end", .x = 0, .y = -3, .value = 0, .thumb = 20},
    };
    // Leaving the slider in one move ends the drag and raises one SliderLeave. The value comes
    // from that last point, clamped to the track: x 250 gives 245 and value 93, which then places
    // the thumb at 246.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slider.Value(50);
        press(146);
        ASSERT_TRUE(slider.dragging());
        leaves = 0;
        moveTo(c.x, c.y);
        EXPECT_FALSE(slider.dragging());
        EXPECT_EQ(leaves, 1);
        EXPECT_EQ(slider.Value(), c.value);
        EXPECT_EQ(slider.thumbPosition(), c.thumb);
        EXPECT_EQ(thumbShownAt(), c.thumb);
        release(c.x);
    }
}

TEST_F(SliderTest, AfterADragTheThumbRestsAtItsValue) {
    slider.Value(50);
    press(146);
    // The thumb's left moves to 145, giving CLng(125 / 2.4257) = 52. The release redraws the thumb
    // at 146, computed from 52.
    moveTo(150);
    EXPECT_EQ(slider.Value(), 52);
    EXPECT_EQ(thumbShownAt(), 145); // under the pointer while dragging
    release(150);
    EXPECT_FALSE(slider.dragging());
    EXPECT_EQ(slider.Value(), 52);
    EXPECT_EQ(slider.thumbPosition(), 146); // CLng(52 x 245 / 101 + 20)
    EXPECT_EQ(thumbShownAt(), 146);
}

TEST_F(SliderTest, WhenNotEnabledThePointerChangesNothingButValueIsStillDrawn) {
    // While disabled, no press, hold, release or move reaches the value or the zone, and no leave
    // is raised; a Value set by code still moves the drawn thumb.
    slider.Enabled(false);
    slider.Value(50);
    press(290);
    hold(3);
    release(290);
    press(250);
    release(250);
    moveTo(150, 40);
    EXPECT_EQ(slider.Value(), 50);
    EXPECT_EQ(slider.zone(), ctrGraphicalSlider::NoZone);
    EXPECT_EQ(leaves, 0);
    slider.Value(70);
    EXPECT_EQ(thumbShownAt(), slider.thumbPosition());
}

TEST_F(SliderTest, ARangeWithoutValuesOrATrackWithoutLengthShowsNoThumbAndPagesNothing) {
    const struct {
        const char* name;
        int width;
        std::int32_t mix, max;
    } cases[] = {
        {.name = "Max below Mix, as stored", .width = 300, .mix = 0, .max = -1},
        {.name = "no track", .width = 55, .mix = 0, .max = 100},
    };
    for (const auto& c : cases) {
        // Starts from the read defaults, including frame 1. Width 55 gives start 21 and end 55 -
        // 21 - 15 = 19, below the start, and Max -1 below Mix 0 leaves no values.
        SliderSettings stored = SliderSettings::readDefaults();
        stored.UpDown = true;
        stored.SliderWidth = 15;
        stored.Mix = c.mix;
        stored.Max = c.max;
        slider.ReadProperties(stored);
        slider.Move(100, 300, c.width, 20);
        handOver();
        slider.Value(40);
        EXPECT_EQ(thumbShownAt(), -1) << c.name;
        // A press mid-slider, held, and a move afterwards must not bring up a thumb.
        press(c.width / 2);
        hold(2);
        release(c.width / 2);
        moveTo(c.width / 2 + 10);
        EXPECT_EQ(thumbShownAt(), -1) << c.name;
    }
}

TEST_F(SliderTest, AStoredSliderTakesTheReadDefaults) {
    // Only the read defaults turn on buttons and a frame of colour 1; the plain constructed
    // settings have neither.
    const SliderSettings fresh;
    const SliderSettings stored = SliderSettings::readDefaults();
    EXPECT_FALSE(fresh.UpDown);
    EXPECT_EQ(fresh.FrameWidth, 0);
    EXPECT_EQ(fresh.FrameColor, 0);
    EXPECT_TRUE(stored.UpDown);
    EXPECT_EQ(stored.FrameWidth, 1);
    EXPECT_EQ(stored.FrameColor, 1);
    EXPECT_EQ(stored.LargeChange, 10);
    EXPECT_EQ(stored.Max, 100);
}

} // namespace

namespace {

// Channel sum, from 0 for black to 765 for white.
int lightness(COLORREF c) {
    return host::gdi::GetRValue(c) + host::gdi::GetGValue(c) + host::gdi::GetBValue(c);
}

TEST_F(SliderTest, WithoutAThumbPictureTheThumbStandsOutOnLightAndDarkWashes) {
    const struct {
        const char* name;
        std::int32_t washColour;
        COLORREF screen;
        std::int32_t value; // a new one each time, so that the thumb is drawn again
    } cases[] = {
        {.name = "gold wash over white", .washColour = 1, .screen = kWhite, .value = 40},
        {.name = "gold wash over black", .washColour = 1, .screen = RGB(0, 0, 0), .value = 50},
        {.name = "black wash over white", .washColour = 4, .screen = kWhite, .value = 60},
        {.name = "black wash over black", .washColour = 4, .screen = RGB(0, 0, 0), .value = 70},
    };
    // Each case repaints the screen and reloads the settings before the hand-over, so the wash is
    // taken over the new screen colour.
    for (const auto& c : cases) {
        paintScreen(c.screen);
        SliderSettings stored = SliderSettings::readDefaults();
        stored.TransColor = c.washColour;
        stored.SliderWidth = 15;
        slider.ReadProperties(stored);
        // With no button pictures the slider draws its own thumb.
        slider.SetUpDownImage(nullptr, nullptr, 0);
        handOver();
        slider.Value(c.value);
        const int left = thumbShownAt();
        // Keeps left - 5 a pixel inside the slider.
        ASSERT_GT(left, 10) << c.name;
        // Samples the track 5 pixels before the thumb, the thumb's left column as its rim, and 7
        // pixels in as its body.
        const int track = lightness(at(slider, left - 5, 10));
        const int rim = lightness(at(slider, left, 10));
        const int body = lightness(at(slider, left + 7, 10));
        // Rim or body differs from the track by well over a third of the range.
        EXPECT_GE(std::max(std::abs(rim - track), std::abs(body - track)), 300) << c.name;
    }
}

} // namespace
