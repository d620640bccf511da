#pragma once

#include "app/shell/dialog/dialog_types.h"
#include "app/shell/form/screen_pictures.h"
#include "app/shell/form/screens.h"
#include "app/shell/scratch/cls_tmp_data.h"

#include "battleview/cls_battle.h"
#include "platform/graphics/cls_images.h"
#include "platform/settings/c_ini_file.h"

#include "host/ui/form.h"

#include <functional>

class clsData;
class ContractFacade;
class DayFacade;
class ItemFacade;
class SaveFacade;
class SchoolListFacade;
class StatusFacade;
class StockFacade;
class StudentFacade;
class TimetableFacade;
class UnitFacade;

// What every screen of the main form shares: the game-state facade by
// concern (each bound to the one clsData; a screen includes the interfaces
// it calls from state/facade/), the form's scratch state and settings model,
// the two busy flags, the picture store, the battle driver, the screen
// pictures, the other screens and the dialog's message types.
struct FormContext {
    // Binds each concern to the one game state.
    FormContext(host::ui::Form& mainForm, std::function<void()> pump, ScreenPictures& screenPictures,
                Screens& otherScreens, clsData& game, clsTMPData& scratch, CIniFile& settings,
                clsImages& pictureStore, clsBattle& battleDriver);

    host::ui::Form& form;
    // Lets the window's pending messages run once.
    std::function<void()> DoEvents;
    ScreenPictures& pictures;
    Screens& screens;
    StatusFacade& status;
    SchoolListFacade& lists;
    TimetableFacade& timetable;
    StudentFacade& students;
    ContractFacade& contracts;
    ItemFacade& items;
    StockFacade& stocks;
    UnitFacade& units;
    SaveFacade& saves;
    DayFacade& days;
    clsTMPData& CTMP;
    CIniFile& cINI;
    clsImages& images;
    clsBattle& battle;
    // True while a period, a day or the opening runs.
    bool ProcessingFlag = false;
    // True while a step waits for the player's click.
    bool ClickWaitFlag = false;
    // The modal dialog's message types, registered by the screens.
    DialogTypes dialogs{};
};
