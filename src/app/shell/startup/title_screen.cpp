/*
 * Builds and drives the title screen. The constructor wires both buttons' clicks and sounds, and
 * hands the caption label and the gauge to the LoadingProgress. BuildTitleScreen draws the decoded
 * title picture into picStart and places the four controls, all hidden. ShowTitleButtons ends
 * loading by swapping the progress display for the buttons, and ShowTitleAgain brings the title
 * back. The two click handlers leave the title, either for a new game or for the load list.
 */
#include "app/shell/startup/title_screen.h"

#include "app/screens/screen_style.h"
#include "app/shell/startup/startup_failure.h"
#include "app/shell/startup/title_layout.h"

#include "platform/assets/asset_table.h"
#include "platform/drawing/byte_range.h"
#include "platform/files/gfile.h"
#include "platform/sound/mng_sound.h"
#include "state/facade/save_facade.h"
#include "state/facade/status_facade.h"

#include "host/gdi/blit.h"
#include "host/sys/paths.h"

#include <cstdint>

namespace {

constexpr int kTitleWidth = AssetTable::kTitleWidth;
constexpr int kTitleHeight = AssetTable::kTitleHeight;

// Names the control after the row, parents it to the given control, and then moves it to the row's
// first box.
void place(host::ui::Control& control, host::ui::Control& parent, const screen_layout::ControlPlace& row) {
    control.setName(std::string(row.name));
    control.setParent(&parent);
    const screen_layout::Box box = row.at(0);
    control.Move(box.left, box.top, box.width, box.height);
}

} // namespace

TitleScreen::TitleScreen(FormContext& context)
    : context_(context), progress_(lblProcess, GGraph, context.DoEvents) {
    GLStart.Click.subscribe([this] { GLStart_Click(); });
    GLContinue.Click.subscribe([this] { GLContinue_Click(); });
    GLStart.Sound.subscribe([](std::int32_t& type) { MngSound().GControlPlay(type); });
    GLContinue.Sound.subscribe([](std::int32_t& type) { MngSound().GControlPlay(type); });
}

std::string TitleScreen::windowCaption(const clsAppInfo& cInfo) {
    // For example, version numbers 1, 2 and 3 give the prefix followed by "1.2.3".
    return "Quorvel " + std::to_string(cInfo.Major()) + "." + std::to_string(cInfo.Minor()) + "." +
           std::to_string(cInfo.Revision());
}

void TitleScreen::drawTitlePicture() {
    // The full game path is used only for error messages; the read itself uses the relative asset
    // path.
    const std::string file = host::sys::gamePath(AssetTable::kTitlePath).string();
    auto bytes = File().FileReadBinary(AssetTable::kTitlePath);
    if (!bytes || bytes->empty()) throw StartupFailure(file + ": the title picture is missing");
    // The range runs from 0 to size - 1, which covers the whole buffer inclusively: a 5000-byte
    // file gives 0 to 4999. An empty buffer has already been refused, so the end is never -1.
    auto picture = CreatePictureFromBytes(*bytes, 0, static_cast<std::int32_t>(bytes->size()) - 1, true,
                                          {kTitleWidth, kTitleHeight});
    if (!picture) throw StartupFailure(file + ": the title picture is damaged or is not a picture");
    // Stretched from the picture itself: the scratch box only keeps it.
    host::gdi::DeviceContext decoded(std::move(picture));
    auto& picStart = context_.pictures.picStart;
    picStart.Move(0, 0, kTitleWidth, kTitleHeight);
    // The source rectangle is the decoded bitmap's own size, so a picture of any size is stretched
    // to fill kTitleWidth by kTitleHeight.
    host::gdi::StretchBlt(picStart.hDC(), 0, 0, kTitleWidth, kTitleHeight, decoded, 0, 0,
                          decoded.bitmap().width(), decoded.bitmap().height(), host::gdi::SRCCOPY);
    auto& picWork = context_.pictures.picWork;
    // AutoSize is set before the picture is handed over, so picWork takes the size of the bitmap
    // it receives.
    picWork.setAutoSize(true);
    picWork.setPicture(decoded.selectBitmap(std::make_unique<host::gdi::Bitmap>(0, 0)));
    picStart.ZOrder(0);
    picStart.Refresh();
}

