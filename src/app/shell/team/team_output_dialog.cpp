/*
 * Lays out and runs the team export dialog on picOutput. ShowTeamOutputDialog paints a darkened
 * copy of the unit screen as its backdrop and resets the boxes. Each edit runs
 * CheckTeamOutputInput, which gates "出力". The click writes through team_file and switches the
 * dialog into its written state, which is kept in written_. The form's key handler maps Enter and
 * Escape onto the buttons, and Cancel either returns to the unit screen or, after a write, to the
 * school.
 */
#include "app/shell/team/team_output_dialog.h"

#include "app/screens/screen_controls.h"
#include "app/screens/screen_style.h"

#include "battle/combat/cls_fix_unit_data.h"
#include "platform/drawing/copy_back_image.h"
#include "platform/drawing/frames.h"
#include "platform/drawing/translucent.h"
#include "platform/formcontrols/form_controls.h"
#include "state/facade/save_facade.h"
#include "state/facade/unit_facade.h"

#include "host/gdi/blit.h"
#include "host/text/units.h"

#include <exception>

namespace {

using screen_controls::first;
using screen_controls::playControlSound;

// Refusals show in pale red; the success line shows in white.
constexpr host::gdi::COLORREF kRefusalColour = host::gdi::RGB(255, 160, 160);
constexpr host::gdi::COLORREF kWrittenColour = host::gdi::kWhite;
// The dialog's rectangle on the form. Show copies the same rectangle out of picUnit, so the
// backdrop matches what lies beneath it.
constexpr int kLeft = 200;
constexpr int kTop = 150;
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// ASCII codes for Enter and Escape.
constexpr int kEnter = 13;
constexpr int kEscape = 27;

void place(host::ui::Control& control, host::ui::Control& parent, int left, int top, int width, int height) {
    control.setParent(&parent);
    control.Move(left, top, width, height);
}

} // namespace

TeamOutputDialog::TeamOutputDialog(FormContext& context)
    : lblOutput(first<host::ui::Label>("lblOutput")), txtOutput(first<host::ui::TextBox>("txtOutput")),
      context_(context) {
    lblOutputMSG.setName("lblOutputMSG");
    GLOutputExcute.setName("GLOutputExcute");
    GLOutputCancel.setName("GLOutputCancel");
    for (host::ui::Control* control :
         {static_cast<host::ui::Control*>(&lblOutput(0)), static_cast<host::ui::Control*>(&txtOutput(0)),
          static_cast<host::ui::Control*>(&lblOutputMSG), static_cast<host::ui::Control*>(&GLOutputExcute),
          static_cast<host::ui::Control*>(&GLOutputCancel)})
        control->setParent(&context_.pictures.picOutput);
    context_.pictures.picOutput.setVisible(false);
    GLOutputExcute.Click.subscribe([this] { GLOutputExcute_Click(); });
    GLOutputCancel.Click.subscribe([this] { GLOutputCancel_Click(); });
    GLOutputExcute.Sound.subscribe(playControlSound);
    GLOutputCancel.Sound.subscribe(playControlSound);
    // The dialog hears every key the form gets; form_KeyPress filters them.
    context_.form.KeyPress.subscribe([this](int& code) { form_KeyPress(code); });
}

