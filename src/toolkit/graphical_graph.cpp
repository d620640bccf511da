/*
 * Draws a gauge over a copy of the picture beneath it. SetImage and resized take the background
 * through capture, which copies the picture's area onto the surface and fills the three washes
 * from it, then build the ring and draw the frame. redraw then paints the inside: the plain or
 * washed background, the filled share, the ring and the outlined caption. It records what it
 * showed in drawn_, so Value repaints only when the bar or caption would change; capture clears
 * the record, so the next Value after it always repaints.
 */
#include "toolkit/graphical_graph.h"

#include "toolkit/see_through.h"

#include "platform/drawing/frames.h"
#include "platform/drawing/graphical_controls_props.h"

#include "host/gdi/blit.h"
#include "host/gdi/draw_text.h"

#include <algorithm>
#include <utility>

namespace {

// The kinds Sound carries: a click, and the pointer entering.
constexpr std::int32_t kClickSound = 0;
constexpr std::int32_t kEnterSound = 1;

// A share of the range, truncated toward zero; nothing for a range without length.
int shareOf(std::int16_t value, std::int16_t max, std::int16_t min, int whole) {
    // The range is taken in int, so a wide int16 range cannot wrap; e.g. value 3, max 7, min 0,
    // whole 100 gives 3 / 7 * 100 = 42.86, truncated to 42.
    const int range = max - min;
    if (range == 0) return 0;
    return static_cast<int>(static_cast<double>(value) / range * whole);
}

// The eight neighbours of a pixel, giving a one-pixel outline around the caption.
constexpr std::pair<int, int> kOutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Black for a light colour, white for a dark one.
host::gdi::COLORREF contrastOf(host::gdi::COLORREF colour) {
    // The channel sum decides the contrast: grey (128,128,128) sums to 384 and gets black,
    // (127,127,127) sums to 381 and gets white.
    const int sum =
        host::gdi::GetRValue(colour) + host::gdi::GetGValue(colour) + host::gdi::GetBValue(colour);
    return sum >= 3 * 128 ? host::gdi::kBlack : host::gdi::kWhite;
}

} // namespace

// Differs from a new gauge in ProgressColor, DrawPercent and FontSize.
GraphSettings GraphSettings::readDefaults() {
    GraphSettings stored;
    stored.ProgressColor = 6;
    stored.DrawPercent = true;
    stored.FontSize = 12;
    return stored;
}

GraphicalGraph::GraphicalGraph() : OwnerDrawn("GraphicalGraph") {}

void GraphicalGraph::ReadProperties(const GraphSettings& stored) {
    // The font goes through its setters so the caption font is made; a stored FontSize of 0 is
    // raised to 8.
    settings = stored;
    FontBold(stored.FontBold);
    FontSize(stored.FontSize);
}

void GraphicalGraph::SetImage(host::gdi::DeviceContext& ImageHDC, std::int16_t pLeft, std::int16_t pTop) {
    // Only the address is kept; capture and Refresh copy from this picture again later, so it has
    // to stay alive while the gauge uses it.
    source_ = &ImageHDC;
    left_ = pLeft;
    top_ = pTop;
    capture();
    buildRing();
    drawFrame();
}

void GraphicalGraph::MouseLeave() {
    hover_ = false;
    redraw();
}

void GraphicalGraph::Refresh() {
    if (!source_) return;
    capture();
    drawFrame();
    redraw();
}

void GraphicalGraph::Value(std::int16_t value) {
    // Max is applied before Min, so when Min exceeds Max the value ends at Min; e.g. Max 100, Min
    // 0, value 150 gives 100.
    value = std::min(value, settings.Max);
    settings.Value = std::max(value, settings.Min);
    if (drawn_ == shown()) return;
    redraw();
}

void GraphicalGraph::FontBold(bool value) {
    settings.FontBold = value;
    makeCaptionFont();
}

