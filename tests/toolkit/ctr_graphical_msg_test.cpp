/*
 * Drives the graphical message box through its setters and the fixture's pointer events, then
 * checks the result by reading pixels: gold marks text ink and the frame, and the wash colour
 * marks empty text area. Each test places a box over a screen painted in one colour, copies that
 * screen in as the box's background, and sets text. lineCount, visibleLines, scrollPosition and
 * the thumb rectangle are compared with values worked out from the 300 x 100 size and 16-pixel
 * rows. Several tests build a second box at kTop + 150 and require the two to match pixel for
 * pixel, so anything left over from an earlier layout shows up as a differing pixel.
 */
#include "toolkit/ctr_graphical_msg.h"

#include "toolkit_fixture.h"

#include "platform/drawing/copy_back_image.h"
#include "platform/drawing/graphical_controls_props.h"
#include "platform/formcontrols/form_controls.h"

#include "host/gdi/draw_test_util.h"
#include "host/ui/window_procedure.h"

#include <functional>

#include <string>
#include <vector>

using host::ui::InputEvent;
using toolkit_test::COLORREF;
using toolkit_test::kGold;
using toolkit_test::kScreen;
using toolkit_test::RGB;

namespace {

// The screen colour washed with black at 50 percent.
constexpr auto kBlackWash = RGB(50, 75, 100);
// The box sits at (100, 100) of the screen, 300 x 100, frame 1: the text
// area is 288 wide (TW) and, with the 12-point font, a row is 16 high and 6
// rows show.
constexpr int kLeft = 100;
constexpr int kTop = 100;
// kTW is also the thumb's left edge: the thumb spans kTW to kTW + 10, so the pixel scans of text
// stop before column kTW.
constexpr int kTW = 288;

// "1" .. "n", one short line each.
std::string numbered(int n) {
    // Lines are joined with CRLF, so n short lines give n rows. numbered(10) overflows the 6
    // visible rows by 4, which is where the scroll position 4 in later tests comes from.
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\r\n" : "") + std::to_string(i) + "行目の報告";
    return text;
}

// n full-width characters, 19 to a row.
std::string reports(int n) {
    // Each "報" adds one full-width character, so reports(25) wraps to two rows (19 + 6).
    std::string line;
    for (int i = 0; i < n; ++i)
        line += "報";
    return line;
}

// The screen is painted before BackImageCopy, so the box takes the painted colour as its
// background. The font size is set before any text, because every pixel check here assumes the
// 16-pixel row of the 12-point font.
class MessageBoxTest : public toolkit_test::ToolkitTest {
  protected:
    MessageBoxTest() {
        paintScreen(kScreen);
        box.FontSize(12);
        box.BackImageCopy(screen.hDC(), kLeft, kTop);
    }
    // Whether a pixel of the box shows text.
    bool ink(int x, int y) { return at(box, x, y) == kGold; }
    // The first row of the text area with ink, or -1.
    int firstInkRow() {
        // Scans rows 1 to 98 and columns 1 to kTW - 1 in row order. This skips the frame at rows 0
        // and 99 and column 0, and the thumb from column kTW on.
        for (int y = 1; y < 99; ++y)
            for (int x = 1; x < kTW; ++x)
                if (ink(x, y)) return y;
        return -1;
    }
    // Whether the text area shows the wrapped text from row `first` on: its
    // ink equals the text picture's from that row, row by row.
    bool showsFrom(int first) {
        // The box's device context holds every laid-out row, 16 pixels each. The visible area from
        // pixel row 1 must match that picture from pixel row first * 16. This checks a scroll
        // position without knowing which lines are drawn.
        const auto& picture = box.GetHDC()->bitmap();
        for (int row = 0; row < box.visibleLines() * 16; ++row)
            for (int x = 1; x < kTW; ++x)
                if (ink(x, 1 + row) != (picture.pixel(x, first * 16 + row) == kGold)) return false;
        return true;
    }
    host::gdi::Rect thumb() { return box.Scroll().bounds(); }
    // The default point is the middle of the text area; a negative notch count scrolls down.
    void wheel(int notches, int x = kLeft + 50, int y = kTop + 50) { send(InputEvent::wheel(notches, x, y)); }

