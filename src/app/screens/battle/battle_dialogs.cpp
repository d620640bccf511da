#include "app/screens/battle/battle_screen.h"
#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_types.h"

// The tournament's notice: the match waiting on it goes on once it closes.
void BattleScreen::RegisterDialogs(DialogTypes& types) {
    types.add(message_type::kTournamentNotice,
              {.layout = dialog_layout::kNotice,
               .close = [this](MessageDialog&) { context_.ClickWaitFlag = false; }});
}
