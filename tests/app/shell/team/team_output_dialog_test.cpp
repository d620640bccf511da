/*
 * Tests the team export dialog on the unit formation screen through the UnitGame fixture: clicking
 * commands, typing into the two txtOutput boxes and pressing Enter or Escape. Each check reads the
 * picOutput box, the lblOutputMSG label, the output button and the .kpu files in the program
 * folder. The constructor opens export mode and places five members before each test, and
 * StoppedWallClock holds the play time still. The input helpers call DoEvents after each input, so
 * the dialog's handlers update the button and label before any assertion reads them.
 */
#include "app/screens/unit/unit_game.h"
#include "support/stopped_wall_clock.h"

#include "platform/crypto/bas_enc.h"

#include "host/text/utf.h"
#include "host/ui/label.h"
#include "host/ui/text_box.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

// The unit formation screen in export mode with five members placed; the
// play time written into the team file stands still.
class TeamOutputDialogTest : private testsupport::StoppedWallClock, public unittest::UnitGame {
  protected:
    TeamOutputDialogTest() {
        openExport();
        placeFive();
    }

    host::ui::PictureBox& picOutput() { return control<host::ui::PictureBox>("picOutput"); }
    host::ui::PictureBox& picUnit() { return control<host::ui::PictureBox>("picUnit"); }
    void type(int box, const std::string& text) {
        control<host::ui::TextBox>("txtOutput", box).setText(text);
        // DoEvents runs the text-change handling, which sets the output button and the message
        // label.
        main->DoEvents();
    }
    bool okEnabled() { return button("GLOutputExcute").Enable(); }
    void press(int code) {
        // Keys go through the input driver as key-char events with codes 13 and 27, the way typing
        // would arrive.
        driver.push(host::ui::InputEvent::keyChar(code));
        main->DoEvents();
    }
    std::string told() { return control<host::ui::Label>("lblOutputMSG").Caption(); }
    // Lists only .kpu names, so other files in the folder do not count as exports.
    std::vector<std::string> kpuFiles() {
        std::vector<std::string> names;
        for (const auto& entry : apptest::fs::directory_iterator(folder.path))
            if (entry.path().extension() == ".kpu") names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(TeamOutputDialogTest, TheConfirmButtonOpensTheDialogWithEmptyBoxesAMaskedPasswordAndOutputOff) {
    click("GLUnitCommand", 1);
    EXPECT_TRUE(picOutput().Visible());
    EXPECT_FALSE(picUnit().Enabled());
    EXPECT_EQ(control<host::ui::TextBox>("txtOutput", 0).Text(), "");
    EXPECT_EQ(control<host::ui::TextBox>("txtOutput", 1).Text(), "");
    EXPECT_EQ(control<host::ui::TextBox>("txtOutput", 0).PasswordChar(), "")
        << "the team name shows as typed";
    EXPECT_EQ(control<host::ui::TextBox>("txtOutput", 1).PasswordChar(), "*") << "the password is masked";
    EXPECT_EQ(button("GLOutputExcute").Text(), "出力");
    EXPECT_FALSE(okEnabled());
    type(0, "青組");
    type(1, "pass");
    writeLook("team_output_dialog.png");

    click("GLOutputCancel");
    EXPECT_FALSE(picOutput().Visible());
    EXPECT_TRUE(picUnit().Enabled());
    // Cancelling keeps the five placed members.
    EXPECT_EQ(slots(), (std::vector<std::string>(kNames.begin(), kNames.begin() + 5)));
    EXPECT_TRUE(kpuFiles().empty());

    click("GLUnitCommand", 1);
    // Reopening the dialog clears the text typed before the cancel.
    EXPECT_EQ(control<host::ui::TextBox>("txtOutput", 0).Text(), "");
    EXPECT_FALSE(okEnabled());
}

TEST_F(TeamOutputDialogTest, NamesAndPasswordsThatCannotBeUsedKeepOutputOffAndSayWhy) {
    click("GLUnitCommand", 1);
    struct Case {
        const char* name;
        const char* teamName;
        const char* password;
        bool enabled;
        const char* why;
    };
    // Names are limited to 10 characters; an empty field keeps output off with no message, while
    // the other refusals put their reason in the label.
    const Case cases[] = {
        {.name = "both given", .teamName = "青組", .password = "pass", .enabled = true, .why = ""},
        {.name = "ten characters",
         .teamName = "一二三四五六七八九十",
         .password = "p",
         .enabled = true,
         .why = ""},
        {.name = "no password", .teamName = "青組", .password = "", .enabled = false, .why = ""},
        {.name = "no name", .teamName = "", .password = "pass", .enabled = false, .why = ""},
        {.name = "eleven characters",
         .teamName = "一二三四五六七八九十一",
         .password = "p",
         .enabled = false,
         .why = "チーム名は10文字までです"},
        {.name = "path",
         .teamName = "../青組",
         .password = "p",
         .enabled = false,
         .why = "チーム名に / や \\ は使えません"},
        {.name = "control character",
         .teamName = "青\t組",
         .password = "p",
         .enabled = false,
         .why = "チーム名に制御文字は使えません"},
        {.name = "blank",
         .teamName = " \u3000 ",
         .password = "p",
         .enabled = false,
         .why = "チーム名が空白だけです"},
        {.name = "password outside CP932",
         .teamName = "青組",
         .password = "p😀",
         .enabled = false,
         .why = "パスワードに使えない文字があります: 😀"},
    };
    // The cases run in order on one open dialog, and each case overwrites both boxes, so the label
    // must follow the current input and not keep an earlier refusal.
    for (const Case& c : cases) {
        type(0, c.teamName);
        type(1, c.password);
        EXPECT_EQ(okEnabled(), c.enabled) << c.name;
        EXPECT_EQ(told(), c.why) << c.name;
    }
    type(0, "../青組");
    writeLook("team_output_refused.png");
}

TEST_F(TeamOutputDialogTest, OutputWritesTheEncryptedTeamSaysWhichFileAndClosesToTheSchool) {
    folder.write("青組1.kpu", "older");
    click("GLUnitCommand", 1);
    type(0, "青組");
    type(1, "大会パス");
    click("GLOutputExcute");
    EXPECT_TRUE(picOutput().Visible());
    // With 青組1.kpu already present, the export takes number 2, leaves the dialog open to report
    // it, and turns Cancel into Close.
    EXPECT_EQ(told(), "青組2.kpu に出力しました");
    EXPECT_FALSE(button("GLOutputExcute").Visible());
    EXPECT_EQ(button("GLOutputCancel").Text(), "閉じる");
    EXPECT_FALSE(control<host::ui::TextBox>("txtOutput", 0).Enabled());
    EXPECT_FALSE(picUnit().Enabled());
    writeLook("team_output_written.png");

    click("GLOutputCancel");
    EXPECT_FALSE(picOutput().Visible());
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_FALSE(picUnit().Enabled());
    // Closing after a successful export returns to the school screen and empties all five slots.
    EXPECT_EQ(slots(), std::vector<std::string>(5, ""));

    EXPECT_EQ(folder.read("青組1.kpu"), "older");
    const std::string file = folder.read("青組2.kpu");
    const Bytes bytes(file.begin(), file.end());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), host::text::utf8ToUtf16le("青組"));
    const Bytes plain = basEnc::DecryptBytes(Bytes(bytes.begin() + 20, bytes.end()), "大会パス",
                                             basEnc::CALG_MD5, basEnc::CALG_RC4);
    const std::string text = host::text::utf16leToUtf8(plain);
    // The decrypted body starts with the first unit line followed by ",,", ends with ",Ending" and
    // contains the system save data.
    EXPECT_EQ(text.rfind(std::string(unittest::kFirstLine) + ",,", 0), 0U) << text;
    EXPECT_EQ(text.substr(text.size() - 7), ",Ending");
    EXPECT_NE(text.find(data().GetUnitSaveDataSystem()), std::string::npos) << text;
}

