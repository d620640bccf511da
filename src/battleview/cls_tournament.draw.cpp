/*
 * Draws the tournament bracket on a picture box and later traces winners along it. Columns lie
 * outward from centreX_ in steps of step_, one per round on each side: column 0 touches the centre
 * and the last column touches the name boxes. Horizontal segments mark contenders and vertical
 * joins tie each pair together. InitDraw must run first, because it sets the knockout, the
 * incoming lines, the bye flags, rounds_ and step_. drawNames sets the name heights, and
 * drawWinnerPath reads all of these.
 */
#include "battleview/cls_tournament.h"

#include "platform/drawing/font_to_fit.h"
#include "platform/drawing/frames.h"
#include "platform/drawing/graphical_controls_props.h"

#include "host/gdi/draw_text.h"
#include "host/gdi/draw_text_over.h"

#include <memory>
#include <utility>

using host::gdi::DeviceContext;

namespace {

constexpr std::int32_t kStemHeight = 50;
constexpr std::int32_t kTitleWidth = 200;
constexpr std::int32_t kTitleTop = 50;
constexpr std::int32_t kTitleBottom = 70;
constexpr std::int32_t kNamePoints = 14;
constexpr std::int32_t kTitlePoints = 16;
constexpr std::int32_t kNameColour = 9;
constexpr std::int32_t kTitleColour = 3;

// Text drawn in a font made for it, smaller where it would not fit the box
// with a pixel to spare on either side, with the context's state put back.
void drawTextIn(DeviceContext& dc, const std::string& text, host::gdi::Rect box, unsigned format,
                const std::string& face, std::int32_t points, bool bold, host::gdi::COLORREF colour) {
    // One pixel of margin on each side of the box, passed to CreateFontHandleToFit as the width
    // the text may take.
    const int room = box.right - box.left - 2;
    host::gdi::drawTextOver(dc, text, box, format, CreateFontHandleToFit(points, bold, face, text, room),
                            colour);
}

} // namespace

std::int32_t clsTournament::outerX(bool left, std::int32_t column) const {
    // Column c spans from c to c + 1 steps away from the centre, so its outer end is innerX of
    // column c + 1.
    return left ? centreX_ - (column + 1) * step_ : centreX_ + (column + 1) * step_;
}

std::int32_t clsTournament::innerX(bool left, std::int32_t column) const {
    return left ? centreX_ - column * step_ : centreX_ + column * step_;
}

void clsTournament::columnSegment(DeviceContext& dc, bool left, std::int32_t column, std::int32_t y) const {
    DrawSegment(dc, outerX(left, column), y, innerX(left, column), y);
}

void clsTournament::join(DeviceContext& dc, bool left, std::int32_t round, std::int32_t from,
                         std::int32_t to) const {
    const std::int32_t x = innerX(left, round - 1);
    DrawSegment(dc, x, from, x, to);
}

void clsTournament::InitDraw() {
    DeviceContext& dc = picture().hDC();
    std::vector<std::string> names;
    for (const Entrant& entrant : entrants_)
        names.push_back(entrant.name);
    knockout_.emplace(std::move(names));
    lines_ = incomingLines(knockout_->matches(), height_);
    for (std::size_t e = 0; e < entrants_.size(); ++e)
        entrants_[e].bye = knockout_->hasBye(static_cast<std::int16_t>(e + 1));
    rounds_ = bracket::roundsFor(count_);
    // The space between the two name columns is split into rounds_ columns per side. For example,
    // width 800, name width 100 and 3 rounds give a step of 100.
    step_ = (width_ - 2 * nameWidth_) / (2 * rounds_);
    // Lines are drawn in the normal colour, and the previous pen is selected again before the
    // names are drawn.
    const host::gdi::Pen previous = dc.selectPen({1, colourOf(normalColour_)});
    drawLines(dc);
    drawFirstRound(dc);
    dc.selectPen(previous);
    drawNames(dc);
    drawTitle(dc);
    picture().Refresh();
}

void clsTournament::drawLines(DeviceContext& dc) const {
    for (std::int32_t j = 1; j < rounds_; ++j) {
        // Round j's lines sit at odd multiples of height_ / 2^j. With height 400, j = 1 draws y
        // 200 in column 0, and j = 2 draws y 100 and 300 in column 1, joined by a vertical through
        // 200.
        const std::int32_t h = height_ / (1 << j);
        for (bool left : {true, false}) {
            for (std::int32_t m = 1; m <= (1 << (j - 1)); ++m)
                columnSegment(dc, left, j - 1, (2 * m - 1) * h);
            if (j > 1)
                for (std::int32_t m = 1; m <= (1 << (j - 2)); ++m)
                    join(dc, left, j, (4 * m - 3) * h, (4 * m - 1) * h);
        }
        if (j == 1) DrawSegment(dc, centreX_, centreY_, centreX_, centreY_ - kStemHeight);
    }
}

