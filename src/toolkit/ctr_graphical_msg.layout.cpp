#include "toolkit/ctr_graphical_msg.h"

#include "toolkit/see_through.h"

#include "platform/drawing/graphical_controls_props.h"
#include "platform/drawing/memory_dc.h"

#include "host/gdi/blit.h"
#include "host/gdi/draw_text.h"
#include "host/runtime/strings.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned kWrap = host::gdi::DT_EDITCONTROL | host::gdi::DT_WORDBREAK;
// Space between the frame and the text's left edge.
constexpr int kTextInset = 2;

// The surface of the last layout, or a new one like the box's context when
// the size has changed.
void keepSurface(std::unique_ptr<host::gdi::DeviceContext>& surface, const host::gdi::DeviceContext& like,
                 int width, int height) {
    if (!surface || surface->bitmap().width() != width || surface->bitmap().height() != height ||
        surface->bitmap().monochrome() != like.bitmap().monochrome())
        surface = CreateMemoryDC(like, width, height);
}

// The text rows from firstRow on, as many as the mask holds, each source
// line's wrapped lines in its band of rows between the x of left and right,
// black on white. Each band is handed to bandDone(top, bottom), its rows
// clipped to the mask, while they are in the cache; bands wholly outside
// the mask are skipped.
template <class BandDone>
void drawMaskBands(host::gdi::DeviceContext& mask, const std::shared_ptr<const host::gdi::Font>& font,
                   const std::vector<host::gdi::WrappedText>& lines, const std::vector<int>& bands,
                   int firstRow, int left, int right, int lineHeight, BandDone bandDone) {
    mask.setBkMode(host::gdi::BkMode::Transparent);
    mask.setTextColor(host::gdi::kBlack);
    mask.selectFont(font);
    const int width = mask.bitmap().width();
    const int height = mask.bitmap().height();
    int row = -firstRow;
    for (std::size_t i = 0; i < lines.size() && lineHeight * row < height; ++i) {
        const host::gdi::Rect band{left, lineHeight * row, right, lineHeight * (row + bands[i])};
        row += bands[i];
        if (band.bottom <= 0) continue;
        mask.bitmap().fill({0, band.top, width, band.bottom}, host::gdi::kWhite);
        host::gdi::DrawTextLines(mask, lines[i].lines, band, kWrap);
        bandDone(std::max(band.top, 0), std::min(band.bottom, height));
    }
}

} // namespace

bool ctrGraphicalMSG::goesOnFrom(const std::string& laid) const {
    const std::string& text = settings.Text;
    return text == laid || (text.size() >= laid.size() + 2 && text.starts_with(laid) &&
                            text.compare(laid.size(), 2, "\r\n") == 0);
}

int ctrGraphicalMSG::textWidth() const {
    return Width() - 2 * settings.FrameSize - kThumbWidth;
}

void ctrGraphicalMSG::layOut() {
    const int tw = textWidth();
    const int frame = settings.FrameSize;
    auto font = CreateFontHandle(settings.FontSize, false, "");

    // A text that goes on from the last one laid out, in the same font and
    // width, keeps that one's lines; only the lines after it are wrapped.
    const bool goesOn = laidOut_ && font == font_ && tw == textRight_ && frame + kTextInset == textLeft_ &&
                        goesOnFrom(laidText_);
    std::vector<std::string> newLines;
    if (!goesOn) {
        font_ = std::move(font);
        lines_.clear();
        bands_.clear();
        lineCount_ = 0;
        newLines = host::runtime::Split(settings.Text, "\r\n");
    } else if (settings.Text.size() > laidText_.size()) {
        // What follows the line break is a line, an empty one too.
        newLines = host::runtime::Split(std::string_view(settings.Text).substr(laidText_.size() + 2), "\r\n");
        if (newLines.empty()) newLines.emplace_back();
    }

    // Each source line takes (its one-line width \ TW) + 1 rows, or as many
    // as its wrap really needs when that is more, so no words are cut off.
    // The row height is the font's, also for an empty last line.
    lineHeight_ = font_->height();
    for (const std::string& line : newLines) {
        lines_.push_back(host::gdi::wrapText(*font_, line, tw - frame - kTextInset));
        const int wrappedRows = static_cast<int>(lines_.back().lines.size());
        bands_.push_back(std::max(lines_.back().unwrappedWidth / std::max(tw, 1) + 1, wrappedRows));
        lineCount_ += bands_.back();
    }
    laidText_ = settings.Text;
    textLeft_ = frame + kTextInset;
    textRight_ = tw;
    ink_ = toolkit::rgbOf(colours_, settings.FontColor);
    inkShows_ = ink_ != toolkit::rgbOf(colours_, settings.TextMaskColor);
    textPictureMade_ = false;
    laidOut_ = true;

    // A box lower than one row still shows one.
    visibleLines_ = std::max(Height() / lineHeight_, 1);
    position_ = 0;
    lastDrawn_ = 0;
    if (Height() >= lineHeight_ * lineCount_ || settings.ForceNotVisible) {
        SubClassEnding();
        hideThumb();
    } else {
        if (!hooked_) {
            hooked_ = true;
            mdlSubClass::SubClassHook(*this);
        }
        placeThumb();
    }
}

