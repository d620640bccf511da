/*
 * Drives saving and loading end to end. Games are built through the managers' own commands or day
 * by day, saved to numbered slots, and reloaded into fresh facades. They are then compared part by
 * part and byte by byte. RefusedLoads keeps two facades side by side: one holds a month's play
 * saved to slot 1, and one runs a new game. Damaged, cut, mutated or catalogue-breaking saves are
 * written to slot 2 and loaded into the running game. Each refusal is judged by counting messages,
 * reading what the error log gained, comparing the running game's parts, and reading what
 * HeardEvents caught.
 */
#include "state/cls_data.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/utf.h"
#include "platform/crypto/bas_enc.h"
#include "platform/masterdata/game_data_sections.h"
#include "state/day/day_support.h"
#include "state/save/row_cells.h"
#include "state/save/save_file.h"
#include "state/save/save_slots.h"
#include "state/save/saved_game.h"
#include "students/newcomers/cls_create_student_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace {

using savetest::partsOf;
using savetest::SavedGames;
using statetest::LoadedFacade;

// What the main form hears of the facade.
struct HeardEvents {
    // Each subscriber appends one label to heard, so a test can tell which events fired and in
    // which order. SchoolScaleUp also records the image name and the money read at the moment the
    // event fires.
    explicit HeardEvents(clsData& data) {
        data.DateChenge.subscribe([this](clsDateDetails&) { heard.push_back("DateChenge"); });
        data.Report.subscribe([this](std::string&) { heard.push_back("Report"); });
        data.NewYear.subscribe([this] { heard.push_back("NewYear"); });
        data.SchoolScaleUp.subscribe([this, &data](std::string& image) {
            heard.push_back("SchoolScaleUp " + image + " " + std::to_string(data.GetMoney()));
        });
        data.StatusRefresh.subscribe([this] { heard.push_back("StatusRefresh"); });
        data.Ending.subscribe([this] { heard.push_back("Ending"); });
        data.Ending2.subscribe([this] { heard.push_back("Ending2"); });
    }
    std::vector<std::string> heard;
};

// Returns the first generated name for which DoubleName answers true, trying up to 1000 names. If
// none of the 1000 gets that answer, the test ends with an exception instead of looping forever.
std::string freeStudentName(clsData& data) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name = managers(data).system().GetName();
        if (managers(data).students().DoubleName(name)) return name;
    }
    throw std::runtime_error("no free student name");
}

// The start of a game with its first offers, through the managers' own
// commands: a scout under contract and three of its students admitted, a
// job, items, shares, a monster beaten, money and points.
void startAGame(clsData& data) {
    // The scout must be under contract first, because each newcomer below takes GetScout as its
    // scout.
    managers(data).scouts().ScoutDecide(managers(data).scouts().GetScoutData().item(1).Data(1));
    for (int i = 0; i < 3; ++i) {
        clsCreateStudentData newcomer;
        newcomer.Scout(managers(data).scouts().GetScout());
        const std::string name = freeStudentName(data);
        newcomer.StudentName(name);
        // CreateStudent builds the student from the filled newcomer, and SetNewStudent then admits
        // it by the same name. The name must therefore be set on the newcomer before either call.
        managers(data).students().CreateStudent(newcomer);
        managers(data).students().SetNewStudent(name);
    }
    // The job taken is the first one offered for the current month, so it depends on the month the
    // game starts in.
    managers(data).arbeits().SetContractArbeit(
        managers(data).arbeits().GetArbeitData(managers(data).system().GetMonth()).item(1).Data(1));
    managers(data).items().ItemAdd(managers(data).items().GetBattleItemName().item(1), 3);
    // Buys four shares of the first listed company, with the price given as the text 10.
    managers(data).companies().CompanyData(managers(data).companies().GetCompanyStockData().keyAt(1), 4,
                                           "10");
    managers(data).lines().MonsterWin(managers(data).lines().GetMonsterName().item(1));
    // The odd amounts are easy to find in the slot row checked later, where the 789 points appear
    // as a cell of their own.
    managers(data).system().AddMoney(123456);
    managers(data).system().AddKingdomPoint(789);
}

