#include "app/shell/settings/setting_screen.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_dialog.h"
#include "app/shell/dialog/message_types.h"

#include "platform/sound/mng_sound.h"
#include "state/facade/status_facade.h"

// The save, load and return-to-title questions. OK carries the answer out
// with the buttons off; one the facade refused leaves the dialog saying so,
// with "戻る". The closing gives back the list after a save, the school
// screen with the loaded game after a load, and the reset game on the title
// without music after a return.
void SettingScreen::RegisterDialogs(DialogTypes& types, ReportWindow& report,
                                    std::function<void()> showTitleAgain) {
    const auto confirmed = [this](MessageDialog& dialog) {
        dialog.GLMSGExcute.Enable(false);
        dialog.GLMSGCancel.Enable(false);
        context_.DoEvents();
        const std::string failed = DialogConfirmed(context_.CTMP.GetMSGType());
        dialog.GLMSGCancel.Enable(true);
        if (failed.empty()) return DialogNext::Close;
        dialog.tellFailure(failed);
        return DialogNext::AsLeft;
    };
    const auto cancelled = [this](MessageDialog& dialog) {
        DialogCancelled();
        dialog.hide();
        dialog.GLMSGCancel.Enable(true);
        return DialogNext::AsLeft;
    };
    const auto closed = [this, &report, showTitleAgain = std::move(showTitleAgain)](MessageDialog&) {
        const std::int32_t type = context_.CTMP.GetMSGType();
        DialogClosed(type);
        if (type == message_type::kSave) return;
        context_.CTMP.TurnEndMSGClear();
        report.GMSGReport.Clear();
        if (type == message_type::kLoad) {
            MngSound().SoundPlay(context_.status.GetSoundName());
            context_.screens.RefreshStatusView();
            context_.screens.ActivateScreen(context_.pictures.picSchool);
            context_.screens.ShowSchoolMenu(false);
            return;
        }
        MngSound().BGMStop();
        showTitleAgain();
    };
    for (const std::int32_t type : {message_type::kSave, message_type::kLoad, message_type::kReturnToTitle})
        types.add(
            type,
            {.layout = dialog_layout::kQuestion, .ok = confirmed, .cancel = cancelled, .close = closed});
}
