/*
 * Creates the settings screen and team-export dialog and forwards the settings views and the save,
 * load and return-to-title dialog answers to the settings screen. After a dialog closes,
 * settingDialogClosed picks where the game goes next by message type.
 */
#include "app/shell/frm_main.h"

#include "app/shell/message_types.h"

#include "platform/sound/mng_sound.h"

void frmMain::createSettingScreens() {
    setting_ = std::make_unique<SettingScreen>(*context_, [this] {
        context_->ProcessingFlag = false;
        pump_.RequestQuit();
    });
    builders_.add(ScreenBuilders::Step::Setting, [this] {
        setting_->BuildSettingScreen([this](std::int16_t value) { title_->progress().setGauge(value); });
    });
    output_ = std::make_unique<TeamOutputDialog>(*context_);
    builders_.add(ScreenBuilders::Step::TeamOutput, [this] { output_->BuildTeamOutputDialog(); });
}

void frmMain::ShowSettingView() {
    setting_->ShowSettingView();
}

void frmMain::ShowSaveLoadList(const std::string& Caption, bool returnSchool) {
    setting_->ShowSaveLoadList(Caption, returnSchool);
}

std::string frmMain::SettingDialogOK(std::int32_t MSGType) {
    return setting_->DialogConfirmed(MSGType);
}

void frmMain::SettingDialogCancel() {
    setting_->DialogCancelled();
}

// A load opens the school screen on the loaded game; a return to the title
// leaves the reset game on the title without music.
void frmMain::settingDialogClosed(std::int32_t MSGType) {
    setting_->DialogClosed(MSGType);
    // A save keeps the player where they are, so the turn's messages and the report stay.
    if (MSGType == message_type::kSave) return;
    CTMP.TurnEndMSGClear();
    report_->GMSGReport.Clear();
    // After a load, the loaded game's music plays and the status panel refreshes before the school
    // screen comes to the front with its menu, without repainting.
    if (MSGType == message_type::kLoad) {
        MngSound().SoundPlay(context_->data.GetSoundName());
        RefreshStatusView();
        ActivateScreen(pictures_.picSchool);
        ShowSchoolMenu(false);
        return;
    }
    // Any other type, such as a return to the title, stops the music and shows the title again.
    MngSound().BGMStop();
    title_->ShowTitleAgain();
}
