/*
 * Builds, shows and keys the modal dialog on picMSG. The constructor parents every control to
 * picMSG at its layout place and hides the four interactive ones. It wires their events to the
 * handlers and hooks the form's key press. BuildMessageDialog sets the images and fonts once.
 * ShowDialog draws the backdrop, hides everything and lets buildLayout place the controls of the
 * chosen kind, and only then sets the body and shows picMSG on top.
 */
#include "app/shell/dialog/message_dialog.h"

#include "app/screens/screen_style.h"
#include "app/shell/dialog/message_dialog_layout.h"

#include "platform/drawing/copy_back_image.h"
#include "platform/drawing/frames.h"
#include "platform/drawing/translucent.h"
#include "platform/formcontrols/form_controls.h"
#include "platform/sound/mng_sound.h"

#include "host/gdi/blit.h"

#include <initializer_list>

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

void place(host::ui::Control& control, host::ui::Control& parent, const screen_layout::ControlPlace& row) {
    control.setName(std::string(row.name));
    control.setParent(&parent);
    // Only box 0 of the place is used, and the control takes its whole rectangle.
    const screen_layout::Box box = row.at(0);
    control.Move(box.left, box.top, box.width, box.height);
}

void placeText(host::ui::Label& label, host::ui::Control& parent, const screen_layout::ControlPlace& row) {
    place(label, parent, row);
    label.setForeColor(host::gdi::kWhite);
    label.setFont({.name = style::kLabelFace, .size = style::kTextFontSize});
}

// The type goes to GControlPlay by reference, which is the shape the controls' Sound events pass.
void playControlSound(std::int32_t& type) {
    MngSound().GControlPlay(type);
}

} // namespace

MessageDialog::MessageDialog(FormContext& context) : context_(context) {
    auto& picMSG = context.pictures.picMSG;
    namespace places = message_dialog_layout;
    placeText(lblBody, picMSG, places::lblBody);
    placeText(lblBody2, picMSG, places::lblBody2);
    place(GSMSG, picMSG, places::GSMSG);
    place(GLMSGExcute, picMSG, places::GLMSGExcute);
    place(GLMSGCancel, picMSG, places::GLMSGCancel);
    GGMSG.setName("GGMSG");
    GGMSG.setParent(&picMSG);
    // The labels stay visible and are cleared on each show; the slider, buttons and grid stay
    // hidden until a layout places them.
    for (host::ui::Control* control :
         std::initializer_list<host::ui::Control*>{&GSMSG, &GLMSGExcute, &GLMSGCancel, &GGMSG})
        control->setVisible(false);

    GLMSGExcute.Click.subscribe([this] { GLMSGExcute_Click(); });
    GLMSGCancel.Click.subscribe([this] { GLMSGCancel_Click(); });
    GLMSGExcute.Sound.subscribe(playControlSound);
    GLMSGCancel.Sound.subscribe(playControlSound);
    GGMSG.Sound.subscribe(playControlSound);
    GSMSG.ValueChange.subscribe([this](std::int32_t& Value, bool&) { GSMSG_ValueChange(Value); });
    GGMSG.RowSelect.subscribe([this](std::int16_t& SelectRow, std::int16_t&) { GGMSG_RowSelect(SelectRow); });
    GGMSG.MouseSelect.subscribe(
        [this](std::int16_t& MouseRow, std::int16_t&) { GGMSG_MouseSelect(MouseRow); });
    GGMSG.MouseLeave.subscribe([this] { GGMSG_MouseLeave(); });

    // Key preview lets the form's KeyPress see Enter and Escape before the focused control does,
    // and form_KeyPress depends on that.
    context.form.setKeyPreview(true);
    context.form.KeyPress.subscribe([this](int& code) { form_KeyPress(code); });
}

void MessageDialog::BuildMessageDialog() {
    const clsImages& images = context_.images;
    GSMSG.SliderImage(&images.GetImageHDC("スクロール"));
    GSMSG.SliderWidth(15);
    GSMSG.SetUpDownImage(&images.GetImageHDC("スライダー左右"), &images.GetImageHDC("スライダー左右mask"),
                         40);
    for (ctrGraphicalLabelLite* button : {&GLMSGExcute, &GLMSGCancel}) {
        button->FontColor(style::kGold);
        button->FontSize(style::kButtonFontSize);
    }
    GGMSG.SetScrollBarImage(images.GetImageHDC("スクロール"), false);
}

