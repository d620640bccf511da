// The screens and dialogs stand where their layout tables say: the tables
// are what the window tests click by, so a control moved past its table
// fails here.
#include "school/school_game.h"

#include "app/screens/battle/battle_layout.h"
#include "app/screens/class/class_layout.h"
#include "app/screens/school/school_layout.h"
#include "app/screens/town/town_layout.h"
#include "app/screens/unit/unit_layout.h"
#include "app/shell/dialog/message_dialog_layout.h"
#include "app/shell/settings/setting_layout.h"
#include "app/shell/startup/title_layout.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

class ScreenLayoutTest : public schooltest::SchoolGame {
  protected:
    // Every element of every row's control (array) has the row's box; each
    // row names at least one control.
    void expectLaidOut(std::span<const screen_layout::ControlPlace> table) {
        for (const screen_layout::ControlPlace& row : table) {
            const std::string name(row.name);
            int elements = 0;
            for (int i = 0; host::ui::Control* found = schooltest::findControl(main->form(), name, i); ++i) {
                ++elements;
                const screen_layout::Box box = row.at(i);
                EXPECT_EQ(found->Left(), box.left) << name << "(" << i << ")";
                EXPECT_EQ(found->Top(), box.top) << name << "(" << i << ")";
                // A row of size 0 leaves the control its own size.
                if (box.width > 0) {
                    EXPECT_EQ(found->Width(), box.width) << name << "(" << i << ")";
                }
                if (box.height > 0) {
                    EXPECT_EQ(found->Height(), box.height) << name << "(" << i << ")";
                }
            }
            EXPECT_GT(elements, 0) << "no control " << name;
        }
    }
};

TEST_F(ScreenLayoutTest, EveryScreenStandsWhereItsTableSays) {
    expectLaidOut(school_layout::kAll);
    expectLaidOut(class_layout::kAll);
    expectLaidOut(unit_layout::kAll);
    expectLaidOut(town_layout::kAll);
    expectLaidOut(battle_layout::kAll);
    expectLaidOut(title_layout::kAll);
    expectLaidOut(message_dialog_layout::kAll);
    expectLaidOut(setting_layout::kAll);
}

} // namespace
