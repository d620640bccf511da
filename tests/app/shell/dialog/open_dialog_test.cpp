/*
 * Tests OpenDialog and OpenDialogAs against the dialog table, which is keyed by message type. A
 * fixture with a shell and table of its own checks three things: an unknown type throws
 * std::logic_error and leaves the earlier dialog and message type in place; a type cannot be added
 * twice; and the opener's screen stays usable after a failure. A second fixture runs the real
 * game. It opens every type in message_type::kAll over the school screen and closes each one
 * through the main form's CloseDialog before opening the next.
 */
#include "app/shell/shell_game.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "state/menu_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using apptest::ShellOfItsOwn;
using apptest::WatchedGame;

// A message type the test's table is given; none of the game's.
constexpr std::int32_t kOwnType = 90;

class OpenDialogTest : public ShellOfItsOwn {
  protected:
    // Only the message type varies between calls: the picture, its name, the body text "本文" and
    // the button word "OK" are the same each time.
    void open(std::int32_t type) { OpenDialog(context, type, pictures.picSchool, "picSchool", "本文", "OK"); }
};

TEST_F(OpenDialogTest, ATypeWithoutARowOpensNothingAndKeepsTheMessageTypeOfTheDialogBefore) {
    context.dialogs.add(kOwnType, {.layout = dialog_layout::kQuestion});
    open(kOwnType);

    // kOwnType + 1 (91) has no row, so the call must throw before it changes the message type or
    // records a dialog.
    EXPECT_THROW(open(kOwnType + 1), std::logic_error);
    EXPECT_EQ(CTMP.GetMSGType(), kOwnType);
    // The one recorded dialog is the one from the successful open at kOwnType, so the failed call
    // added nothing.
    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs.front().kind, dialog_layout::kQuestion);
}

TEST_F(OpenDialogTest, ATypeRegisteredTwiceIsRefusedAndItsFirstRowStays) {
    context.dialogs.add(kOwnType, {.layout = dialog_layout::kQuestion});

    // The second add for the same type throws, and the check below shows that the kQuestion row
    // from the first add is the one opened.
    EXPECT_THROW(context.dialogs.add(kOwnType, {.layout = dialog_layout::kNotice}), std::logic_error);
    open(kOwnType);
    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs.front().kind, dialog_layout::kQuestion);
}

TEST_F(OpenDialogTest, ATypeWithoutARowLeavesTheOpenersScreenUsable) {
    const std::vector<std::pair<const char*, std::function<void()>>> openers = {
        {"with its row's layout", [this] { open(kOwnType); }},
        {"with a layout named",
         [this] {
             // Naming a layout does not excuse a missing row: kOwnType has no row in this test, so
             // this call throws as well.
             OpenDialogAs(context, kOwnType, dialog_layout::kNotice, pictures.picSchool, "picSchool", "本文",
                          "OK");
         }},
    };
    // The screen is disabled before each call, so the checks after the throw show that the opener
    // made it usable again and never showed picMSG.
    for (const auto& [name, opener] : openers) {
        pictures.picSchool.setEnabled(false);
        EXPECT_THROW(opener(), std::logic_error) << name;
        EXPECT_TRUE(pictures.picSchool.Enabled()) << name;
        EXPECT_FALSE(pictures.picMSG.Visible()) << name;
    }
}

class EveryMessageTypeTest : public WatchedGame {};

// Every message type of the game opens over the school screen with its
// row's layout and goes by its closing step.
TEST_F(EveryMessageTypeTest, OpensWithItsRowsLayoutAndCloses) {
    FormContext& context = inside().context();
    auto& picMSG = context.pictures.picMSG;
    ctrGraphicalLabelLite& ok = button("GLMSGExcute");
    ctrGraphicalLabelLite& cancel = button("GLMSGCancel");
    // What the openers of the item shop, the processing shop and a building
    // leave for their dialogs; the shops' openers buy.
    context.CTMP.SetDataSingle(scratch_key::kItem, std::string("薬草"));
    context.CTMP.SetDataSingle(scratch_key::kRecipe, std::string("回復薬"));
    context.CTMP.SetDataSingle(scratch_key::kBuilding, std::string("図書館"));
    // Every type must have a row in the game's table; the ASSERT ends the test at the first type
    // without one.
    for (const std::int32_t type : message_type::kAll) {
        const std::string name = "message type " + std::to_string(type);
        SCOPED_TRACE(name);
        const DialogType* row = context.dialogs.find(type);
        ASSERT_NE(row, nullptr);
        // The screen is locked again before each open, so every type starts from the same state.
        picSchool().setEnabled(false);
        // The trace name serves as the body text, and mode_word::kBuy is the button word.
        EXPECT_NO_THROW(
            OpenDialog(context, type, picSchool(), "picSchool", name, std::string(mode_word::kBuy)));
        EXPECT_EQ(context.CTMP.GetMSGType(), type);
        EXPECT_TRUE(picMSG.Visible());
        // The OK button shows for every layout except kNotice, while cancel shows for all of them.
        EXPECT_EQ(ok.Visible(), row->layout != dialog_layout::kNotice);
        EXPECT_TRUE(cancel.Visible());
        // Closing hides picMSG, so the next type opens from a closed dialog.
        EXPECT_NO_THROW(main->CloseDialog());
        EXPECT_FALSE(picMSG.Visible());
    }
}

} // namespace