// A game started, then a month (28 days) of calendar and business cycle
// moved on by the managers themselves.
void playAMonth(clsData& data) {
    // TestPlay comes first so the month is played in a started game. Only DateCount and BoomNext
    // move time on, without the day engine that DateForword runs in the last test.
    data.TestPlay();
    startAGame(data);
    for (int day = 0; day < 28; ++day) {
        managers(data).system().DateCount();
        managers(data).trade().BoomNext();
    }
}

} // namespace

// Checks the full round trip: save to slot 1, read the slot row, load into a fresh facade, save
// that to slot 2, and expect the same bytes.
TEST_F(SavedGames, AMonthOfManagerCommandsReloadsAndSavesToTheSameBytes) {
    LoadedFacade played;
    playAMonth(played.data);
    // 3 h 7 min 12 s of play on the test clock shows in the last cell as 3時間07分: hours and
    // zero-padded minutes, with the seconds dropped.
    clock->advance(std::chrono::hours(3) + std::chrono::minutes(7) + std::chrono::seconds(12));
    ASSERT_TRUE(played.data.SaveSaveData(1));
    EXPECT_TRUE(played.data.CheckSaveData());
    const std::vector<std::string> row{
        "0",
        "1",
        host::runtime::FormatDateTime(host::sys::localNow(), "yyyy/mm/dd hh:mm:ss"),
        "25年05月01日",
        std::to_string(played.data.GetMoney()),
        "789",
        "3時間07分"};
    // The slot list and the single-slot detail must give the same seven cells for the slot just
    // written.
    EXPECT_EQ(cellsOf(played.data.GetSaveData().item(1)), row);
    EXPECT_EQ(cellsOf(played.data.GetSaveDataDetail(1)), row);

    LoadedFacade reloaded;
    // Subscribed before the load, so every event the load raises is caught.
    HeardEvents events(reloaded.data);
    // On a failed load, the last message shown to the player explains why.
    ASSERT_TRUE(reloaded.data.LoadSaveData(1)) << reloaded.services->messages().back().text;
    EXPECT_EQ(partsOf(reloaded.data), partsOf(played.data));
    // Loading raises only SchoolScaleUp. The money it reports equals the saved money, so money is
    // already restored when that event fires.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"SchoolScaleUp " +
                                                      managers(played.data).system().GetClassImageName() +
                                                      " " + std::to_string(played.data.GetMoney())}));
    // Saving the reloaded game at the same clock time must give identical bytes, so the load
    // neither lost nor reordered anything.
    ASSERT_TRUE(reloaded.data.SaveSaveData(2));
    EXPECT_EQ(bytesOf(slotFile(2)), bytesOf(slotFile(1)));
    // The whole round trip shows the player no message at all.
    EXPECT_TRUE(reloaded.services->messages().empty());
}

// The save of a month's play and a running new game that must stay as it is.
class RefusedLoads : public SavedGames {
  protected:
    // Slot 1 holds the month's play. goodImage, goodParts and header let each test build its own
    // slot 2 from it, and runningParts is the snapshot every refusal is compared with.
    void SetUp() override {
        playAMonth(played.data);
        ASSERT_TRUE(played.data.SaveSaveData(1));
        goodImage = bytesOf(slotFile(1));
        goodParts = partsOf(played.data);
        // Reusing the good header with writeSaveSlot and makeSaveImage means only the body differs
        // from the good save.
        header = managers(played.data).system().GetSaveDataHeader();
        running.data.TestPlay();
        runningParts = partsOf(running.data);
    }