void TeamOutputDialog::BuildTeamOutputDialog() {
    auto& picOutput = context_.pictures.picOutput;
    picOutput.Move(kLeft, kTop, kWidth, kHeight);
    lblOutput.Load(1);
    txtOutput.Load(1);
    const char* prompts[] = {"チーム名を入力してください(10文字)",
                             "大会に参加するパスワードを入力してください"};
    const char* masks[] = {"", "*"};
    // Row i places its prompt at top 50 + 100i and its box 30 below that: tops 50 and 80 for the
    // name, 150 and 180 for the password. Only the password box is masked with "*".
    for (int i = 0; i <= 1; ++i) {
        host::ui::Label& prompt = lblOutput(i);
        place(prompt, picOutput, 25, 50 + 100 * i, 350, 25);
        prompt.setForeColor(host::gdi::kWhite);
        prompt.setFont({.name = style::kLabelFace, .size = style::kTextFontSize});
        prompt.setCaption(prompts[i]);
        prompt.setVisible(true);
        host::ui::TextBox& box = txtOutput(i);
        place(box, picOutput, 25, 80 + 100 * i, 350, 25);
        box.setFont({.name = style::kLabelFace, .size = style::kTextFontSize});
        box.setText("");
        box.setPasswordChar(masks[i]);
        box.setVisible(true);
        box.Change.subscribe([this] { CheckTeamOutputInput(); });
        box.LostFocus.subscribe([this] { CheckTeamOutputInput(); });
    }
    place(lblOutputMSG, picOutput, 25, 215, 350, 45);
    lblOutputMSG.setForeColor(kRefusalColour);
    lblOutputMSG.setFont({.name = style::kLabelFace, .size = style::kSmallFontSize});
    place(GLOutputExcute, picOutput, 220, 270, 75, 25);
    place(GLOutputCancel, picOutput, 300, 270, 90, 25);
    for (ctrGraphicalLabelLite* button : {&GLOutputExcute, &GLOutputCancel}) {
        button->FontColor(style::kGold);
        button->FontSize(style::kButtonFontSize);
    }
}

void TeamOutputDialog::ShowTeamOutputDialog(const clsUnitData& team) {
    team_ = team;
    auto& picOutput = context_.pictures.picOutput;
    host::gdi::DeviceContext& surface = picOutput.hDC();
    // The backdrop is built in layers: picUnit's pixels, then the controls' images drawn over
    // them, then a black darkening, then the frame.
    host::gdi::BitBlt(surface, 0, 0, kWidth, kHeight, context_.pictures.picUnit.hDC(), kLeft, kTop,
                      host::gdi::SRCCOPY);
    CopyBackImage("picUnit", surface, kLeft, kTop, kWidth, kHeight, FormControls(context_.form).list());
    Translucent2(surface, host::gdi::RGB(0, 0, 0), style::kDialogScreenShownPercent);
    DrawPictureFrame(picOutput, style::kFrameColour, 1);
    picOutput.Refresh();

    // Each opening starts unwritten, with "出力" disabled until the first check passes.
    written_.clear();
    for (int i = 0; i <= 1; ++i) {
        txtOutput(i).setText("");
        txtOutput(i).setEnabled(true);
    }
    lblOutputMSG.setForeColor(kRefusalColour);
    lblOutputMSG.setCaption("");
    GLOutputExcute.Text("出力");
    GLOutputExcute.Enable(false);
    // The buttons copy their background after the backdrop is drawn, so they pick up the darkened
    // image.
    GLOutputExcute.BackImageCopy(picOutput, static_cast<std::int16_t>(GLOutputExcute.Left()),
                                 static_cast<std::int16_t>(GLOutputExcute.Top()));
    GLOutputExcute.setVisible(true);
    GLOutputCancel.Text("キャンセル");
    GLOutputCancel.BackImageCopy(picOutput, static_cast<std::int16_t>(GLOutputCancel.Left()),
                                 static_cast<std::int16_t>(GLOutputCancel.Top()));
    GLOutputCancel.setVisible(true);
    picOutput.setEnabled(true);
    picOutput.setVisible(true);
    picOutput.ZOrder(0);
    txtOutput(0).SetFocus();
}