void GraphicalGraph::FontSize(std::int16_t value) {
    // E.g. 4 becomes 8 and 90 becomes 72; each call makes a new caption font.
    settings.FontSize = std::clamp<std::int16_t>(value, 8, 72);
    makeCaptionFont();
}

void GraphicalGraph::Selected(bool value) {
    settings.Selected = value;
    redraw();
}

void GraphicalGraph::SelectedSize(std::int16_t value) {
    settings.SelectedSize = std::clamp<std::int16_t>(value, 0, 10);
}

void GraphicalGraph::MouseOverTR(std::int16_t value) {
    settings.MouseOverTR = std::clamp<std::int16_t>(value, 0, 100);
}

std::string GraphicalGraph::caption() const {
    if (settings.DrawPercent && settings.DrawValue)
        return text_ + " " + std::to_string(shareOf(settings.Value, settings.Max, settings.Min, 100)) + "％";
    if (settings.DrawPercent) return "";
    if (settings.DrawValue) return text_ + " " + std::to_string(settings.Value);
    return text_;
}

void GraphicalGraph::onMouseMove(int, int, int x, int y) {
    // The half-open test treats x == Width() as outside. Capturing the pointer keeps moves
    // arriving after it leaves, so the branch below can end the hover; the early return raises
    // GaugeEnter once per entry.
    if (x >= 0 && y >= 0 && x < Width() && y < Height()) {
        SetCapture();
        if (hover_) return;
        hover_ = true;
        redraw();
        raiseSound(kEnterSound);
        GaugeEnter.raise();
        return;
    }
    // Moves outside reach the gauge only until the capture has gone.
    if (!hover_ && !hasCapture()) return;
    // Capture is released only when held; a move with hover_ still set but no capture still clears
    // the hover look.
    if (hasCapture()) ReleaseCapture();
    hover_ = false;
    redraw();
    GaugeLeave.raise();
}

void GraphicalGraph::onClick() {
    // The flag is toggled and drawn before the event, so the handler sees the new state; a second
    // redraw comes only when the value after raise differs from the settings.
    settings.Selected = !settings.Selected;
    redraw();
    raiseSound(kClickSound);
    bool selected = settings.Selected;
    GaugeClick.raise(selected);
    if (selected == settings.Selected) return;
    // The handler's answer is what shows.
    settings.Selected = selected;
    redraw();
}

void GraphicalGraph::resized() {
    // The washes are recreated at the new size here, while capture only creates washes that are
    // missing.
    drawn_.reset();
    OwnerDrawn::resized();
    for (auto* wash : {&backgroundWash_, &filledWash_, &highlightWash_})
        wash->create(Disp().hDC(), Width(), Height());
    ring_.blank(Disp().hDC(), Width(), Height());
    if (!source_) return;
    capture();
    buildRing();
    drawFrame();
}

GraphicalGraph::Shown GraphicalGraph::shown() const {
    GraphSettings kept = settings;
    // With Value zeroed, a value change counts only through the bar and caption; e.g. Max 1000,
    // width 102, FrameSize 1: values 5 and 9 both fill 0 pixels and, with no caption, skip the
    // repaint.
    kept.Value = 0;
    return {kept, caption(), filledWidth(), hover_};
}

int GraphicalGraph::filledWidth() const {
    return shareOf(settings.Value, settings.Max, settings.Min, Width() - 2 * settings.FrameSize);
}

void GraphicalGraph::capture() {
    drawn_.reset();
    host::gdi::DeviceContext& dc = Disp().hDC();
    // The washes below are filled from this copy, so each taking of the background renews them.
    host::gdi::BitBlt(dc, 0, 0, Width(), Height(), *source_, left_, top_, host::gdi::SRCCOPY);
    for (auto* wash : {&backgroundWash_, &filledWash_, &highlightWash_})
        if (!wash->exists()) wash->create(dc, Width(), Height());
    backgroundWash_.fill(dc, toolkit::rgbOf(colours_, settings.TransColor), settings.TransTR);
    filledWash_.fill(dc, toolkit::rgbOf(colours_, settings.ProgressColor), settings.ProgressTR);
    highlightWash_.fill(dc, toolkit::rgbOf(colours_, settings.MouseOverColor), settings.MouseOverTR);
}