    // Placed at (kLeft, kTop), 300 x 100, matching the geometry above.
    ctrGraphicalMSG& box = place<ctrGraphicalMSG>(screen, kLeft, kTop, 300, 100, "MSGTest");
};

// Alignment 0 puts the first row at pixel 1, just under the frame. Alignment 1 puts the last row
// at the bottom: with 2 lines the first row starts at 1 + (6 - 2) x 16 = 65, and with 3 lines at
// 49.
TEST_F(MessageBoxTest, TextIsLaidOutInRowsTopOrBottomAligned) {
    const struct {
        const char* name;
        std::string text;
        std::int32_t alignment;
        int lines;
        int firstRowAt;
    } cases[] = {
        {.name = "two lines on top", .text = "A\r\nB", .alignment = 0, .lines = 2, .firstRowAt = 1},
        {.name = "two lines at the bottom", .text = "A\r\nB", .alignment = 1, .lines = 2, .firstRowAt = 65},
        {.name = "an empty line stays a row",
         .text = "A\r\n\r\nB",
         .alignment = 1,
         .lines = 3,
         .firstRowAt = 49},
        {.name = "six lines fill the box", .text = numbered(6), .alignment = 1, .lines = 6, .firstRowAt = 1},
    };
    // All cases run on the same box in order, so each Text call also shows that a different text
    // replaces the last layout.
    for (const auto& c : cases) {
        box.VerticalAlignment(c.alignment);
        box.Text(c.text);
        EXPECT_EQ(box.lineHeight(), 16) << c.name;
        EXPECT_EQ(box.visibleLines(), 6) << c.name;
        EXPECT_EQ(box.lineCount(), c.lines) << c.name;
        EXPECT_FALSE(box.thumbShown()) << c.name;
        EXPECT_FALSE(box.Scroll().Visible()) << c.name;
        const int first = firstInkRow();
        // Ink may start anywhere inside the expected 16-pixel row, since a glyph's top need not
        // touch the row's top.
        EXPECT_GE(first, c.firstRowAt) << c.name;
        EXPECT_LT(first, c.firstRowAt + 16) << c.name;
        // The box centre must be either washed background or text ink.
        EXPECT_EQ(at(box, 150, 50) == kBlackWash || ink(150, 50), true) << c.name;
        EXPECT_EQ(at(box, 0, 50), kGold) << c.name; // the frame
    }
}

TEST_F(MessageBoxTest, ALongLineTakesAsManyRowsAsItsWrapNeedsAndNoCharacterIsCut) {
    // Full-width characters are 15 pixels wide: 19 fit the 285 pixels from
    // the frame and the 2-pixel space after it to TW. The width estimate (width \ TW) + 1 gives 6 rows for
    // 115 of them (1725 pixels), where the wrap needs 7.
    ASSERT_EQ(CreateFontHandle(12, false, "")->glyph(U'報').advance, 15);
    const struct {
        int characters;
        int rows;
    } cases[] = {{.characters = 19, .rows = 1},
                 {.characters = 20, .rows = 2},
                 {.characters = 38, .rows = 2},
                 {.characters = 39, .rows = 3},
                 {.characters = 115, .rows = 7}};
    // For each case, the whole text picture is scanned. The lowest 16-pixel row holding any gold
    // gives how many rows the wrap filled, which must equal lineCount.
    for (const auto& c : cases) {
        std::string line;
        for (int i = 0; i < c.characters; ++i)
            line += "報";
        box.Text(line);
        EXPECT_EQ(box.lineCount(), c.rows) << c.characters;
        const auto& picture = box.GetHDC()->bitmap();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == kGold) {
                    // y / 16 + 1 turns a pixel row into a count of text rows; the break skips the
                    // rest of a pixel row once it has ink.
                    inked = std::max(inked, y / 16 + 1);
                    break;
                }
        EXPECT_EQ(inked, c.rows) << c.characters << ": every row holds text";
    }
}