// "出力" is enabled while the name (1 to 10 characters) can name a file and
// the password can key it; what stands in the way is said under the boxes.
// Once the file is written, the line keeps saying so.
void TeamOutputDialog::CheckTeamOutputInput() {
    // Once a file has been written, checks stop, so the success line is not overwritten.
    if (!written_.empty()) return;
    const std::string& name = txtOutput(0).Text();
    const std::string& password = txtOutput(1).Text();
    std::string refusal = team_file::nameRefusal(name);
    // The length is checked only for a name that otherwise passes, and the password only once the
    // name passes, so one message shows at a time, name first. For example, an 11-character name
    // gives the length refusal.
    if (refusal.empty() && host::text::Len(name) > team_file::kNameLength)
        refusal = "チーム名は" + std::to_string(team_file::kNameLength) + "文字までです";
    if (refusal.empty()) refusal = team_file::passwordRefusal(password);
    lblOutputMSG.setCaption(refusal);
    // An empty name or an empty password disables "出力" without a message.
    GLOutputExcute.Enable(refusal.empty() && !name.empty() && !password.empty());
}

void TeamOutputDialog::GLOutputExcute_Click() {
    auto& picOutput = context_.pictures.picOutput;
    // picOutput is disabled during the write, so form_KeyPress ignores keys until the write ends.
    picOutput.setEnabled(false);
    const team_file::Written written = WriteTeamFile();
    if (written.file.empty())
        lblOutputMSG.setCaption(written.failure);
    else
        showWritten(written.file);
    picOutput.setEnabled(true);
    GLOutputExcute.MouseLeave();
}

team_file::Written TeamOutputDialog::WriteTeamFile() {
    const std::string& name = txtOutput(0).Text();
    try {
        // A missing statistics result and any exception thrown by the steps below both become a
        // failure message; the dialog stays open with the boxes unchanged.
        const auto statistics = context_.units.GetUnitCalcData(team_, team_.ItemName());
        if (!statistics) return {.file = "", .failure = "チームの能力を計算できません"};
        const std::string text =
            team_file::body(team_.LineName(), team_.ItemName(), statistics->GetSaveData(),
                            context_.saves.GetUnitSaveDataSystem());
        return team_file::write(name, team_file::image(name, text, txtOutput(1).Text()));
    } catch (const std::exception& error) {
        return {.file = "", .failure = std::string("チームを出力できません: ") + error.what()};
    }
}

// The boxes and "出力" are done with; "閉じる" is all that is left.
void TeamOutputDialog::showWritten(const std::string& file) {
    written_ = file;
    for (int i = 0; i <= 1; ++i)
        txtOutput(i).setEnabled(false);
    lblOutputMSG.setForeColor(kWrittenColour);
    lblOutputMSG.setCaption(file + " に出力しました");
    GLOutputExcute.setVisible(false);
    GLOutputCancel.Text("閉じる");
}

void TeamOutputDialog::closeToSchool() {
    context_.screens.CloseUnitScreen();
    context_.pictures.picOutput.setVisible(false);
    context_.screens.ActivateScreen(context_.pictures.picSchool);
}

// The dialog answers Enter and Escape before the text boxes see them; a
// disabled "出力" ignores Enter.
void TeamOutputDialog::form_KeyPress(int& code) {
    const auto& picOutput = context_.pictures.picOutput;
    if (!picOutput.Visible() || !picOutput.Enabled()) return;
    if (code != kEnter && code != kEscape) return;
    // Escape, or Enter after a write, goes to the Cancel button; otherwise Enter goes to "出力". The
    // code is zeroed so that nothing after this handles the key, and the button always receives
    // Enter.
    ctrGraphicalLabelLite& button = code == kEscape || !written_.empty() ? GLOutputCancel : GLOutputExcute;
    code = 0;
    int press = kEnter;
    button.onKeyPress(press);
}

void TeamOutputDialog::GLOutputCancel_Click() {
    // Before a write, the dialog is hidden and picUnit is enabled again. After a write, the unit
    // screen is closed and the school screen is activated.
    if (written_.empty()) {
        context_.pictures.picOutput.setVisible(false);
        context_.pictures.picUnit.setEnabled(true);
    } else {
        closeToSchool();
    }
    GLOutputCancel.MouseLeave();
}