void TitleScreen::BuildTitleScreen() {
    // The picture must be drawn first: the gauge and both buttons copy their background from
    // picStart at their own positions.
    drawTitlePicture();
    context_.form.setCaption(windowCaption(clsAppInfo()));
    auto& picStart = context_.pictures.picStart;

    place(lblProcess, picStart, title_layout::lblProcess);
    lblProcess.setForeColor(host::gdi::kWhite);

    place(GGraph, picStart, title_layout::GGraph);
    GGraph.DrawValue(true);
    GGraph.DrawPercent(true);
    GGraph.ProgressColor(style::kGaugeFill);
    GGraph.SetImage(picStart.hDC(), static_cast<std::int16_t>(GGraph.Left()),
                    static_cast<std::int16_t>(GGraph.Top()));
    // The gauge passes through 1 before 0, so it ends at zero after a real change of value, and
    // then it is hidden.
    GGraph.Value(1);
    GGraph.Value(0);
    GGraph.setVisible(false);

    place(GLStart, picStart, title_layout::GLStart);
    // White: the buttons' captions stand on the dark night sky of the title.
    GLStart.FontColor(style::kWhite);
    GLStart.Text("始めから");
    GLStart.BackImageCopy(picStart, static_cast<std::int16_t>(GLStart.Left()),
                          static_cast<std::int16_t>(GLStart.Top()));
    GLStart.setVisible(false);

    place(GLContinue, picStart, title_layout::GLContinue);
    GLContinue.FontColor(style::kWhite);
    GLContinue.Text("続きから");
    GLContinue.BackImageCopy(picStart, static_cast<std::int16_t>(GLContinue.Left()),
                             static_cast<std::int16_t>(GLContinue.Top()));
    GLContinue.setVisible(false);
}

void TitleScreen::ShowTitleButtons() {
    progress_.hide();
    GLStart.setVisible(true);
    GLContinue.setVisible(true);
    // "続きから" is enabled only when CheckSaveData reports a save.
    GLContinue.Enable(context_.saves.CheckSaveData());
}

void TitleScreen::ShowTitleAgain() {
    auto& picStart = context_.pictures.picStart;
    picStart.setEnabled(true);
    picStart.setVisible(true);
    GLContinue.Enable(context_.saves.CheckSaveData());
    picStart.ZOrder(0);
}

// A new game: the opening, when the player wants it, over the title; then
// the school with the year's new students and sponsors.
void TitleScreen::GLStart_Click() {
    auto& pictures = context_.pictures;
    Screens& screens = context_.screens;
    context_.saves.TestPlay();
    pictures.picCity.setEnabled(false);
    pictures.picUnit.setEnabled(false);
    pictures.picClass.setEnabled(false);
    MngSound().SoundPlay(context_.status.GetSoundName());
    screens.RefreshStatusView();
    // Opening runs while picStart is still visible; the title is hidden only after Opening
    // returns.
    screens.Opening();
    pictures.picStart.setVisible(false);
    screens.ActivateScreen(pictures.picSchool);
    screens.ShowNewStudentSelection();
    screens.ShowNewSponsorSelection();
    screens.ShowSchoolMenu(false);
    pictures.picStart.setEnabled(false);
    GLStart.MouseLeave();
}

void TitleScreen::GLContinue_Click() {
    auto& pictures = context_.pictures;
    pictures.picCity.setEnabled(false);
    pictures.picUnit.setEnabled(false);
    pictures.picClass.setEnabled(false);
    // picSetting is enabled before the load list is shown and activated; picStart is hidden and
    // disabled only afterwards.
    pictures.picSetting.setEnabled(true);
    context_.screens.ShowSaveLoadList("ロード", false);
    context_.screens.ActivateScreen(pictures.picSetting);
    pictures.picStart.setVisible(false);
    pictures.picStart.setEnabled(false);
    GLContinue.MouseLeave();
}