void GraphicalGraph::buildRing() {
    const int w = Width();
    const int h = Height();
    const int fs = settings.FrameSize;
    const int ss = settings.SelectedSize;
    // The SelectedColor rectangle inside the frame, with a kKey rectangle inset by SelectedSize
    // over it, leaving a band SelectedSize pixels wide.
    ring_.build(Disp().hDC(), w, h,
                {{{fs, fs, w - fs, h - fs}, toolkit::rgbOf(colours_, settings.SelectedColor)},
                 {{fs + ss, fs + ss, w - fs - ss, h - fs - ss}, toolkit::OutlinePicture::kKey}});
}

void GraphicalGraph::drawFrame() {
    DrawPictureFrame(Disp(), toolkit::rgbOf(colours_, settings.FrameColor), settings.FrameSize);
}

void GraphicalGraph::redraw() {
    host::gdi::DeviceContext& dc = Disp().hDC();
    const int fs = settings.FrameSize;
    const int innerWidth = Width() - 2 * fs;
    const int innerHeight = Height() - 2 * fs;
    // Only the inside is repainted, so the frame from drawFrame stays.
    if (settings.Translucent) {
        if (source_)
            host::gdi::BitBlt(dc, fs, fs, innerWidth, innerHeight, *source_, left_ + fs, top_ + fs,
                              host::gdi::SRCCOPY);
    } else if (backgroundWash_.exists()) {
        host::gdi::BitBlt(dc, fs, fs, innerWidth, innerHeight, backgroundWash_.dc(), fs, fs,
                          host::gdi::SRCCOPY);
    }
    const int filled = filledWidth();
    // The highlight wash replaces the filled one only while hovering with EnableMouseOver set.
    toolkit::WashedPicture& fill = settings.EnableMouseOver && hover_ ? highlightWash_ : filledWash_;
    if (filled > 0 && fill.exists())
        host::gdi::BitBlt(dc, fs, fs, filled, innerHeight, fill.dc(), fs, fs, host::gdi::SRCCOPY);
    if (settings.EnableSelect && settings.Selected) ring_.draw(dc, 0, 0);
    drawCaption();
    drawn_ = shown();
    Disp().Refresh();
}

void GraphicalGraph::drawCaption() {
    const std::string text = caption();
    if (text.empty()) return;
    host::gdi::DeviceContext& dc = Disp().hDC();
    const int fs = settings.FrameSize;
    const host::gdi::COLORREF colour = toolkit::rgbOf(colours_, settings.FontColor);
    dc.setBkMode(host::gdi::BkMode::Transparent);
    // The caption font, when made, is selected just for this drawing; the previous font is
    // restored at the end.
    const auto previous = captionFont_ ? dc.selectFont(captionFont_) : dc.font();
    const unsigned format = GetDrawTextFlags(settings.TextAlign, true, 2);
    // A one-pixel outline of the opposite lightness keeps the caption legible
    // over the light and the dark parts of the picture alike.
    dc.setTextColor(contrastOf(colour));
    for (const auto& [dx, dy] : kOutlineOffsets) {
        host::gdi::Rect shifted{fs + dx, fs + dy, Width() - fs + dx, Height() - fs + dy};
        host::gdi::DrawText(dc, text, shifted, format);
    }
    dc.setTextColor(colour);
    host::gdi::Rect rect{fs, fs, Width() - fs, Height() - fs};
    host::gdi::DrawText(dc, text, rect, format);
    dc.selectFont(previous);
}

void GraphicalGraph::makeCaptionFont() {
    captionFont_ = CreateFontHandle(settings.FontSize, settings.FontBold, "");
}

void GraphicalGraph::raiseSound(std::int32_t kind) {
    Sound.raise(kind);
}
