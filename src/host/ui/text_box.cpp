/*
 * A windowed text entry control that repaints its whole Surface after every change of text, font,
 * mask, composition, focus or size. Keys and committed text come through onKeyPress and onText,
 * which edit only at the end of the text, and setText raises Change only when the text differs.
 * draw paints white, the text (masked when a password mask is set) right-aligned once it
 * overflows, an underline under the composition, a caret at the text end while focused, and a
 * one-pixel frame.
 */
#include "host/ui/text_box.h"

#include "host/gdi/draw_text.h"

#include <algorithm>

namespace host::ui {

namespace {

constexpr gdi::COLORREF kFrame = gdi::RGB(122, 122, 122);
// Pixels kept clear of text on the left and right.
constexpr int kInset = 3;

// The text without its last character.
std::string dropLast(const std::string& text) {
    // Steps back over continuation bytes, then drops the lead byte: "aé" (61 C3 A9) stops at C3
    // and returns "a"; all continuation bytes return "".
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

// True for ASCII and lead bytes, so the mask counts code points, not bytes.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

TextBox::TextBox() : Control("TextBox", true), surface_(*this) {
    // draw reads dc.font() for the caret and underline, so a font is selected from the start.
    surface_.hDC().selectFont(createFont(font_));
}

void TextBox::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    draw();
    Change.raise();
}

void TextBox::setFont(const FontChoice& font) {
    font_ = font;
    surface_.hDC().selectFont(createFont(font_));
    draw();
}

void TextBox::setPasswordChar(std::string mask) {
    passwordChar_ = std::move(mask);
    draw();
}

std::string TextBox::shown(const std::string& text) const {
    if (passwordChar_.empty()) return text;
    std::string masked;
    for (char byte : text)
        if (startsCharacter(byte)) masked += passwordChar_;
    return masked;
}

void TextBox::onKeyPress(int& code) {
    Control::onKeyPress(code);
    // Code 8 is backspace; it is checked after the base call, which can change code.
    if (code == 8 && !text_.empty()) setText(dropLast(text_));
}

void TextBox::onText(const std::string& text) {
    // Committed text replaces the composition it came from.
    composition_.clear();
    setText(text_ + text);
}

void TextBox::onComposition(const std::string& text) {
    composition_ = text;
    draw();
}

void TextBox::onGotFocus() {
    draw();
    Control::onGotFocus();
}

void TextBox::onLostFocus() {
    // Losing focus drops an unfinished composition.
    composition_.clear();
    draw();
    Control::onLostFocus();
}

void TextBox::resized() {
    surface_.resize(Width(), Height(), gdi::kWhite);
    draw();
}

void TextBox::draw() {
    gdi::DeviceContext& dc = surface_.hDC();
    int width = surface_.width();
    int height = surface_.height();
    dc.bitmap().fill({0, 0, width, height}, gdi::kWhite);
    gdi::Rect inner{kInset, 0, width - kInset, height};
    dc.setBkMode(gdi::BkMode::Transparent);
    // The composition is shown appended to the text, masked like it.
    const std::string text = shown(text_ + composition_);
    // Text wider than the box shows its end, where typing goes on.
    gdi::Rect measure = inner;
    // DT_CALCRECT only measures into measure; nothing is drawn.
    gdi::DrawText(dc, text, measure, gdi::DT_SINGLELINE | gdi::DT_CALCRECT);
    // Right alignment once the text overflows keeps its end, and the caret, in view.
    unsigned align = measure.right > inner.right ? gdi::DT_RIGHT : gdi::DT_LEFT;
    dc.setTextColor(gdi::kBlack);
    gdi::Rect textRect = inner;
    gdi::DrawText(dc, text, textRect, gdi::DT_SINGLELINE | gdi::DT_VCENTER | align);
    // The text end is clamped to the inner box when right-aligned.
    int textEnd = std::min(measure.right, inner.right);
    // Bottom of the vertically centred line: height 21 and font 13 give 17.
    int lineY = (height + dc.font()->height()) / 2;
    if (!composition_.empty()) {
        gdi::Rect composed = inner;
        gdi::DrawText(dc, shown(composition_), composed, gdi::DT_SINGLELINE | gdi::DT_CALCRECT);
        // The underline is the composition's width, ending at textEnd.
        dc.bitmap().fillSpan(lineY, textEnd - (composed.right - composed.left), textEnd, gdi::kBlack);
    }
    if (hasFocus())
        dc.bitmap().fill({textEnd, (height - dc.font()->height()) / 2, textEnd + 1, lineY}, gdi::kBlack);
    gdi::COLORREF frame = kFrame;
    // The frame is drawn last, over any text that reaches the edge.
    dc.bitmap().fill({0, 0, width, 1}, frame);
    dc.bitmap().fill({0, height - 1, width, height}, frame);
    dc.bitmap().fill({0, 0, 1, height}, frame);
    dc.bitmap().fill({width - 1, 0, width, height}, frame);
    invalidate();
}

void TextBox::takeSettingsFrom(const TextBox& element) {
    font_ = element.font_;
    surface_.hDC().selectFont(createFont(font_));
    takeBaseSettingsFrom(element);
    draw();
}

} // namespace host::ui
