/*
 * Draws a grid of panels over a region copied from a background picture, each panel with an
 * optional centred picture that is masked when a mask is given. SetPanels sizes the grid and the
 * control and resets every panel, and SetImage picks the background. Paint must run before any
 * cell is redrawn, because it builds the hover border and selection ring pictures that those
 * redraws use. Mouse moves track the hovered cell under mouse capture and raise PanelHover and
 * PanelLeave, and a click toggles the hovered enabled panel and raises PanelClick. Cells are
 * addressed 1-based by row and column, and an out-of-range address is ignored.
 */
#include "toolkit/ctr_graphical_panel.h"

#include "toolkit/see_through.h"

#include "platform/drawing/memory_dc.h"

#include "host/gdi/blit.h"

#include <algorithm>

// A default PanelSettings with only the frame and text colours changed.
PanelSettings PanelSettings::readDefaults() {
    PanelSettings stored;
    stored.FrameColor = 5;
    stored.PanelTextColor = 3;
    return stored;
}

ctrGraphicalPanel::ctrGraphicalPanel() : OwnerDrawn("ctrGraphicalPanel") {}

// Panels lose their enabled and selected state but keep their pictures and text, and nothing is
// redrawn.
void ctrGraphicalPanel::Clear() {
    if (settings.HLine == 0 || settings.VLine == 0) return;
    for (Panel& p : panels_) {
        p.enabled = false;
        p.selected = false;
    }
}

// Only the pointers are kept, so both contexts must outlive their use by the panel.
void ctrGraphicalPanel::SetPanelImage(std::int16_t Row, std::int16_t Col,
                                      const host::gdi::DeviceContext* dcImage,
                                      const host::gdi::DeviceContext* dcMask) {
    if (Panel* p = panel(Row, Col)) {
        p->picture = dcImage;
        p->mask = dcMask;
    }
}

void ctrGraphicalPanel::SetPanelEnabled(std::int16_t Row, std::int16_t Col, bool Enabled) {
    if (Panel* p = panel(Row, Col)) p->enabled = Enabled;
}

void ctrGraphicalPanel::SetPanelText(std::int16_t Row, std::int16_t Col, std::string pText) {
    if (Panel* p = panel(Row, Col)) p->text = std::move(pText);
}

// VLine counts rows and HLine counts columns, with negatives taken as 0. For example, 3, 4, 32, 24
// makes 12 empty panels and a 128 by 72 control, and clears the hover.
void ctrGraphicalPanel::SetPanels(std::int16_t pVLine, std::int16_t pHLine, std::int16_t pPanelWidth,
                                  std::int16_t pPanelHeight) {
    settings.VLine = pVLine;
    settings.HLine = pHLine;
    settings.PanelWidth = pPanelWidth;
    settings.PanelHeight = pPanelHeight;
    rows_ = std::max<int>(pVLine, 0);
    cols_ = std::max<int>(pHLine, 0);
    panels_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), Panel{});
    hoveredRow_ = 0;
    hoveredCol_ = 0;
    Move(Left(), Top(), pHLine * pPanelWidth, pVLine * pPanelHeight);
}

// Only a pointer is kept; painting copies from it starting at (pLeft, pTop).
void ctrGraphicalPanel::SetImage(host::gdi::DeviceContext& dcImage, std::int16_t pLeft, std::int16_t pTop) {
    source_ = &dcImage;
    left_ = pLeft;
    top_ = pTop;
}

void ctrGraphicalPanel::Paint() {
    const int pw = settings.PanelWidth;
    const int ph = settings.PanelHeight;
    host::gdi::DeviceContext& dc = Disp().hDC();
    // Each paint rebuilds the one-pixel border and, one pixel inside it, the selection ring, with
    // the key colour filling their insides.
    border_.build(dc, pw, ph,
                  {{{0, 0, pw, ph}, toolkit::rgbOf(colours_, settings.BorderColor)},
                   {{1, 1, pw - 1, ph - 1}, toolkit::OutlinePicture::kKey}});
    ring_.build(dc, pw, ph,
                {{{1, 1, pw - 1, ph - 1}, toolkit::rgbOf(colours_, settings.SelectedColor)},
                 {{2, 2, pw - 2, ph - 2}, toolkit::OutlinePicture::kKey}});
    if (source_) host::gdi::BitBlt(dc, 0, 0, Width(), Height(), *source_, left_, top_, host::gdi::SRCCOPY);
    // This pass draws only the pictures, with no border or ring.
    for (int row = 1; row <= rows_; ++row)
        for (int col = 1; col <= cols_; ++col)
            drawPicture(*panel(row, col), pw * (col - 1), ph * (row - 1));
    Disp().Refresh();
}

bool ctrGraphicalPanel::PanelSelect(std::int16_t Row, std::int16_t Col) const {
    const Panel* p = panel(Row, Col);
    return p && p->selected;
}

