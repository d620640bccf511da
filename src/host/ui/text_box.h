#pragma once

#include "host/runtime/event.h"
#include "host/ui/control.h"
#include "host/ui/font_choice.h"
#include "host/ui/surface.h"

#include <string>

namespace host::ui {

// A single-line text box. Typed and committed input-method text is added at
// the end, Backspace takes the last character away; the text being composed
// shows underlined after the text until it is committed. Change is raised
// whenever the text changes, by typing or by code. With a password character
// set, the box shows that character once for every character of the text.
class TextBox : public Control {
  public:
    TextBox();

    const std::string& Text() const { return text_; }
    void setText(std::string text);
    const FontChoice& Font() const { return font_; }
    void setFont(const FontChoice& font);
    const std::string& PasswordChar() const { return passwordChar_; }
    void setPasswordChar(std::string mask);

    runtime::Event<> Change;

    const gdi::DeviceContext* look() const override { return &surface_.hDC(); }
    void onKeyPress(int& code) override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onGotFocus() override;
    void onLostFocus() override;

    void takeSettingsFrom(const TextBox& element);

  protected:
    void resized() override;

  private:
    void draw();
    std::string shown(const std::string& text) const;

    Surface surface_;
    std::string text_;
    std::string composition_;
    FontChoice font_;
    std::string passwordChar_;
};

} // namespace host::ui
