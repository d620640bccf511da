#include "app/shell/form/form_context.h"

#include "state/cls_data.h"

#include <utility>

FormContext::FormContext(host::ui::Form& mainForm, std::function<void()> pump, ScreenPictures& screenPictures,
                         Screens& otherScreens, clsData& game, clsTMPData& scratch, CIniFile& settings,
                         clsImages& pictureStore, clsBattle& battleDriver)
    : form(mainForm), DoEvents(std::move(pump)), pictures(screenPictures), screens(otherScreens),
      status(game), lists(game), timetable(game), students(game), contracts(game), items(game), stocks(game),
      units(game), saves(game), days(game), CTMP(scratch), cINI(settings), images(pictureStore),
      battle(battleDriver) {}