// The cell is redrawn without a border first and then with one if the mouse is over it, so the
// hover outline stays.
void ctrGraphicalPanel::PanelSelect(std::int16_t Row, std::int16_t Col, bool Selected) {
    Panel* p = panel(Row, Col);
    if (!p) return;
    p->selected = Selected;
    redrawCell(Row, Col, false);
    if (Row == hoveredRow_ && Col == hoveredCol_) redrawCell(Row, Col, true);
    Disp().Refresh();
}

void ctrGraphicalPanel::onMouseMove(int, int, int x, int y) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        // Moves outside reach the matrix only until the capture has gone.
        if (!hasCapture()) return;
        ReleaseCapture();
        redrawCell(hoveredRow_, hoveredCol_, false);
        Disp().Refresh();
        hoveredRow_ = 0;
        hoveredCol_ = 0;
        PanelLeave.raise();
        return;
    }
    // Capture keeps move messages coming when the mouse is outside the control, and that is how
    // leaving is noticed.
    SetCapture();
    if (settings.PanelWidth <= 0 || settings.PanelHeight <= 0) return;
    // Cells are 1-based, so x of 70 with a panel width of 32 gives column 3.
    const int col = x / settings.PanelWidth + 1;
    const int row = y / settings.PanelHeight + 1;
    if (row == hoveredRow_ && col == hoveredCol_) return;
    redrawCell(hoveredRow_, hoveredCol_, false);
    hoveredRow_ = row;
    hoveredCol_ = col;
    // A disabled cell still becomes the hovered one, so a click on it is ignored, but it gets no
    // outline and no PanelHover.
    const Panel* p = panel(row, col);
    if (p && p->enabled) {
        redrawCell(row, col, true);
        std::int16_t r = static_cast<std::int16_t>(row);
        std::int16_t c = static_cast<std::int16_t>(col);
        PanelHover.raise(r, c);
    }
    Disp().Refresh();
}

void ctrGraphicalPanel::onClick() {
    Panel* p = panel(hoveredRow_, hoveredCol_);
    if (!p || !p->enabled) return;
    p->selected = !p->selected;
    redrawCell(hoveredRow_, hoveredCol_, true);
    Disp().Refresh();
    std::int16_t row = static_cast<std::int16_t>(hoveredRow_);
    std::int16_t col = static_cast<std::int16_t>(hoveredCol_);
    bool selected = p->selected;
    PanelClick.raise(row, col, selected);
    // A handler may have rebuilt the table.
    if (Panel* clicked = panel(hoveredRow_, hoveredCol_)) clicked->selected = selected;
}

// Panels are stored row by row, so with 4 columns, row 2 column 3 is index 6.
ctrGraphicalPanel::Panel* ctrGraphicalPanel::panel(int row, int col) {
    if (row < 1 || col < 1 || row > rows_ || col > cols_) return nullptr;
    return &panels_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_) +
                    static_cast<std::size_t>(col - 1)];
}

const ctrGraphicalPanel::Panel* ctrGraphicalPanel::panel(int row, int col) const {
    return const_cast<ctrGraphicalPanel*>(this)->panel(row, col);
}

// The background goes first, then the outline, the ring and the picture on top, each covering the
// one before.
void ctrGraphicalPanel::redrawCell(int row, int col, bool border) {
    const Panel* p = panel(row, col);
    if (!p) return;
    const int pw = settings.PanelWidth;
    const int ph = settings.PanelHeight;
    const int x = pw * (col - 1);
    const int y = ph * (row - 1);
    host::gdi::DeviceContext& dc = Disp().hDC();
    if (source_) host::gdi::BitBlt(dc, x, y, pw, ph, *source_, left_ + x, top_ + y, host::gdi::SRCCOPY);
    if (border) border_.draw(dc, x, y);
    if (p->selected) ring_.draw(dc, x, y);
    drawPicture(*p, x, y);
}

void ctrGraphicalPanel::drawPicture(const Panel& p, int x, int y) {
    if (!p.picture) return;
    const int pw = settings.PanelWidth;
    const int ph = settings.PanelHeight;
    const BitmapSize size = GetBitmapSize(*p.picture);
    // The picture is centred, so one 20 pixels wide starts 6 pixels into a 32-pixel panel; a
    // picture larger than the panel starts at the corner.
    const int ox = std::max(0, (pw - size.width) / 2);
    const int oy = std::max(0, (ph - size.height) / 2);
    host::gdi::DeviceContext& dc = Disp().hDC();
    if (p.mask)
        toolkit::drawMasked(dc, x + ox, y + oy, pw, ph, *p.mask, *p.picture);
    else
        host::gdi::BitBlt(dc, x + ox, y + oy, pw, ph, *p.picture, 0, 0, host::gdi::SRCCOPY);
}
