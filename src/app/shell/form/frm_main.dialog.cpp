#include "app/shell/form/frm_main.h"

#include "app/shell/dialog/message_types.h"

// Each screen registers the rows of the message types it opens; a message
// type left without a row, or a row of no message type, stops the start-up.
void frmMain::registerDialogs() {
    DialogTypes& types = context_->dialogs;
    school_->RegisterDialogs(types, *report_);
    town_->RegisterDialogs(types, *report_);
    class_->RegisterDialogs(types, *report_);
    unit_->RegisterDialogs(types);
    battle_->RegisterDialogs(types);
    setting_->RegisterDialogs(types, *report_, [this] { title_->ShowTitleAgain(); });
    stories_->RegisterDialogs(types);
    types.checkComplete(message_type::kAll);
}

void frmMain::CloseDialog() {
    dialog_->Close();
}

void frmMain::hideReport() {
    report_->GMSGReport.Clear();
    report_->GMSGReport.setVisible(false);
}

void frmMain::Opening() {
    stories_->Opening();
}