void clsTournament::drawFirstRound(DeviceContext& dc) const {
    // Each first-round slot takes a band of 4h. Column rounds_ - 1 is the one the loop in
    // drawLines never reaches.
    const std::int32_t h = height_ / (1 << rounds_);
    if (rounds_ == 1) {
        columnSegment(dc, true, 0, centreY_);
        columnSegment(dc, false, 0, centreY_);
        DrawSegment(dc, centreX_, centreY_, centreX_, centreY_ - kStemHeight);
        return;
    }
    for (const bracket::Slot& slot : bracket::firstRoundSlots(count_)) {
        // A bye is a single line at the middle of its band, y + h, where the next column's line
        // meets it. A match has lines at y and y + 2h joined at that same point. For 3 rounds and
        // height 400, h is 50 and place 2 gives lines at 250 and 350.
        const std::int32_t y = h + (slot.place - 1) * 4 * h;
        if (slot.bye) {
            columnSegment(dc, slot.left, rounds_ - 1, y + h);
        } else {
            columnSegment(dc, slot.left, rounds_ - 1, y);
            columnSegment(dc, slot.left, rounds_ - 1, y + 2 * h);
            join(dc, slot.left, rounds_, y, y + 2 * h);
        }
    }
}

void clsTournament::drawNames(DeviceContext& dc) {
    const std::int32_t s = height_ / (1 << rounds_);
    const std::string& face = picture().Font().name;
    const std::size_t half = static_cast<std::size_t>(count_ / 2);
    std::int32_t bandTop[2] = {0, 0};
    for (std::size_t e = 0; e < entrants_.size(); ++e) {
        const bool left = e < half;
        Entrant& entrant = entrants_[e];
        // Names stack down each side from the top, and each one is centred in its band. A bye
        // takes 4s and a player 2s, which puts each name on the line drawFirstRound drew for it.
        const std::int32_t band = entrant.bye ? 4 * s : 2 * s;
        std::int32_t& top = bandTop[left ? 0 : 1];
        entrant.nameHeight = top + band / 2;
        top += band;
        const std::int32_t boxLeft = left ? 0 : width_ - nameWidth_;
        const host::gdi::Rect box{boxLeft, entrant.nameHeight - 10, boxLeft + nameWidth_,
                                  entrant.nameHeight - 10 + nameHeight_};
        // Each name is aligned toward the bracket: to the right on the left side and to the left
        // on the right side.
        const unsigned align = left ? host::gdi::DT_RIGHT : host::gdi::DT_LEFT;
        drawTextIn(dc, entrant.name, box, align | host::gdi::DT_SINGLELINE, face, kNamePoints, false,
                   colourOf(kNameColour));
    }
}

void clsTournament::drawTitle(DeviceContext& dc) const {
    // A 200 px box centred across the picture between y 50 and 70, in bold 16 points.
    const std::int32_t left = (width_ - kTitleWidth) / 2;
    drawTextIn(dc, title_, {left, kTitleTop, left + kTitleWidth, kTitleBottom},
               host::gdi::DT_CENTER | host::gdi::DT_VCENTER | host::gdi::DT_SINGLELINE, picture().Font().name,
               kTitlePoints, true, colourOf(kTitleColour));
}

void clsTournament::drawWinnerPath(DeviceContext& dc, std::int16_t match, std::int16_t Winner,
                                   std::int16_t Loser) const {
    const std::int32_t t = knockout_->matches()[static_cast<std::size_t>(match - 1)].round;
    const IncomingLines& played = lines_[static_cast<std::size_t>(match - 1)];
    const std::int32_t h = height_ / (1 << t);
    // The lower-numbered entrant reached the match along its upper line. Entrants in the first
    // half of count_ are on the left side.
    const bool fromAbove = Winner < Loser;
    const bool left = Winner <= count_ / 2;
    const Entrant& winner = entrants_[static_cast<std::size_t>(Winner - 1)];
    // Toward the middle of the match: down from the upper line, up from the lower.
    const std::int32_t towardMiddle = fromAbove ? h : -h;
    // Draws with the pen currently selected in dc. The final extends column 0 and the stem. A
    // first-round match starts from the winner's name line. A winner with a bye in the second-last
    // round also redraws its outer column. Every other round starts from the incoming line the
    // winner arrived on.
    if (t == 1) {
        columnSegment(dc, left, 0, played.Y1);
        DrawSegment(dc, centreX_, centreY_, centreX_, centreY_ - kStemHeight);
    } else if (t == rounds_ && !winner.bye) {
        columnSegment(dc, left, rounds_ - 1, winner.nameHeight);
        join(dc, left, rounds_, winner.nameHeight, winner.nameHeight + towardMiddle);
    } else if (t == rounds_ - 1 && winner.bye) {
        columnSegment(dc, left, rounds_ - 1, winner.nameHeight);
        columnSegment(dc, left, rounds_ - 2, winner.nameHeight);
        const std::int32_t from = fromAbove ? played.Y1 : played.Y2;
        join(dc, left, t, from, from + towardMiddle);
    } else {
        const std::int32_t from = fromAbove ? played.Y1 : played.Y2;
        columnSegment(dc, left, t - 1, from);
        join(dc, left, t, from, from + towardMiddle);
    }
}
