/*
 * Tests the team file helpers: the refusal checks for names and passwords, the comma-joined body
 * text, the byte image, and the numbered file write. The image is a 20-byte UTF-16LE name area,
 * zero-padded, followed by the UTF-16LE body encrypted with an MD5-derived RC4 key from the
 * password. The write takes the first free number in the folder and returns either the file name
 * or a failure text. The fixture gives each test its own program folder and installs a fresh
 * clsFile in gFile for the fixture's lifetime.
 */
#include "app/shell/team/team_file.h"

#include "app/shell/program_folder.h"

#include "platform/crypto/bas_enc.h"
#include "platform/files/gfile.h"

#include "host/text/utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class TeamFileTest : public testing::Test {
  protected:
    bool exists(const std::string& name) const { return apptest::fs::exists(folder.path / name); }

    apptest::ProgramFolder folder;
    // The write tests go through gFile, so a fresh clsFile is installed while the fixture lives.
    host::runtime::ScopedInstall<clsFile> file{gFile, std::make_unique<clsFile>()};
};

TEST(TeamFile, NamesThatCannotNameAFileInTheFolderAreRefused) {
    struct Case {
        const char* name;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {.name = "plain", .typed = "ミルトナ", .refused = false},
        {.name = "empty (OK stays off without a word)", .typed = "", .refused = false},
        {.name = "dots alone stay in the folder", .typed = "..", .refused = false},
        {.name = "inner spaces", .typed = "青 組", .refused = false},
        {.name = "slash", .typed = "../team", .refused = true},
        {.name = "backslash", .typed = "a\\b", .refused = true},
        {.name = "tab", .typed = "a\tb", .refused = true},
        {.name = "line break", .typed = "a\nb", .refused = true},
        {.name = "delete", .typed = "a\x7f", .refused = true},
        {.name = "spaces only", .typed = "   ", .refused = true},
        {.name = "ideographic spaces only", .typed = "\u3000\u3000", .refused = true},
    };
    // An empty refusal string means the name is accepted; the empty name is not refused here,
    // because the dialog keeps OK off for it on its own.
    for (const Case& c : cases)
        EXPECT_EQ(!team_file::nameRefusal(c.typed).empty(), c.refused) << c.name;
}

TEST(TeamFile, APasswordCP932CannotHoldIsRefusedNamingTheCharacter) {
    EXPECT_EQ(team_file::passwordRefusal("abc123"), "");
    EXPECT_EQ(team_file::passwordRefusal("大会パス"), "");
    // The emoji lies outside CP932, and the refusal text must contain that character.
    const std::string refusal = team_file::passwordRefusal("pass😀");
    EXPECT_NE(refusal.find("😀"), std::string::npos) << refusal;
}

TEST(TeamFile, TheFileHoldsTheNameAreaAndTheBodyEncryptedUnderThePassword) {
    // The four fields are joined by commas and ",Ending" is appended; the empty second field
    // leaves ",," in the text.
    const std::string body = team_file::body("突破陣", "", "10/20/30", "25:4:1:1000/0/1:2:3/1:0:0");
    EXPECT_EQ(body, "突破陣,,10/20/30,25:4:1:1000/0/1:2:3/1:0:0,Ending");

    const Bytes image = team_file::image("青組", body, "大会パス");
    const Bytes bodyBytes = host::text::utf8ToUtf16le(body);
    // RC4 is a stream cipher, so the encrypted part is exactly as long as the UTF-16LE body, after
    // the 20-byte name area.
    ASSERT_EQ(image.size(), 20 + bodyBytes.size());
    const Bytes nameBytes = host::text::utf8ToUtf16le("青組");
    // "青組" is two UTF-16 units, 4 bytes, so the remaining 16 bytes of the name area are zero.
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 4), nameBytes);
    EXPECT_EQ(Bytes(image.begin() + 4, image.begin() + 20), Bytes(16, 0));

    const Bytes cipher(image.begin() + 20, image.end());
    EXPECT_NE(cipher, bodyBytes);
    EXPECT_EQ(basEnc::DecryptBytes(cipher, "大会パス", basEnc::CALG_MD5, basEnc::CALG_RC4), bodyBytes);
    // A password one character shorter yields different bytes, so the key depends on the whole
    // password.
    EXPECT_NE(basEnc::DecryptBytes(cipher, "大会パ", basEnc::CALG_MD5, basEnc::CALG_RC4), bodyBytes);
}

TEST(TeamFile, ATenCharacterNameFillsTheNameArea) {
    // Ten characters at 2 bytes each fill all 20 bytes, with no padding left.
    const Bytes image = team_file::image("一二三四五六七八九十", "x", "p");
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 20), host::text::utf8ToUtf16le("一二三四五六七八九十"));
}

TEST_F(TeamFileTest, TheFirstFreeNumberIsTakenAndTheOthersStay) {
    folder.write("青組1.kpu", "one");
    folder.write("青組3.kpu", "three");
    // With 1 and 3 taken, the write takes 2; the next write passes 3 and takes 4, and existing
    // files are never overwritten.
    EXPECT_EQ(team_file::write("青組", {1, 2, 3}).file, "青組2.kpu");
    EXPECT_EQ(folder.read("青組2.kpu"), "\x01\x02\x03");
    EXPECT_EQ(folder.read("青組1.kpu"), "one");
    EXPECT_EQ(folder.read("青組3.kpu"), "three");
    EXPECT_EQ(team_file::write("青組", {4}).file, "青組4.kpu");
    EXPECT_EQ(folder.read("青組4.kpu"), "\x04");
}

// The last number is taken while free; with every number taken nothing is
// written and no older export is lost.
TEST_F(TeamFileTest, WhenEveryNumberIsTakenNothingIsReplaced) {
    // Numbers 1 up to kLastNumber − 1 are taken, leaving only the last number, t1000, free.
    for (int n = 1; n < team_file::kLastNumber; ++n)
        folder.write("t" + std::to_string(n) + ".kpu", "old");
    const team_file::Written last = team_file::write("t", {7});
    EXPECT_EQ(last.file, "t1000.kpu");
    EXPECT_EQ(last.failure, "");
    EXPECT_EQ(folder.read("t1000.kpu"), "\x07");

    const team_file::Written refused = team_file::write("t", {8});
    EXPECT_EQ(refused.file, "");
    // With all numbers taken, the failure names the whole range and the existing files keep their
    // contents.
    EXPECT_EQ(refused.failure, "t1.kpu から t1000.kpu まですべてあります。別のチーム名にしてください");
    EXPECT_EQ(folder.read("t1000.kpu"), "\x07");
    EXPECT_EQ(folder.read("t999.kpu"), "old");
    EXPECT_FALSE(exists("t1001.kpu"));
}

TEST_F(TeamFileTest, AFailedWriteSaysWhyAndLeavesNoFile) {
    // A directory standing at 青組1.kpu makes that write fail; the write reports why and does not
    // fall back to number 2.
    apptest::fs::create_directories(folder.path / "青組1.kpu" / "inside");
    const std::string failed = team_file::write("青組", {1}).failure;
    EXPECT_NE(failed, "");
    EXPECT_NE(failed.find("ファイルを書き込めません"), std::string::npos) << failed;
    EXPECT_FALSE(exists("青組2.kpu"));
}

} // namespace