TEST_F(MessageBoxTest, ALayoutOfTheSameSizeKeepsNothingOfTheLastOne) {
    // Each second text lays out into the surfaces of the first, which are
    // kept while the size stays; it must show exactly as in a new box.
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {.name = "other words", .before = numbered(9), .after = numbered(9).substr(1) + "終"},
        {.name = "a wrapped line after short ones",
         .before = "報告\r\n報告\r\n報告",
         .after = reports(25) + "\r\n|"},
        {.name = "an empty text area", .before = numbered(3), .after = "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        // Both texts must give the same row count so the kept surfaces are reused. Otherwise the
        // comparison would not exercise them at all, hence the ASSERT.
        box.Text(c.before);
        const int rowsBefore = box.lineCount();
        box.Text(c.after);
        ASSERT_EQ(box.lineCount(), rowsBefore) << c.name << ": the same size";
        // The fresh box stands 150 pixels lower and copies its own background from there, which is
        // the same screen colour. The case name doubles as its control name.
        auto& fresh = place<ctrGraphicalMSG>(screen, kLeft, kTop + 150, 300, 100, c.name);
        fresh.FontSize(12);
        fresh.BackImageCopy(screen.hDC(), kLeft, kTop + 150);
        fresh.Text(c.after);
        ASSERT_EQ(box.lineCount(), fresh.lineCount()) << c.name;
        const auto& kept = box.GetHDC()->bitmap();
        const auto& made = fresh.GetHDC()->bitmap();
        // The text pictures are compared first, then the 300 x 100 pixels each box shows.
        // differing is not reset in between, so the second expectation counts both.
        int differing = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                differing += kept.pixel(x, y) != made.pixel(x, y);
        EXPECT_EQ(differing, 0) << c.name;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                differing += at(box, x, y) != at(fresh, x, y);
        EXPECT_EQ(differing, 0) << c.name << ": what the boxes show";
    }
}