// Draws the text rows into the surfaces, as many as they hold: what masking the text drawn over the key
// colour makes, drawn directly (the picture black but for the text, the mask white but under it). Text in the
// key colour itself does not show.
void ctrGraphicalMSG::drawRows(host::gdi::DeviceContext& picture, host::gdi::DeviceContext& mask) const {
    host::gdi::Bitmap& to = picture.bitmap();
    if (!inkShows_) {
        to.fill({0, 0, to.width(), to.height()}, host::gdi::kBlack);
        mask.bitmap().fill({0, 0, mask.bitmap().width(), mask.bitmap().height()}, host::gdi::kWhite);
        return;
    }
    const host::gdi::COLORREF ink = to.storable(ink_);
    const int width = std::min(to.width(), mask.bitmap().width());
    drawMaskBands(mask, font_, lines_, bands_, 0, textLeft_, textRight_, lineHeight_,
                  [&](int top, int bottom) {
                      for (int y = top; y < std::min(bottom, to.height()); ++y) {
                          const host::gdi::COLORREF* from = mask.bitmap().row(y);
                          host::gdi::COLORREF* into = to.row(y);
                          for (int x = 0; x < width; ++x)
                              into[x] = from[x] == host::gdi::kBlack ? ink : host::gdi::kBlack;
                      }
                  });
}

host::gdi::DeviceContext* ctrGraphicalMSG::GetHDC() {
    if (!laidOut_) return nullptr;
    if (!textPictureMade_) {
        const host::gdi::DeviceContext& disp = Disp().hDC();
        keepSurface(textPicture_, disp, textRight_, lineHeight_ * lineCount_);
        keepSurface(textMask_, disp, textRight_, lineHeight_ * lineCount_);
        drawRows(*textPicture_, *textMask_);
        textPictureMade_ = true;
    }
    return textPicture_.get();
}

// Only the rows in view are drawn: their mask into a surface of the view's
// size, kept while the size stays, then the text's colour onto the box
// wherever the mask is black, band by band. This is what copying the mask
// and the picture over the box makes, without the picture.
void ctrGraphicalMSG::drawLines() {
    if (!laidOut_) return;
    const int frame = settings.FrameSize;
    const int tw = textWidth();
    const bool bottom = settings.VerticalText == 1 && lineCount_ <= visibleLines_;
    const int y = bottom ? frame + lineHeight_ * (visibleLines_ - lineCount_) : frame;
    const int rows = std::max(std::min(visibleLines_, lineCount_ - position_), 0);
    lastDrawn_ = position_;
    if (!inkShows_) return;
    host::gdi::DeviceContext& dc = Disp().hDC();
    keepSurface(viewMask_, dc, tw, lineHeight_ * visibleLines_);
    host::gdi::Bitmap& box = dc.bitmap();
    const host::gdi::COLORREF ink = box.storable(ink_);
    // The mask's pixels frame <= x < tw fall on the same x of the box.
    const int x0 = std::max(frame, 0);
    const int x1 = std::min({tw, viewMask_->bitmap().width(), box.width()});
    const int shownHeight = lineHeight_ * rows;
    drawMaskBands(*viewMask_, font_, lines_, bands_, position_, textLeft_, textRight_, lineHeight_,
                  [&](int bandTop, int bandBottom) {
                      for (int row = bandTop; row < std::min(bandBottom, shownHeight); ++row) {
                          if (y + row < 0 || y + row >= box.height()) continue;
                          const host::gdi::COLORREF* from = viewMask_->bitmap().row(row);
                          host::gdi::COLORREF* into = box.row(y + row);
                          // Every pixel written, so that the loop vectorises.
                          for (int x = x0; x < x1; ++x)
                              into[x] = from[x] == host::gdi::kBlack ? ink : into[x];
                      }
                  });
}
