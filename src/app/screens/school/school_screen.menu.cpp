/*
 * Shows the school's main menu and sends its clicks on. ShowSchoolMenu sets the menu key to the
 * academy and shows the system, date and school button arrays, enabling them through status
 * checks. It hides the commands, gauges, grid, action button and return button. GLSchool_Click
 * opens the town or the class screen for two items; for items 1 to 7 it stores the menu key named
 * by the button's caption and calls SelectSchoolMenu. The return button rebuilds this menu without
 * reloading the title image.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"
#include "app/screens/unit/unit_captions.h"
#include "app/shell/dialog/message_types.h"

#include "grids/flag_scope.h"
#include "platform/sound/mng_sound.h"
#include "state/facade/status_facade.h"

namespace {

namespace captions = school_captions;

// The main-menu items that show a list on this screen; "授業" and "街へ行く"
// lead to the timetable and the town.
constexpr int kLessonsItem = 0;
// Items 1 to 7 open lists; their captions must be MenuKey names, or menuKeyNamed finds no key and
// the click does nothing.
constexpr int kFirstListItem = 1;
constexpr int kLastListItem = 7;
constexpr int kArbeitItem = 6;
constexpr int kQuestItem = 7;
constexpr int kTownItem = 8;

} // namespace

void SchoolScreen::ShowSchoolMenu(bool Redraw) {
    auto& picSchool = context_.pictures.picSchool;
    context_.status.SetMenu(captions::kAcademy);
    // Only a redraw reloads the title image and repaints the status panel; GLReturnSchool_Click
    // passes false and keeps the current picture.
    if (Redraw) {
        context_.images.SetImage(picSchool, "タイトル");
        GVSchool.RePaint();
    }
    for (int i = 0; i <= GLSystem.UBound(); ++i) {
        GLSystem(i).setVisible(true);
        GLCommand(i).setVisible(false);
        GLCommand(i).MouseLeave();
    }
    for (int i = 0; i <= GLDate.UBound(); ++i) {
        GLDate(i).setVisible(true);
        GLDate(i).Enable(context_.status.CheckDateCommand(static_cast<std::int16_t>(i)));
    }
    for (int i = 0; i <= GLSchool.UBound(); ++i)
        GLSchool(i).setVisible(true);
    // Item 0 depends on the student count; of the list items, only 6 and 7 are checked with
    // CheckSchoolMenu, so the others stay enabled.
    GLSchool(0).Enable(context_.status.CheckStudentCount());
    for (int i : {kArbeitItem, kQuestItem})
        GLSchool(i).Enable(context_.status.CheckSchoolMenu(static_cast<std::int16_t>(i)));
    for (int i = 0; i <= GParam.UBound(); ++i) {
        GParam(i).setVisible(false);
        GExp(i).setVisible(false);
    }
    GLReturnSchool.setVisible(false);
    GLReturnSchool.MouseLeave();
    GGSchool.setVisible(false);
    GMSGSchool.Text(std::string(captions::kWhatToDo));
    GLSchoolMenu.Text(std::string(captions::kAcademy.name()));
    GLSchoolMenu.Refresh();
    GLContract.setVisible(false);
    GLContract.MouseLeave();
    picSchool.Refresh();
}

void SchoolScreen::GLSchool_Click(int Index) {
    // Tested before the town and lessons branches, so no item reacts while a list item's click is
    // still being handled.
    if (menuClickRunning_) return;
    if (Index == kTownItem) {
        context_.pictures.picSchool.setEnabled(false);
        context_.screens.ShowTownScreen();
        context_.screens.ActivateScreen(context_.pictures.picCity);
        GLSchool(Index).MouseLeave();
        MngSound().SoundPlay("店");
        return;
    }
    if (Index == kLessonsItem) {
        context_.pictures.picSchool.setEnabled(false);
        context_.pictures.picClass.setEnabled(true);
        context_.screens.ShowClassScreen();
        GLSchool(Index).MouseLeave();
        return;
    }
    // Any index outside 1 to 7 that is not a handled item is ignored, for example 9.
    if (Index < kFirstListItem || Index > kLastListItem) return;
    const FlagScope running(menuClickRunning_);
    const std::optional<MenuKey> menu = menuKeyNamed(GLSchool(Index).Text());
    // An unknown caption returns before SetMenu, leaving the stored menu unchanged.
    if (!menu) return;
    context_.status.SetMenu(*menu);
    SelectSchoolMenu();
    GLSchool(Index).MouseLeave();
}

void SchoolScreen::GLReturnSchool_Click() {
    ShowSchoolMenu(false);
}

// The report box takes clicks again, so that one click puts the log away.
void SchoolScreen::GLSystemLog_Click() {
    context_.CTMP.SetMSGType(message_type::kMessageLog);
    context_.pictures.picSchool.setEnabled(false);
    context_.screens.ShowLog(context_.CTMP.GetDataSingle(scratch_key::kTurnEndLog) +
                             "\r\nここをクリックしてください");
    // The processing flag is cleared only after the log has been handed the turn-end text.
    context_.ProcessingFlag = false;
}

// An export takes any student, whatever quest was chosen last.
void SchoolScreen::GLSystemTeamExport_Click() {
    context_.pictures.picSchool.setEnabled(false);
    // Zero physical need and an empty quest name are stored before the unit screen opens in export
    // mode.
    context_.CTMP.SetDataSingle(scratch_key::kNeedPhysical, std::int16_t{0});
    context_.CTMP.SetDataSingle(scratch_key::kQuestName, "");
    context_.screens.ShowUnitScreen(0, std::string(unit_captions::kExportMode));
    GLSystem(kTeamExportButton).MouseLeave();
}
