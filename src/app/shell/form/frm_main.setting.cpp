/*
 * Creates the settings screen and the team-export dialog, registers their layout builders under
 * their steps, and forwards the settings views to the settings screen.
 */
#include "app/shell/form/frm_main.h"

void frmMain::createSettingScreens() {
    // The settings screen's callback clears ProcessingFlag and asks the message pump to quit.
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