    // Loads slot 2; true when the load was refused, the player told, the
    // refusal added to the error log as told, and the running game is as it was.
    ::testing::AssertionResult refusedWithTheGameUnchanged() {
        // The message count and the log are read before the load, so only what this load added is
        // judged.
        const std::size_t messages = running.services->messages().size();
        const std::string logged = errorLog();
        if (running.data.LoadSaveData(2)) return ::testing::AssertionFailure() << "loaded";
        if (running.services->messages().size() != messages + 1)
            return ::testing::AssertionFailure() << "the player was not told";
        // Everything after the old log length is what the load appended, and the player's message
        // must appear there followed by CRLF.
        const std::string added = errorLog().substr(logged.size());
        if (added.find(lastMessage() + "\r\n") == std::string::npos)
            return ::testing::AssertionFailure() << "the error log gained " << added;
        if (partsOf(running.data) != runningParts)
            return ::testing::AssertionFailure() << "the running game changed";
        if (!events.heard.empty())
            return ::testing::AssertionFailure() << "the main form heard " << events.heard[0];
        return ::testing::AssertionSuccess();
    }
    const std::string& lastMessage() { return running.services->messages().back().text; }
    // Read in binary so the CRLF line ends stay as written.
    std::string errorLog() const {
        std::ifstream in(folder / "error.log", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    LoadedFacade played;
    std::vector<std::uint8_t> goodImage;
    SaveParts goodParts;
    std::string header;
    LoadedFacade running;
    SaveParts runningParts;
    // Declared after running, so running.data already exists when HeardEvents subscribes to it;
    // members are built in declaration order.
    HeardEvents events{running.data};
};

TEST_F(RefusedLoads, ADamagedPartLeavesTheRunningGameAsItWas) {
    // One part at a time is replaced by "?" while the others stay good, so each refusal can be
    // tied to a single part.
    for (SavePart damaged : kSavePartOrder) {
        SaveParts parts = goodParts;
        partOf(parts, damaged) = "?";
        // An empty string from writeSaveSlot means the slot was written.
        ASSERT_EQ(writeSaveSlot(2, header, parts), "");
        EXPECT_TRUE(refusedWithTheGameUnchanged()) << savePartLabel(damaged);
        // The message names the damaged part by its label inside 「」.
        EXPECT_NE(lastMessage().find("「" + std::string(savePartLabel(damaged)) + "」"), std::string::npos)
            << lastMessage();
    }
}

TEST_F(RefusedLoads, MissingEmptyAndCutFilesAreRefused) {
    // Nothing has been written to slot 2 yet, so the first load meets a missing file.
    EXPECT_TRUE(refusedWithTheGameUnchanged()) << "no file";
    std::filesystem::create_directories(folder / "Save");
    for (std::size_t length :
         {std::size_t{0}, std::size_t{150}, goodImage.size() - 2, goodImage.size() / 2}) {
        put(slotFile(2), {goodImage.begin(), goodImage.begin() + static_cast<std::ptrdiff_t>(length)});
        EXPECT_TRUE(refusedWithTheGameUnchanged()) << length << " bytes";
    }
}

// Many mutated saves: none crashes the loader, and each is either refused
// with the running game as it was or loaded whole.
TEST_F(RefusedLoads, FuzzedSavesAreRefusedOrLoadedWhole) {
    // The new game is saved to slot 3 so the state left by each accepted mutation can be undone by
    // loading it back.
    ASSERT_TRUE(running.data.SaveSaveData(3));
    // A fixed seed makes the 100 rounds the same on every run.
    std::mt19937 random(20261211);
    // below(n) draws an index from 0 to n-1.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // Mutated parts are packed again with the good header, so the image decodes and the loader
    // must judge the contents themselves.
    auto reencrypted = [&](const SaveParts& parts) { return makeSaveImage(header, joinSaveBody(parts)); };

    const std::vector<std::function<std::vector<std::uint8_t>()>> mutations = {
        // Cut anywhere.
        [&] {
            // Keeps from 0 to size-1 bytes, so the image is always shorter than the good one.
            return std::vector<std::uint8_t>(goodImage.begin(), goodImage.begin() + below(goodImage.size()));
        },
        // Bits flipped in the body.
        [&] {
            auto bytes = goodImage;
            // Flips 1 to 8 bits, each in a byte at index 150 or beyond.
            for (std::size_t flips = 1 + below(8); flips > 0; --flips)
                bytes[150 + below(bytes.size() - 150)] ^= static_cast<std::uint8_t>(1u << below(8));
            return bytes;
        },
        // Two parts swapped.
        [&] {
            SaveParts parts = goodParts;
            // The two indexes can be equal, and then the parts are left as they were.
            std::swap(parts[below(parts.size())], parts[below(parts.size())]);
            return reencrypted(parts);
        },
        // A number made huge, or negative.
        [&] {
            SaveParts parts = goodParts;
            std::string& part = parts[below(parts.size())];
            // Finds the first digit at or after a random start; a part with no digit from there on
            // stays unchanged.
            const std::size_t at = part.find_first_of("0123456789", below(part.size() + 1));
            if (at != std::string::npos)
                part.replace(at, part.find_first_not_of("0123456789", at) - at,
                             below(2) ? "99999999999999999999" : "-2147483649");
            return reencrypted(parts);
        },
        // A separator of the managers' own texts added or lost.
        [&] {
            SaveParts parts = goodParts;
            std::string& part = parts[below(parts.size())];
            const char* separators[] = {"/", ":", ";", "@", "\\", "\r\n"};
            // Half the time one character is removed; an empty part always gets a separator
            // inserted instead.
            if (below(2) && !part.empty())
                part.erase(below(part.size()), 1);
            else
                part.insert(below(part.size() + 1), separators[below(std::size(separators))]);
            return reencrypted(parts);
        },
    };

    int refused = 0;
    int loaded = 0;
    for (int round = 0; round < 100; ++round) {
        // Each round writes one randomly chosen mutation to slot 2.
        put(slotFile(2), mutations[below(mutations.size())]());
        const std::size_t messages = running.services->messages().size();
        if (!running.data.LoadSaveData(2)) {
            ++refused;
            ASSERT_EQ(running.services->messages().size(), messages + 1) << "round " << round;
            ASSERT_EQ(partsOf(running.data), runningParts) << "round " << round;
            ASSERT_TRUE(events.heard.empty()) << "round " << round;
            continue;
        }
        // A mutation the managers accept is a game of its own: it loaded
        // whole, so it saves back to what it loaded, and its next days pass.
        ++loaded;
        // An accepted load must round-trip: saving it to slot 4 and loading that back gives the
        // same parts.
        const SaveParts accepted = partsOf(running.data);
        ASSERT_TRUE(running.data.SaveSaveData(4));
        ASSERT_TRUE(running.data.LoadSaveData(4));
        ASSERT_EQ(partsOf(running.data), accepted) << "round " << round;
        // A separate game running the day engine loads the same save and must get through 8 days
        // without an exception.
        daytest::DayGame player;
        ASSERT_TRUE(player.data().LoadSaveData(4)) << "round " << round;
        for (int day = 1; day <= 8; ++day)
            ASSERT_NO_THROW(player.data().DateForword(1)) << "round " << round << ", day " << day;
        // Reloading slot 3 restores the new game, and clearing heard drops the events these loads
        // raised. The next round therefore starts from runningParts with nothing heard.
        ASSERT_TRUE(running.data.LoadSaveData(3));
        ASSERT_EQ(partsOf(running.data), runningParts);
        events.heard.clear();
    }
    // More than 60 of the 100 rounds must be refused; both counts go into the test report.
    EXPECT_GT(refused, 60);
    RecordProperty("refused", refused);
    RecordProperty("loaded", loaded);
}

// A name the catalogue lacks would load and then stop every day that needs
// it: the load is refused whole, naming the part and the name.
TEST_F(RefusedLoads, ANameTheCatalogueLacksIsRefusedNamingIt) {
    using host::runtime::Join;
    using host::runtime::Split;
    // The student part splits on "/" into sections, section 0 splits on CRLF into student records,
    // and each record splits on "@" into fields. member is the first field of the first record.
    const auto sections = Split(partOf(goodParts, SavePart::Student), "/");
    const auto students = Split(sections[0], "\r\n");
    const std::string member = Split(students[0], "@")[0];
    // Returns the whole student part with one section replaced.
    const auto withSection = [&](std::size_t index, const std::string& text) {
        auto all = sections;
        all[index] = text;
        return Join(all, "/");
    };
    // Replaces one ";"-separated field of a timetable slot.
    const auto withField = [](const std::string& slot, std::size_t field, const std::string& value) {
        auto fields = Split(slot, ";");
        fields[field] = value;
        return Join(fields, ";");
    };
    // The school timetable with its first slot's field changed.
    const auto schoolSlot = [&](std::size_t field, const std::string& value) {
        auto lines = Split(sections[3], "\r\n");
        lines[0] = withField(lines[0], field, value);
        return withSection(3, Join(lines, "\r\n"));
    };
    // The first student's own timetable with its first slot's field changed.
    const auto studentSlot = [&](std::size_t field, const std::string& value) {
        auto records = students;
        auto fields = Split(records[0], "@");
        // Field 17 of a student record holds that student's timetable slots, separated by
        // backslashes.
        auto slots = Split(fields[17], "\\");
        slots[0] = withField(slots[0], field, value);
        fields[17] = Join(slots, "\\");
        records[0] = Join(fields, "@");
        return withSection(0, Join(records, "\r\n"));
    };
    const auto savedTeam = [&](const std::string& team) {
        auto lines = Split(sections[2], "\r\n");
        lines[0] = team;
        return withSection(2, Join(lines, "\r\n"));
    };
    struct Case {
        const char* name;
        std::string student;
        const char* named;
    };
    // Each case puts one unknown name into one place and gives the 「」-bracketed text the message
    // must contain.
    const Case cases[] = {
        {.name = "a school lesson", .student = schoolSlot(2, "走るこみ"), .named = "授業「走るこみ」"},
        {.name = "a school class item",
         .student = schoolSlot(4, "幻の木刀"),
         .named = "アイテム「幻の木刀」"},
        {.name = "a student's lesson", .student = studentSlot(2, "走るこみ"), .named = "授業「走るこみ」"},
        {.name = "a saved team's formation",
         .student = savedTeam(member + ":::::幻の陣形::"),
         .named = "陣形「幻の陣形」"},
        {.name = "a saved team's item",
         .student = savedTeam(member + ":::::突破陣::幻の薬"),
         .named = "アイテム「幻の薬」"},
        {.name = "a quest team's quest",
         .student = withSection(4, member + ":::::突破陣:幻のクエスト:"),
         .named = "クエスト「幻のクエスト」"},
        {.name = "a quest team's formation",
         .student = withSection(4, member + ":::::幻の陣形:迷い猫探し:"),
         .named = "陣形「幻の陣形」"},
    };
    // Every case starts from the good parts, so only one name is unknown at a time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveParts parts = goodParts;
        partOf(parts, SavePart::Student) = c.student;
        ASSERT_EQ(writeSaveSlot(2, header, parts), "");
        EXPECT_TRUE(refusedWithTheGameUnchanged());
        // Whatever section holds the name, the message names the student part.
        EXPECT_NE(lastMessage().find("「生徒」"), std::string::npos) << lastMessage();
        EXPECT_NE(lastMessage().find(c.named), std::string::npos) << lastMessage();
    }
    // The same texts with known names load.
    SaveParts parts = goodParts;
    // The quest-team text with the known formation and quest used by the cases above must load.
    partOf(parts, SavePart::Student) = withSection(4, member + ":::::突破陣:迷い猫探し:");
    ASSERT_EQ(writeSaveSlot(2, header, parts), "");
    EXPECT_TRUE(running.data.LoadSaveData(2)) << lastMessage();
}

// A load is judged in a staged game that keeps its catalogues from one load
// to the next: after the month's play has loaded, each save is still accepted
// or refused as by a game that never loaded, with the same message.
TEST_F(RefusedLoads, EachLoadIsJudgedAsByAGameThatNeverLoaded) {
    // The saves judged are the new game, each part damaged in turn, and a quest team naming an
    // unknown quest.
    std::vector<std::pair<std::string, SaveParts>> saves = {{"a new game", runningParts}};
    for (SavePart damaged : kSavePartOrder) {
        SaveParts parts = goodParts;
        partOf(parts, damaged) = "?";
        saves.emplace_back("a damaged " + std::string(savePartLabel(damaged)), parts);
    }
    SaveParts unknownQuest = goodParts;
    auto sections = host::runtime::Split(partOf(goodParts, SavePart::Student), "/");
    // member is the first field of the first student record, found as in the test above.
    const std::string member = host::runtime::Split(host::runtime::Split(sections[0], "\r\n")[0], "@")[0];
    sections[4] = member + ":::::突破陣:幻のクエスト:";
    partOf(unknownQuest, SavePart::Student) = host::runtime::Join(sections, "/");
    saves.emplace_back("an unknown quest", unknownQuest);

    for (const auto& [name, parts] : saves) {
        SCOPED_TRACE(name);
        ASSERT_EQ(writeSaveSlot(2, header, parts), "");
        std::string neverLoaded;
        {
            LoadedFacade fresh;
            if (!fresh.data.LoadSaveData(2)) neverLoaded = fresh.services->messages().back().text;
        }
        // Loading the month's play first means the running game's catalogues have been through a
        // load before each verdict.
        ASSERT_TRUE(running.data.LoadSaveData(1)) << lastMessage();
        const std::size_t messages = running.services->messages().size();
        const bool loaded = running.data.LoadSaveData(2);
        // The running game must load exactly when the fresh one did.
        EXPECT_EQ(loaded, neverLoaded.empty()) << neverLoaded;
        if (!loaded) {
            EXPECT_EQ(lastMessage(), neverLoaded);
        }
        // A refusal adds one message and a load adds none.
        EXPECT_EQ(running.services->messages().size(), messages + (loaded ? 0 : 1));
    }
}

// A reference the day engine could not follow would load and then stop
// every day that follows it: the load is refused whole, naming the part and
// the reason.
TEST_F(RefusedLoads, AReferenceTheDayEngineCannotFollowIsRefusedNamingIt) {
    using host::runtime::Join;
    using host::runtime::Split;
    const auto sections = Split(partOf(goodParts, SavePart::Student), "/");
    const std::string member = Split(Split(sections[0], "\r\n")[0], "@")[0];
    const auto withSection = [&](std::size_t index, const std::string& text) {
        auto all = sections;
        all[index] = text;
        return Join(all, "/");
    };
    // Puts a chosen first entry ahead of member, keeping the formation and quest that load
    // elsewhere.
    const auto questTeam = [&](const std::string& first) {
        return withSection(4, first + ":" + member + "::::突破陣:迷い猫探し:");
    };
    // The first Monday period, whole-class, of the school's timetable.
    const auto schoolPeriod = [&](const std::string& slot) {
        auto lines = Split(sections[3], "\r\n");
        lines[0] = slot;
        return withSection(3, Join(lines, "\r\n"));
    };
    // The first student's own first Monday period with another lesson and teacher.
    const auto studentPeriod = [&](const std::string& lesson, const std::string& teacher) {
        auto records = Split(sections[0], "\r\n");
        auto fields = Split(records[0], "@");
        auto slots = Split(fields[17], "\\");
        auto slot = Split(slots[0], ";");
        slot[2] = lesson;
        slot[3] = teacher;
        slots[0] = Join(slot, ";");
        fields[17] = Join(slots, "\\");
        records[0] = Join(fields, "@");
        return withSection(0, Join(records, "\r\n"));
    };
    // Replaces one "/"-separated field of the system part; the cases below use field 9 for a
    // library item.
    const auto system = [&](std::size_t field, const std::string& value) {
        auto fields = Split(partOf(goodParts, SavePart::System), "/");
        fields[field] = value;
        return Join(fields, "/");
    };
    struct Case {
        const char* name;
        SavePart part;
        std::string text;
        std::string reason;
    };
    // For the NUL case only the end of the reason is expected, because the name shown in the
    // message carries the NUL bytes.
    const Case cases[] = {
        {.name = "a quest team's member not on the roster",
         .part = SavePart::Student,
         .text = questTeam("メミ"),
         .reason = "依頼「迷い猫探し」のメンバー「メミ」は生徒にいません"},
        {.name = "a quest team's member followed by NULs",
         .part = SavePart::Student,
         .text = questTeam(member + std::string(2, '\0')),
         .reason = "」は生徒にいません"},
        {.name = "a whole-class period with a teacher but no lesson",
         .part = SavePart::Student,
         .text = schoolPeriod("1;1;;シオドア;;1;"),
         .reason = "時間割の月曜日1時間目に授業と教師の片方しかありません"},
        {.name = "a whole-class period with a lesson but no teacher",
         .part = SavePart::Student,
         .text = schoolPeriod("1;1;走りこみ;;;1;"),
         .reason = "時間割の月曜日1時間目に授業と教師の片方しかありません"},
        {.name = "a student's taught period with a teacher but no lesson",
         .part = SavePart::Student,
         .text = studentPeriod("", "シオドア"),
         .reason = member + "の時間割の月曜日1時間目に授業のない教師がいます"},
        {.name = "an item in the library the catalogue lacks",
         .part = SavePart::System,
         .text = system(9, "幻の事典"),
         .reason = "アイテム「幻の事典」はありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveParts parts = goodParts;
        partOf(parts, c.part) = c.text;
        ASSERT_EQ(writeSaveSlot(2, header, parts), "");
        EXPECT_TRUE(refusedWithTheGameUnchanged());
        // The message names the part by its label and gives the reason for the refusal.
        EXPECT_NE(lastMessage().find("「" + std::string(savePartLabel(c.part)) + "」"), std::string::npos)
            << lastMessage();
        EXPECT_NE(lastMessage().find(c.reason), std::string::npos) << lastMessage();
    }
    // The same places with what the game writes load.
    struct Loading {
        const char* name;
        SavePart part;
        std::string text;
    };
    // The same places filled as the game writes them must load. The slots ending in 2 and 3 have a
    // lesson and no teacher yet load, unlike the refused slot ending in 1.
    const Loading loading[] = {
        {.name = "a quest team on the roster", .part = SavePart::Student, .text = questTeam(member)},
        {.name = "an unset whole-class period", .part = SavePart::Student, .text = schoolPeriod("1;1;;;;1;")},
        {.name = "an individual period",
         .part = SavePart::Student,
         .text = schoolPeriod("1;1;個別授業;;;2;")},
        {.name = "a period of no lesson",
         .part = SavePart::Student,
         .text = schoolPeriod("1;1;個別授業;;;3;")},
        {.name = "a student's period with a lesson but no teacher",
         .part = SavePart::Student,
         .text = studentPeriod("走りこみ", "")},
        {.name = "an item in the library", .part = SavePart::System, .text = system(9, "百科事典")},
    };
    for (const Loading& c : loading) {
        SCOPED_TRACE(c.name);
        SaveParts parts = goodParts;
        partOf(parts, c.part) = c.text;
        ASSERT_EQ(writeSaveSlot(2, header, parts), "");
        EXPECT_TRUE(running.data.LoadSaveData(2)) << lastMessage();
    }
}

// A save that cannot be written is reported once, saying why.
TEST_F(SavedGames, AFailedSaveIsReportedOnceSayingWhy) {
    LoadedFacade game;
    game.data.TestPlay();
    // A folder in place of slot 1's file means the save cannot be written there.
    std::filesystem::create_directories(slotFile(1) / "inside");
    EXPECT_FALSE(game.data.SaveSaveData(1));
    // Exactly one message is shown for the failed save.
    ASSERT_EQ(game.services->messages().size(), 1u);
    EXPECT_NE(game.services->messages()[0].text.find("同じ名前のフォルダがあります"), std::string::npos)
        << game.services->messages()[0].text;
}

// The master data on disk changed since start-up: a load is staged over the
// master data the game runs with, so an item only the changed file knows is
// refused and the running game stays as it was.
TEST_F(RefusedLoads, AnItemOnlyTheMasterDataChangedOnDiskKnowsIsRefused) {
    // The packed master data is UTF-16LE text made of ";"-separated sections. One item line is
    // appended to the Items section, and the whole is encrypted again with the same password and
    // algorithms and written as Data.kpz.
    auto sections = host::runtime::Split(host::text::utf16leToUtf8(statetest::packedMasterData()), ";");
    sections[GameDataSection::Items] += "\r\n試験のきのこ,1,0,0,0,1,40,試験用のきのこ。";
    const auto changed =
        basEnc::EncryptBytes(host::text::utf8ToUtf16le(host::runtime::Join(sections, ";")),
                             basEnc::MakePassword(basEnc::kPasswordSeed), basEnc::CALG_MD5, basEnc::CALG_RC4);
    std::filesystem::remove(folder / "Data");
    std::filesystem::create_directory(folder / "Data");
    put(folder / "Data" / "Data.kpz", changed);

    SaveParts parts = goodParts;
    // The item part holds only the new item, which the running game's master data, read at
    // start-up, lacks.
    partOf(parts, SavePart::Item) = "試験のきのこ;1:0/1";
    ASSERT_EQ(writeSaveSlot(2, header, parts), "");
    EXPECT_TRUE(refusedWithTheGameUnchanged());
    EXPECT_NE(lastMessage().find("「アイテム」"), std::string::npos) << lastMessage();
}

// A load reads only the save: the master data stays as start-up read it.
TEST_F(RefusedLoads, ASaveLoadsWithTheMasterDataFileGone) {
    // With the Data folder removed, slot 1 still loads and gives the parts it was saved from.
    std::filesystem::remove(folder / "Data");
    ASSERT_TRUE(running.data.LoadSaveData(1)) << lastMessage();
    EXPECT_EQ(partsOf(running.data), goodParts);
}

// The same round trip as the first test, but the month is played through DateForword, the day
// engine.
TEST_F(SavedGames, AMonthOfDaysReloadsAndSavesToTheSameBytes) {
    daytest::DayGame played;
    startAGame(played.data());
    for (int day = 0; day < 28; ++day)
        played.data().DateForword(1);
    ASSERT_EQ(managers(played.data()).system().GetMonth(), 5);
    ASSERT_TRUE(played.data().SaveSaveData(1));

    daytest::DayGame reloaded;
    ASSERT_TRUE(reloaded.data().LoadSaveData(1)) << reloaded.services().messages().back().text;
    EXPECT_EQ(partsOf(reloaded.data()), partsOf(played.data()));
    ASSERT_TRUE(reloaded.data().SaveSaveData(2));
    EXPECT_EQ(bytesOf(slotFile(2)), bytesOf(slotFile(1)));
}
