/*
 * Tests OpenDialog and OpenDialogAs against a table of its own, keyed by message type. An unknown
 * type throws std::logic_error and leaves the earlier dialog, the message type and the opener's
 * screen as they were. A type added twice is refused, and its first row stays.
 */
#include "shell_game.h"

#include "app/shell/open_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using apptest::ShellOfItsOwn;

// A message type the test's table is given; none of the game's.
constexpr std::int32_t kOwnType = 90;

class OpenDialogTest : public ShellOfItsOwn {
  protected:
    // Only the message type varies; the picture, the text and the button word stay fixed.
    void open(std::int32_t type) { OpenDialog(context, type, pictures.picSchool, "picSchool", "本文", "OK"); }
};

TEST_F(OpenDialogTest, ATypeWithoutARowOpensNothingAndKeepsTheMessageTypeOfTheDialogBefore) {
    context.dialogs.add(kOwnType, {.layout = dialog_layout::kQuestion});
    open(kOwnType);

    // Type 91 has no row, so the open throws without recording a dialog or changing the message
    // type.
    EXPECT_THROW(open(kOwnType + 1), std::logic_error);
    EXPECT_EQ(CTMP.GetMSGType(), kOwnType);
    // The single dialog is the one opened at kOwnType.
    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs.front().kind, dialog_layout::kQuestion);
}

TEST_F(OpenDialogTest, ATypeRegisteredTwiceIsRefusedAndItsFirstRowStays) {
    context.dialogs.add(kOwnType, {.layout = dialog_layout::kQuestion});

    // The duplicate add throws, and the kQuestion row from the first add remains.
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
             // Naming a layout still needs a row, and kOwnType has none in this test.
             OpenDialogAs(context, kOwnType, dialog_layout::kNotice, pictures.picSchool, "picSchool", "本文",
                          "OK");
         }},
    };
    // The screen is locked before each call, so the checks after the throw show that the opener
    // unlocked it again.
    for (const auto& [name, opener] : openers) {
        pictures.picSchool.setEnabled(false);
        EXPECT_THROW(opener(), std::logic_error) << name;
        EXPECT_TRUE(pictures.picSchool.Enabled()) << name;
        EXPECT_FALSE(pictures.picMSG.Visible()) << name;
    }
}

} // namespace