// Enter does nothing while output is off, and Escape cancels; after an export, Enter or Escape
// closes the dialog to the school screen.
TEST_F(TeamOutputDialogTest, EnterOutputsOnceOutputIsOnAndEscapeCancels) {
    click("GLUnitCommand", 1);
    type(0, "青組");
    press(kEnter);
    EXPECT_TRUE(picOutput().Visible()) << "no password yet: output is off";
    EXPECT_TRUE(kpuFiles().empty());
    press(kEscape);
    EXPECT_FALSE(picOutput().Visible());
    EXPECT_TRUE(picUnit().Enabled());
    EXPECT_TRUE(kpuFiles().empty());

    click("GLUnitCommand", 1);
    type(0, "青組");
    type(1, "pass");
    press(kEnter);
    EXPECT_EQ(kpuFiles(), std::vector<std::string>{"青組1.kpu"});
    EXPECT_EQ(told(), "青組1.kpu に出力しました");
    press(kEnter);
    EXPECT_FALSE(picOutput().Visible());
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_EQ(kpuFiles(), std::vector<std::string>{"青組1.kpu"});

    // Closing went back to the school screen, so export mode and the five members must be set up
    // again.
    openExport();
    placeFive();
    click("GLUnitCommand", 1);
    // A fresh open resets the label, shows the output button again and restores the Cancel
    // caption.
    EXPECT_EQ(told(), "");
    EXPECT_TRUE(button("GLOutputExcute").Visible());
    EXPECT_EQ(button("GLOutputCancel").Text(), "キャンセル");
    type(0, "青組");
    type(1, "pass");
    press(kEnter);
    EXPECT_EQ(told(), "青組2.kpu に出力しました");
    press(kEscape);
    EXPECT_FALSE(picOutput().Visible());
    EXPECT_TRUE(picSchool().Enabled());
}

TEST_F(TeamOutputDialogTest, AFailedWriteKeepsTheDialogOpenAndSaysWhy) {
    // A directory standing at 青組1.kpu makes the write fail while the dialog stays open.
    apptest::fs::create_directories(folder.path / "青組1.kpu" / "inside");
    click("GLUnitCommand", 1);
    type(0, "青組");
    type(1, "pass");
    click("GLOutputExcute");
    EXPECT_TRUE(picOutput().Visible());
    EXPECT_TRUE(picOutput().Enabled());
    EXPECT_NE(told().find("ファイルを書き込めません"), std::string::npos) << told();
    EXPECT_FALSE(picSchool().Enabled());
    EXPECT_EQ(slots(), (std::vector<std::string>(kNames.begin(), kNames.begin() + 5)));

    // Once the blocker is removed, retrying writes number 1, because the failed attempt left no
    // file behind.
    apptest::fs::remove_all(folder.path / "青組1.kpu");
    click("GLOutputExcute");
    EXPECT_EQ(told(), "青組1.kpu に出力しました");
    EXPECT_EQ(kpuFiles(), std::vector<std::string>{"青組1.kpu"});
}

} // namespace