TEST_F(MessageBoxTest, TextGivenStepByStepShowsAsTheLastTextGivenAtOnce) {
    // Each step sets the font size and the text, as a report that grows
    // line by line does; the box must then show what a new box shows.
    struct Step {
        std::string text;
        std::int16_t fontSize = 12;
    };
    const std::string wrapped = reports(25);
    // The cases cover: an appended wrapped line followed by empty lines, the same text twice, a
    // line ending first in a lone CR and then in CR CR LF, and a font change between steps.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {.name = "lines appended",
         .steps = {{"一行目"},
                   {"一行目\r\n" + wrapped},
                   {"一行目\r\n" + wrapped + "\r\n"},
                   {"一行目\r\n" + wrapped + "\r\n\r\n" + numbered(8)}}},
        {.name = "the same text again", .steps = {{numbered(3)}, {numbered(3)}}},
        {.name = "a line that grows", .steps = {{"報告"}, {"報告書"}, {"報告書\r"}, {"報告書\r\r\n次"}}},
        {.name = "a larger font", .steps = {{numbered(2)}, {numbered(3), 16}}},
        {.name = "another text", .steps = {{numbered(4)}, {"別の\r\n報告"}}},
    };
    // Counts boxes across cases so each placed box gets a distinct name.
    int placed = 0;
    for (const auto& c : cases) {
        // Both boxes of a case are bottom-aligned and copy the background at the same place, so
        // they differ only in how their text arrived.
        auto make = [&] {
            auto& made = place<ctrGraphicalMSG>(screen, kLeft, kTop + 150, 300, 100,
                                                "MSGStep" + std::to_string(++placed));
            made.VerticalAlignment(1);
            made.BackImageCopy(screen.hDC(), kLeft, kTop + 150);
            return &made;
        };
        ctrGraphicalMSG& stepped = *make();
        for (const Step& step : c.steps) {
            // The font size is set before the text at every step. In the larger-font case the last
            // step changes it to 16.
            stepped.FontSize(step.fontSize);
            stepped.Text(step.text);
        }
        ctrGraphicalMSG& whole = *make();
        whole.FontSize(c.steps.back().fontSize);
        whole.Text(c.steps.back().text);
        // Row counts and picture heights are asserted first, because the pixel loops index both
        // pictures by the stepped box's size.
        ASSERT_EQ(stepped.lineCount(), whole.lineCount()) << c.name;
        const auto& steppedRows = stepped.GetHDC()->bitmap();
        const auto& wholeRows = whole.GetHDC()->bitmap();
        ASSERT_EQ(steppedRows.height(), wholeRows.height()) << c.name;
        int differing = 0;
        for (int y = 0; y < steppedRows.height(); ++y)
            for (int x = 0; x < steppedRows.width(); ++x)
                differing += steppedRows.pixel(x, y) != wholeRows.pixel(x, y);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                differing += at(stepped, x, y) != at(whole, x, y);
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST_F(MessageBoxTest, TextStandsTwoPixelsInFromTheFrame) {
    // Lines that start with characters whose ink reaches their left edge.
    box.Text("|報告\r\n[1] 入学\r\nlong long long long long long long long long long long long line");
    // Takes the smallest inked column over the whole text area. Column 0 is the frame and columns
    // 1 and 2 the gap, so ink may begin no sooner than column 3; the bound 6 keeps it close to
    // that.
    int leftmost = kTW;
    for (int y = 1; y < 99; ++y)
        for (int x = 1; x < kTW; ++x)
            if (ink(x, y)) leftmost = std::min(leftmost, x);
    EXPECT_GE(leftmost, 3); // the frame is column 0
    EXPECT_LT(leftmost, 6);
}

TEST_F(MessageBoxTest, AnOverflowingTextShowsTheThumbAndBottomAlignmentScrollsToTheEnd) {
    const struct {
        const char* name;
        std::int32_t alignment;
        bool forceNotVisible;
        bool thumb;
        int position;
    } cases[] = {
        {.name = "top", .alignment = 0, .forceNotVisible = false, .thumb = true, .position = 0},
        {.name = "bottom", .alignment = 1, .forceNotVisible = false, .thumb = true, .position = 4},
        {.name = "top, no thumb", .alignment = 0, .forceNotVisible = true, .thumb = false, .position = 0},
        {.name = "bottom, no thumb", .alignment = 1, .forceNotVisible = true, .thumb = false, .position = 4},
    };
    // ForceNotVisible hides the thumb but not the scrolling: a bottom-aligned box still starts at
    // position 4 and shows from there.
    for (const auto& c : cases) {
        box.VerticalAlignment(c.alignment);
        box.ForceNotVisible(c.forceNotVisible);
        box.Text(numbered(10));
        EXPECT_EQ(box.lineCount(), 10) << c.name;
        EXPECT_EQ(box.thumbShown(), c.thumb) << c.name;
        EXPECT_EQ(box.Scroll().Visible(), c.thumb) << c.name;
        EXPECT_EQ(box.scrollPosition(), c.position) << c.name;
        EXPECT_TRUE(showsFrom(c.position)) << c.name;
        if (!c.thumb) continue;
        // 98 x 6 / 10 = 58.8 rows of thumb; the step is (100 - 59) / 5.
        const host::gdi::Rect expected{kTW, c.position ? 41 : 1, kTW + 10, c.position ? 100 : 60};
        // Each scroll line moves the thumb by the step of 8.2. At the last position the thumb sits
        // flush with the bottom (41 to 100) rather than at 1 + 4 x 8.2.
        EXPECT_EQ(thumb(), expected) << c.name;
        EXPECT_FLOAT_EQ(box.thumbStep(), 8.2f) << c.name;
    }
}

TEST_F(MessageBoxTest, AppendingToABottomAlignedBoxKeepsTheLastLineOnTheLastRow) {
    box.VerticalAlignment(1);
    for (int n = 1; n <= 12; ++n) {
        // Clear comes before each text, so every case starts from an empty box. The expected
        // position is the number of lines above the 6 visible ones: 0 until there are 7 lines.
        box.Clear();
        box.Text(numbered(n));
        const int position = std::max(n - 6, 0);
        EXPECT_EQ(box.scrollPosition(), position) << n;
        EXPECT_EQ(box.thumbShown(), n > 6) << n;
        // The last line's ink ends on the last row.
        int lastInk = -1;
        // The last inked pixel row must fall inside the sixth text row, pixels 81 to 96.
        for (int y = 1; y < 99; ++y)
            for (int x = 1; x < kTW; ++x)
                if (ink(x, y)) lastInk = y;
        EXPECT_GE(lastInk, 81) << n;
        EXPECT_LT(lastInk, 97) << n;
    }
    // After the 12-line text the thumb still touches the box's bottom edge.
    EXPECT_EQ(thumb().bottom, 100);
}

TEST_F(MessageBoxTest, EachWheelNotchScrollsOneLineAndStopsAtBothEnds) {
    box.Text(numbered(10));
    const struct {
        int notch;
        int position;
        int thumbTop;
    } steps[] = {
        {.notch = 1, .position = 0, .thumbTop = 1},   // up at the top: nothing
        {.notch = -1, .position = 1, .thumbTop = 9},  // 1 + Fix(8.2)
        {.notch = -3, .position = 2, .thumbTop = 17}, // one line whatever the distance
        {.notch = -1, .position = 3, .thumbTop = 25},
        {.notch = -1, .position = 4, .thumbTop = 41}, // the last lines: thumb at the bottom
        {.notch = -1, .position = 4, .thumbTop = 41},
        {.notch = 1, .position = 3, .thumbTop = 25},
        {.notch = 2, .position = 2, .thumbTop = 17},
        {.notch = 1, .position = 1, .thumbTop = 9},
        {.notch = 1, .position = 0, .thumbTop = 1},
    };
    // The steps run in order from the top. Thumb tops follow 1 + Fix(n x 8.2) for n = 1, 2, 3 (9,
    // 17, 25), while the last position goes straight to 41.
    for (const auto& s : steps) {
        wheel(s.notch);
        EXPECT_EQ(box.scrollPosition(), s.position) << s.notch;
        EXPECT_EQ(thumb().top, s.thumbTop) << s.position;
        EXPECT_TRUE(showsFrom(s.position)) << s.position;
    }
    // Over the thumb the wheel reaches the box too.
    wheel(-1, kLeft + kTW + 5, kTop + 5);
    EXPECT_EQ(box.scrollPosition(), 1);
}

TEST_F(MessageBoxTest, TheWheelDoesNothingWithoutAThumb) {
    const struct {
        const char* name;
        // Each setup leaves the box with no thumb. A notch must then change neither the position,
        // the thumb's visibility nor the drawn text.
        std::function<void()> setUp;
    } cases[] = {
        {.name = "text that fits", .setUp = [this] { box.Text(numbered(6)); }},
        {.name = "after Clear", .setUp = [this] { box.Text(numbered(10)), box.Clear(); }},
        {.name = "after an empty text", .setUp = [this] { box.Text(numbered(10)), box.Text(""); }},
        {.name = "thumb forced away",
         .setUp = [this] { box.ForceNotVisible(true), box.Text(numbered(10)), box.ForceNotVisible(false); }},
    };
    for (const auto& c : cases) {
        c.setUp();
        // The text surface's gold pixels are taken as a string before the notch and compared after
        // it.
        const std::string before = gdi_test::picture(box.HDC()->bitmap(), kGold);
        wheel(-1);
        EXPECT_EQ(box.scrollPosition(), 0) << c.name;
        EXPECT_FALSE(box.Scroll().Visible()) << c.name;
        EXPECT_EQ(gdi_test::picture(box.HDC()->bitmap(), kGold), before) << c.name;
    }
    // Cleared: only the washed background and the frame are left.
    box.Text(numbered(10));
    box.Clear();
    EXPECT_EQ(box.Text(), "");
    // -1 means no gold inside the frame, so Clear removed all text ink.
    EXPECT_EQ(firstInkRow(), -1);
    EXPECT_EQ(at(box, 150, 50), kBlackWash);
}

TEST_F(MessageBoxTest, DraggingTheThumbScrollsToTheLineUnderItAndReleaseSnapsTheEnds) {
    box.Text(numbered(10));
    // The thumb's middle column, in screen coordinates.
    const int x = kLeft + kTW + 5;
    // The thumb is 59 high and moves between the frame (1) and 41; a drag
    // past either end lands on that end.
    const struct {
        const char* name;
        int pressAt, moveTo;
        int thumbTop, position, releasedTop;
    } drags[] = {
        {.name = "down by 20", .pressAt = 10, .moveTo = 30, .thumbTop = 21, .position = 2, .releasedTop = 21},
        {.name = "up to 2 shows the first line",
         .pressAt = 30,
         .moveTo = 11,
         .thumbTop = 2,
         .position = 0,
         .releasedTop = 1},
        {.name = "past the bottom lands at the bottom",
         .pressAt = 10,
         .moveTo = 60,
         .thumbTop = 41,
         .position = 4,
         .releasedTop = 40},
        {.name = "past the top of the box lands at the top",
         .pressAt = 50,
         .moveTo = -20,
         .thumbTop = 1,
         .position = 0,
         .releasedTop = 1},
        {.name = "to the bottom",
         .pressAt = 10,
         .moveTo = 50,
         .thumbTop = 41,
         .position = 4,
         .releasedTop = 40},
        {.name = "back up onto the frame",
         .pressAt = 50,
         .moveTo = 11,
         .thumbTop = 1,
         .position = 0,
         .releasedTop = 1},
    };
    // Each drag is a press, one move and a release at the move's point. The thumb follows the
    // pointer by the move's distance (press at 10, move to 30 gives top 21), and the position
    // follows the line under the thumb. On release the thumb settles at the top as given in the
    // table.
    for (const auto& d : drags) {
        send(InputEvent::down(host::ui::vbLeftButton, x, kTop + d.pressAt));
        send(InputEvent::move(x, kTop + d.moveTo));
        EXPECT_EQ(thumb().top, d.thumbTop) << d.name;
        EXPECT_EQ(box.scrollPosition(), d.position) << d.name;
        EXPECT_TRUE(showsFrom(d.position)) << d.name;
        send(InputEvent::up(host::ui::vbLeftButton, x, kTop + d.moveTo));
        EXPECT_EQ(thumb().top, d.releasedTop) << d.name;
    }
    // Without a press, moves over the thumb do nothing.
    move(x, kTop + 20);
    EXPECT_EQ(thumb().top, 1);
}

TEST_F(MessageBoxTest, AnEmptyLastLineOrALowBoxStillLaysOut) {
    const struct {
        const char* name;
        int height;
        std::string text;
        int lines, visible;
        bool thumb;
        int afterWheel;
    } cases[] = {
        {.name = "empty last line",
         .height = 100,
         .text = "A\r\n",
         .lines = 2,
         .visible = 6,
         .thumb = false,
         .afterWheel = 0},
        {.name = "only empty lines",
         .height = 100,
         .text = "\r\n\r\n",
         .lines = 3,
         .visible = 6,
         .thumb = false,
         .afterWheel = 0},
        {.name = "lower than a row",
         .height = 10,
         .text = "A\r\nB",
         .lines = 2,
         .visible = 1,
         .thumb = true,
         .afterWheel = 1},
    };
    for (const auto& c : cases) {
        // Move changes the box's size, so the background is copied again before the text. At 10
        // pixels high one row shows, and 2 lines then overflow it.
        box.Move(kLeft, kTop, 300, c.height);
        box.BackImageCopy(screen.hDC(), kLeft, kTop);
        box.Text(c.text);
        EXPECT_EQ(box.lineHeight(), 16) << c.name;
        EXPECT_EQ(box.lineCount(), c.lines) << c.name;
        EXPECT_EQ(box.visibleLines(), c.visible) << c.name;
        EXPECT_EQ(box.thumbShown(), c.thumb) << c.name;
        // Aimed 5 pixels into the box, which stays inside even at the 10-pixel height.
        wheel(-1, kLeft + 5, kTop + 5);
        EXPECT_EQ(box.scrollPosition(), c.afterWheel) << c.name;
    }
}

TEST_F(MessageBoxTest, RefreshTakesThePictureAgainAndKeepsTheSettingsForTheNextLayout) {
    box.Text("報告");
    // Painting the screen black afterwards leaves the box as it was: its centre still shows the
    // wash over the first screen.
    paintScreen(RGB(0, 0, 0));
    EXPECT_EQ(at(box, 150, 50), kBlackWash);
    // The new font and wash colour numbers show only after Refresh. Then the centre is mid grey
    // over the black screen, and white ink appears in the first row while the text itself is kept.
    box.FontColor(3);
    box.SemiTransColor(3);
    box.Refresh();
    EXPECT_EQ(at(box, 150, 50), RGB(127, 127, 127));
    EXPECT_EQ(box.Text(), "報告");
    bool white = false;
    for (int x = 1; x < 40; ++x)
        for (int y = 1; y < 17; ++y)
            white = white || at(box, x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white);
}

TEST_F(MessageBoxTest, TheWashPercentageIsKeptWithinRangeExceptWhenRead) {
    // Values above 100 or below 0 are clamped to the ends; values in range, and both ends, are
    // stored as given.
    const struct { std::int16_t set, stored; } cases[] = {{120, 100}, {-3, 0}, {30, 30}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        box.SemiTransColorAP(c.set);
        EXPECT_EQ(box.SemiTransColorAP(), c.stored) << c.set;
    }
    // ReadProperties stores the loaded percentage unclamped and lays nothing out, so GetHDC stays
    // null even with loaded text.
    MSGSettings stored;
    stored.SemiTransColorAP = 120;
    stored.Text = "読み込み";
    box.ReadProperties(stored);
    EXPECT_EQ(box.SemiTransColorAP(), 120);
    EXPECT_EQ(box.GetHDC(), nullptr); // nothing laid out
}

TEST_F(MessageBoxTest, TheSnapshotHoldsTheThumbAndCopyBackImageReleasesIt) {
    box.Text(numbered(10));
    // HDC gives the picture of what the box shows, thumb included: column kTW + 5 is gold.
    host::gdi::DeviceContext* snapshot = box.HDC();
    EXPECT_EQ(snapshot->bitmap().pixel(kTW + 5, 30), kGold);
    EXPECT_EQ(snapshot->bitmap().pixel(150, 50), at(box, 150, 50));

    // A control over the box takes the box's look, thumb included.
    host::gdi::DeviceContext under(20, 20);
    // Given the form's control list, CopyBackImage fills a 20 x 20 area from the controls drawn
    // under it. The area starts 5 pixels left of kTW, so pixel 10 lands on the thumb and pixel 2
    // on the text area.
    FormControls controls(form);
    CopyBackImage("picScreen", under, kLeft + kTW - 5, kTop + 20, 20, 20, controls.list());
    EXPECT_EQ(under.bitmap().pixel(10, 5), kGold);
    EXPECT_EQ(under.bitmap().pixel(2, 5), at(box, kTW - 3, 25));
}

TEST_F(MessageBoxTest, AClickAnywhereOnTheBoxIsReported) {
    int clicks = 0;
    box.Click.subscribe([&clicks] { ++clicks; });
    // The second click lands on a cleared box and is still counted.
    click(kLeft + 20, kTop + 20);
    box.Clear();
    click(kLeft + 20, kTop + 20);
    EXPECT_EQ(clicks, 2);
}

TEST_F(MessageBoxTest, TheWheelSubscriptionEndsWhenTheTextFitsAgain) {
    int seen = 0;
    box.MouseWheel.subscribe([&seen](int&) { ++seen; });
    box.Text(numbered(10));
    // An overflowing text installs a procedure in front of the window's own, seen through
    // PreWndProcAddress.
    EXPECT_NE(box.PreWndProcAddress(), nullptr);
    wheel(-1);
    // With three lines the text fits again. Installing the default procedure then returns the
    // default as the previous one, so the box's procedure is no longer in front.
    box.Text(numbered(3));
    wheel(-1);
    EXPECT_EQ(seen, 2); // the box's own procedure gets every message
    EXPECT_EQ(host::ui::SetWindowProc(box.hWnd(), &host::ui::DefaultWindowProc),
              &host::ui::DefaultWindowProc);
    // Both keep the sign: the high 16 bits of -120 x 65536 read as -120, and the low 16 bits of
    // -65537 read as -1.
    EXPECT_EQ(ctrGraphicalMSG::HIWORD(-120 * 65536), -120);
    EXPECT_EQ(ctrGraphicalMSG::LOWORD(-65537), -1);
}

} // namespace