void MessageDialog::ShowDialog(std::int32_t Kind, host::ui::PictureBox& picture,
                               const std::string& pictureName, const std::string& Body,
                               const std::string& OKCaption, const DialogRegion& region) {
    auto& picMSG = context_.pictures.picMSG;
    picMSG.Move(region.Left, region.Top, region.Width, region.Height);
    host::gdi::DeviceContext& surface = picMSG.hDC();
    // Copies the opener's region at (Left, Top) to picMSG's origin, so picMSG sits exactly over
    // that region and starts as a copy of it.
    host::gdi::BitBlt(surface, 0, 0, region.Width, region.Height, picture.hDC(), region.Left, region.Top,
                      host::gdi::SRCCOPY);
    CopyBackImage(pictureName, surface, region.Left, region.Top, region.Width, region.Height,
                  FormControls(context_.form).list());
    // The copy is blended toward black, so only kDialogScreenShownPercent of the screen behind
    // shows through.
    Translucent2(surface, host::gdi::RGB(0, 0, 0), style::kDialogScreenShownPercent);
    DrawPictureFrame(picMSG, style::kFrameColour, 1);
    picMSG.Refresh();

    // Each show starts with every control hidden and an empty second line, so nothing from the
    // previous layout lingers.
    GLMSGExcute.setVisible(false);
    GLMSGCancel.setVisible(false);
    GSMSG.setVisible(false);
    GGMSG.setVisible(false);
    lblBody2.setCaption("");

    // The body is copied because buildLayout may append to it, as the point exchange's warning
    // does.
    std::string body = Body;
    buildLayout(Kind, OKCaption, body);

    lblBody.setCaption(body);
    // ZOrder 0 brings picMSG in front of the opener's controls.
    picMSG.ZOrder(0);
    picMSG.setVisible(true);
}

void MessageDialog::hide() {
    // Ending the hover before hiding keeps a button from showing as hovered the next time the
    // dialog opens.
    GLMSGExcute.MouseLeave();
    GLMSGCancel.MouseLeave();
    context_.pictures.picMSG.setVisible(false);
}

void MessageDialog::placeButton(ctrGraphicalLabelLite& button, const std::string& caption, bool enabled) {
    button.Text(caption);
    button.Enable(enabled);
    // The button's back image is taken from picMSG under its own position, so it must be drawn
    // after the backdrop, which ShowDialog does before buildLayout.
    button.BackImageCopy(context_.pictures.picMSG, static_cast<std::int16_t>(button.Left()),
                         static_cast<std::int16_t>(button.Top()));
    button.setVisible(true);
}

void MessageDialog::placeOKAndCancel(const std::string& OKCaption, bool okEnabled) {
    placeButton(GLMSGExcute, OKCaption, okEnabled);
    placeButton(GLMSGCancel, "キャンセル", true);
}

// A maximum below 0 (money in debt) offers nothing rather than the slider's
// smallest range.
void MessageDialog::placeSlider(std::int32_t maximum) {
    GSMSG.BackImageCopy(context_.pictures.picMSG.hDC(), GSMSG.Left(), GSMSG.Top());
    // For example, a maximum of -300 becomes a Max of 0. The value goes back to 0 on every show.
    GSMSG.Max(maximum < 0 ? 0 : maximum);
    GSMSG.Value(0);
    GSMSG.setVisible(true);
}

// The dialog answers Enter and Escape before any control behind it sees them.
void MessageDialog::form_KeyPress(int& code) {
    if (!context_.pictures.picMSG.Visible()) return;
    if (code != kEnter && code != kEscape) return;
    // Escape always means cancel. Enter means OK when OK shows, and otherwise the only button,
    // Cancel.
    ctrGraphicalLabelLite& button = code == kEscape || !GLMSGExcute.Visible() ? GLMSGCancel : GLMSGExcute;
    // The key is consumed even when no button shows, so it never reaches the screen behind the
    // dialog.
    code = 0;
    if (!button.Visible()) return;
    // The chosen button always receives Enter, so Escape also triggers it as a press.
    int press = kEnter;
    button.onKeyPress(press);
}

// Reads a string the opener left in the scratch store.
std::string MessageDialog::key(ScratchKey<std::string> k) const {
    return context_.CTMP.GetDataSingle(k);
}
