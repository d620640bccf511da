#pragma once

#include <string_view>

// Where the screens' controls stand, in pixels of their screen. Header-only
// and free of drawing code, so that the window tests click the very points
// the screens are laid out by.
namespace screen_layout {

struct Point {
    int x;
    int y;
};

struct Box {
    int left;
    int top;
    int width;
    int height;
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
};

struct Offset {
    int x = 0;
    int y = 0;
};

// One control, or every element of a control array: the first element's
// box, each next one `step` further along its line, and after `perLine`
// elements a new line `lineStep` further (0: a single line). A width or
// height of 0 keeps the control's own size.
struct ControlPlace {
    std::string_view name;
    Box first;
    Offset step{};
    int perLine = 0;
    Offset lineStep{};

    constexpr Box at(int index) const {
        const int line = perLine > 0 ? index / perLine : 0;
        const int along = perLine > 0 ? index % perLine : index;
        return {first.left + step.x * along + lineStep.x * line,
                first.top + step.y * along + lineStep.y * line, first.width, first.height};
    }
    constexpr Point centre(int index = 0) const { return at(index).centre(); }
};

// What several screens share: the whole screen, the buttons' height, the
// message box at the bottom right, the status panel, the ability gauges
// (six to a column) and the thin bar under each.
inline constexpr Box kScreen{0, 0, 800, 600};
inline constexpr int kButtonHeight = 25;
inline constexpr Box kMessageBox{550, 360, 245, 230};
// The status panel at the top left, of its own size.
inline constexpr Box kStatusView{5, 5, 0, 0};
constexpr ControlPlace abilityGauges(std::string_view name) {
    return {name, {50, 360, 120, 20}, {0, 30}, 6, {150, 0}};
}
constexpr ControlPlace abilityBars(std::string_view name) {
    return {name, {50, 381, 120, 5}, {0, 30}, 6, {150, 0}};
}

// The list grids' rows: a point `x` pixels into the grid, in the middle of
// data row `row` under `headerRows` header rows.
inline constexpr int kGridRowHeight = 22;
// The check box column and the column after it.
inline constexpr int kCheckBoxX = 13;
inline constexpr int kFirstTextX = 85;
constexpr Point gridRow(const ControlPlace& grid, int row, int x, int headerRows = 1) {
    return {grid.first.left + x, grid.first.top + kGridRowHeight * (headerRows + row) + kGridRowHeight / 2};
}

} // namespace screen_layout
