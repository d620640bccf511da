/*
 * Drives the report box. Each new page copies the 400 x 300 screen area behind the box into a
 * memory DC, with the form's controls drawn on it, and gives that copy to the box as its
 * background; an appended report only adds lines. Two DCs take turns, so a screen that has not
 * changed is not handed to the box again. A click closes the box through the screens' dialog
 * closing, unless a command is running.
 */
#include "app/shell/dialog/report_window.h"

#include "app/shell/dialog/message_types.h"

#include "platform/drawing/copy_back_image.h"
#include "platform/drawing/memory_dc.h"
#include "platform/formcontrols/form_controls.h"
#include "platform/services/game_services.h"

#include "host/gdi/blit.h"
#include "host/gdi/color.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The screen behind shows through a dark wash, so that the gold lines read
// over any picture.
constexpr std::int16_t kScreenShownPercent = 25;

bool samePixels(const host::gdi::Bitmap& a, const host::gdi::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.monochrome() != b.monochrome()) return false;
    const std::size_t count = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    // Reads width x height pixels from row 0 on, so each bitmap's rows are compared as one run; a
    // pair that is 0 wide or 0 high counts as equal without reading anything.
    return count == 0 || std::equal(a.row(0), a.row(0) + count, b.row(0));
}

} // namespace

ReportWindow::ReportWindow(FormContext& context) : context_(context) {
    GMSGReport.setName("GMSGReport");
    GMSGReport.SemiTransColorAP(kScreenShownPercent);
    GMSGReport.setParent(&context.form);
    GMSGReport.Move(kLeft, kTop, kWidth, kHeight);
    GMSGReport.setVisible(false);
    GMSGReport.Click.subscribe([this] { GMSGReport_Click(); });
}

void ReportWindow::copyBackground(host::ui::PictureBox& picture, const std::string& pictureName) {
    // Made once, the size of the box and from the picture's DC; later calls reuse it.
    if (!fresh_) fresh_ = CreateMemoryDC(picture.hDC(), kWidth, kHeight);
    // What a smaller screen leaves uncovered is white, as in a new picture.
    const host::gdi::Bitmap& screen = picture.hDC().bitmap();
    // The box spans 200..600 across and 150..450 down, so a screen narrower than 600 or lower than
    // 450 leaves part of the copy that BitBlt does not fill.
    if (screen.width() < kLeft + kWidth || screen.height() < kTop + kHeight)
        fresh_->bitmap().fill({0, 0, kWidth, kHeight}, host::gdi::kWhite);
    host::gdi::BitBlt(*fresh_, 0, 0, kWidth, kHeight, picture.hDC(), kLeft, kTop, host::gdi::SRCCOPY);
    CopyBackImage(pictureName, *fresh_, kLeft, kTop, kWidth, kHeight, FormControls(context_.form).list());
    // The box keeps its washed copy of a screen that has not changed.
    if (background_ && samePixels(fresh_->bitmap(), background_->bitmap())) return;
    // After the swap the new copy is the background and the old one becomes the next scratch copy,
    // so neither DC is freed.
    std::swap(fresh_, background_);
    GMSGReport.BackImageCopy(*background_, 0, 0);
}

void ReportWindow::ShowReport(const std::string& Text, host::ui::PictureBox& picture,
                              const std::string& pictureName, bool NewPage, bool RefreshBackground,
                              bool AddLog) {
    const bool shown = GMSGReport.Visible();
    if (shown && !NewPage) {
        if (RefreshBackground) copyBackground(picture, pictureName);
        GMSGReport.Text(GMSGReport.Text() + "\r\n" + Text);
    } else {
        copyBackground(picture, pictureName);
        GMSGReport.VerticalAlignment(1);
        GMSGReport.ForceNotVisible(true);
        GMSGReport.Text(Text);
        GMSGReport.setVisible(true);
    }
    GMSGReport.ZOrder(0);
    if (AddLog) context_.CTMP.SetDataSingle(scratch_key::kTurnEndLog, Text);
    Services().WaitTime(kReportWait);
}

void ReportWindow::ShowLog(const std::string& Text, host::ui::PictureBox& picture,
                           const std::string& pictureName) {
    copyBackground(picture, pictureName);
    GMSGReport.VerticalAlignment(1);
    GMSGReport.ForceNotVisible(false);
    GMSGReport.Text(Text);
    GMSGReport.ZOrder(0);
    GMSGReport.setVisible(true);
}

void ReportWindow::GMSGReport_Click() {
    if (context_.ProcessingFlag) return;
    // Clearing ClickWaitFlag releases the opening that waits for this click.
    if (context_.CTMP.GetMSGType() == message_type::kOpeningQuestion) context_.ClickWaitFlag = false;
    context_.screens.CloseDialog();
}
