/*
 * Checks the system record that clsSystem writes and reads: a text of sixteen "/"-separated
 * fields, most holding ":"-separated values, with the quest field split into two lines by "\r\n".
 * A new game and SetDataInit write the same golden record, and a saved record loads back to the
 * same text. A restore brings back every value a snapshot held. A record that fails to read is
 * refused with an error number, and the state and the log stay as they were. A manual wall clock,
 * installed before each fixture, makes the play-time field exact to the second, and the save
 * header, the unit export part and the draw of student names are checked too.
 */
#include "school/school_fixture.h"
#include "support/error_of.h"

#include "host/runtime/strings.h"
#include "host/sys/clock.h"
#include "host/text/units.h"
#include "host/text/width.h"
#include "platform/records/cls_app_info.h"
#include "platform/services/silent_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using host::runtime::ErrorNumber;
using schooltest::SchoolFixture;
using testsupport::errorOf;
using namespace std::chrono_literals;

namespace {

// A wall clock that moves only when told to, installed for the test's life.
// Declare it before the fixture: play time is counted from construction.
class ScopedWallClock
    : public host::runtime::ScopedInstall<host::sys::WallClock, host::sys::ManualWallClock> {
  public:
    explicit ScopedWallClock(std::chrono::system_clock::time_point start)
        : ScopedInstall(host::sys::installedWallClock, std::make_unique<host::sys::ManualWallClock>(start)) {}

    // Moves the installed manual clock forward. Nothing else moves it, so any play time read
    // afterwards is the sum of the advances since counting began.
    void advance(std::chrono::system_clock::duration by) { get()->advance(by); }
};

// The instant every test clock starts at. The tests compare only durations measured from it,
// except the header test, which formats it as local time.
const auto kStamp = std::chrono::system_clock::from_time_t(1'700'000'000);

// The record of a fresh game read with no time passed. The date field is 25:4:1 with a fourth
// value 0, field 3 holds the play time "0:0:0", the item fields 9 to 11 are empty, and the quest
// field lists the IDs 1 to 7 over a line of seven zero counts.
const std::string kNewGameRecord =
    "25:4:1:0/0/0/0:0:0/0/0/5/0/1////33872:0:0:0::False/1:2:3:4:5:6:7\r\n0:0:0:0:0:0:0/False/False";

// Splits on "/" only, so the quest field comes back whole with its "\r\n" inside. In the tests
// below, index 3 is the play time and index 4 the period counter.
std::vector<std::string> fieldsOf(const std::string& record) {
    return host::runtime::Split(record, "/");
}

// Index of the only field that holds two lines: the quest IDs, then their counts in the same
// order.
constexpr std::size_t kQuestField = 13;

// Every value a record holds, field by field and ":" by ":", the quest IDs
// left out (every record of the fixture lists the same quests).
std::vector<std::string> valuesOf(const std::string& record) {
    auto fields = fieldsOf(record);
    // Keeps the second line of the quest field, so "1:2:3:4:5:6:7\r\n0:0:1:0:0:0:2" contributes
    // only the seven counts. at throws if the field has no "\r\n".
    fields.at(kQuestField) = host::runtime::Split(fields.at(kQuestField), "\r\n").at(1);
    std::vector<std::string> values;
    // Flattens every field into one list so two records can be compared value by value, with the
    // index counting across field borders.
    for (const std::string& field : fields)
        for (std::string& value : host::runtime::Split(field, ":"))
            values.push_back(std::move(value));
    return values;
}

} // namespace

// Reading the record must not change it, and SetDataInit on a fresh game must write the same text
// as construction. The clock stays unmoved, so the play time reads "0:0:0" both times.
TEST(SystemRecord, NewGameRecordIsGolden) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    EXPECT_EQ(f.system.GetSaveData(), kNewGameRecord);
    f.system.SetDataInit();
    EXPECT_EQ(f.system.GetSaveData(), kNewGameRecord);
}

TEST(SystemRecord, NewGameResetsEverythingButTheCatalogues) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    f.system.SetDate("31:11:12");
    f.system.AddMoney(5000);
    f.system.AddKingdomPoint(70);
    f.system.setRank(4);
    f.system.AddBattlePoint(1);
    f.system.ClassCount();
    f.system.finishWork(4, 1);
    f.system.finishWork(6, 0);
    f.system.finishWork(2, 5);
    f.system.SetConstructItem("図書館", "百科事典");
    f.system.SetConstructItem("美術館", "名画");
    f.system.SetConstructItem("礼拝堂", "石像");
    // The two ending flags are set directly so that the reset also has to clear them.
    f.system.EndingFLG = true;
    f.system.Ending2FLG = true;
    f.system.cSchoolPermit.SetConstruct(1, 4, 3, "弓道場");
    f.system.SetQuestSuccess("荷運び");
    // Three hours of play, so the reset must also zero the play time, not only the values set
    // above.
    clock.advance(3h);
    // Cleared so the comparison below sees only what SetDataInit logs.
    f.log.clear();

    f.system.SetDataInit();
    EXPECT_EQ(f.system.GetSaveData(), kNewGameRecord);
    EXPECT_EQ(f.system.BattlePoint, 0);
    // The reset logs exactly one scale-up line.
    EXPECT_EQ(f.log, (std::vector<std::string>{"SchoolScaleUp:カリキュラム低"}));
    // The build catalogue still has its seven entries after the reset; this is what the test's
    // name keeps apart from everything else.
    EXPECT_EQ(f.system.GetBuild(0).count(), 7);
}

TEST(SystemRecord, SavingAndLoadingKeepsTheWholeState) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    f.system.SetDate("32:7:19");
    f.system.AddMoney(1'234'567);
    f.system.AddKingdomPoint(4321);
    f.system.setRank(3);
    f.system.AddBattlePoint(2);
    f.system.ClassCount();
    f.system.ClassCount();
    f.system.finishWork(6, 0);
    f.system.finishWork(3, 4);
    f.system.finishWork(2, 5);
    f.system.finishWork(1, 11);
    f.system.SetConstructItem("礼拝堂", "女神像");
    f.system.cSchoolPermit.SetFullTimeClass(7);
    // Money is assigned 1'000'000 directly, yet the record below reads 970000 in fields 0 and 1,
    // so the calls between here and the save took 30000.
    f.system.Money = 1'000'000;
    f.system.SetConstructBuild("美術館", 0);
    f.system.EndingFLG = true;
    f.system.SetQuestSaveData("3:7\r\n1:2");
    // Field 3 of the record below reads "1:2:3": one hour, two minutes and three seconds since the
    // fixture was built.
    clock.advance(1h + 2min + 3s);

    const std::string saved = f.system.GetSaveData();
    // The quest counts "0:0:1:0:0:0:2" follow the IDs 1 to 7, because SetQuestSaveData gave quest
    // 3 one and quest 7 two. Fields 9 and 10 stay empty because only the chapel item was set.
    EXPECT_EQ(saved, "32:7:19:970000/970000/4321/1:2:3/2/10/1031/9/17//"
                     "/女神像/34131:7:1:5:美術館:True/1:2:3:4:5:6:7\r\n0:0:1:0:0:0:2/True/False");

    // Built with the clock where it stands, so no time passes between this load and the save read
    // after it, and the play time comes back as 1:2:3.
    SchoolFixture loaded;
    // The saved text is converted with toNarrow before SetSaveData reads it.
    loaded.system.SetSaveData(host::text::toNarrow(saved));
    EXPECT_EQ(loaded.system.GetQuestCount(7), 2);
    // Loading logs the same scale-up line that a reset does.
    EXPECT_EQ(loaded.log.back(), "SchoolScaleUp:カリキュラム低");
    EXPECT_EQ(loaded.system.GetSaveData(), saved);
    // Values derived from the loaded state, not only the text, must come back: the dormitory
    // recovery and the construction line.
    EXPECT_EQ(loaded.system.GetDormitoryPhysicalRecover(), 20);
    EXPECT_EQ(loaded.system.GetConstruct(false), "建設:美術館(7)");
}

// A second record changes every value the record holds, permit and quest
// counts included; a field the snapshot left out would show in the record
// written after the restore.
TEST(SystemRecord, ARestoreTakesBackEverySavedValue) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    f.system.SetSaveData("32:7:19:970000/970000/4321/1:2:3/2/10/1031/9/17/百科事典/名画/女神像/"
                         "34131:7:1:5:美術館:True/1:2:3:4:5:6:7\r\n0:0:1:0:0:0:2/True/False");
    // The log line written by the first load, which the restore must write again.
    const std::string loaded = f.log.back();
    // One more hour makes the play time in before read "2:2:3", unlike the "1:2:3" that was
    // loaded.
    clock.advance(1h);
    const std::string before = f.system.GetSaveData();
    // Taken at the same clock reading as before. The clock does not move again, so the restored
    // play time must equal it.
    const clsSystem::Snapshot taken = f.system.snapshot();

    f.system.SetSaveData("26:2:3:5000/5000/7/5:6:7/3/4/5/6/7/辞書/壺/石像/"
                         "33873:2:3:4:倉庫:False/1:2:3:4:5:6:7\r\n1:2:3:4:5:6:7/False/True");
    // Both records are flattened with the quest IDs dropped, since both list the IDs 1 to 7.
    const auto kept = valuesOf(before);
    const auto changed = valuesOf(f.system.GetSaveData());
    // Equal sizes keep the index loop below in range.
    ASSERT_EQ(changed.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_NE(changed[i], kept[i]) << "value " << i << " is the same in both records";

    // Cleared so only what restore logs is compared.
    f.log.clear();
    f.system.restore(taken);
    EXPECT_EQ(f.system.GetSaveData(), before);
    // The restore logs exactly one line, the same one the first load wrote.
    EXPECT_EQ(f.log, std::vector<std::string>{loaded});
}

TEST(SystemRecord, PlayTimeCountsEachStretchOnce) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    clock.advance(10min);
    // Ten minutes of clock read as "0:10:0", in hours:minutes:seconds with no zero padding.
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "0:10:0");
    // Reading the record did not count the first ten minutes twice. The 900 ms short of a second
    // are dropped from the reading, giving "0:20:0".
    clock.advance(10min + 900ms);
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "0:20:0");

    auto record = fieldsOf(f.system.GetSaveData());
    // A loaded play time of 1:59:30 replaces the twenty minutes counted so far rather than adding
    // to them.
    record[3] = "1:59:30";
    f.system.SetSaveData(host::runtime::Join(record, "/"));
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "1:59:30");
    clock.advance(45s);
    // 1:59:30 plus 45 s carries into minutes and hours: 2:0:15.
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "2:0:15");
    // The unit export carries the same play time as its third field.
    EXPECT_EQ(fieldsOf(f.system.GetUnitSaveData())[2], "2:0:15");

    f.system.SetDataInit();
    // SetDataInit sets the play time back to zero and counts from that moment.
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "0:0:0");
}

TEST(SystemRecord, PlayTimeOfAGameCountsFromItsStart) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    clock.advance(25min); // loading and the title screen
    // Counting restarts here, so the 25 minutes before are not part of the play time.
    f.system.StartPlayTime();
    clock.advance(1h + 30s);
    // Only the 1 h 30 s after StartPlayTime count.
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "1:0:30");

    clock.advance(2h); // a game played on, then a new one started
    // A second start drops the 3 h 30 s counted so far, so only the 5 s after it show.
    f.system.StartPlayTime();
    clock.advance(5s);
    EXPECT_EQ(fieldsOf(f.system.GetSaveData())[3], "0:0:5");
}

TEST(SystemRecord, ItemsComeBackFullWidthAndEmptyItemsStayEmpty) {
    SchoolFixture f;
    auto record = fieldsOf(kNewGameRecord);
    // Half-width katakana in the library item field come back full-width.
    record[9] = "ﾃﾞｨｸｼｮﾅﾘｰ";
    // ASCII letters in the chapel item field come back as full-width letters too.
    record[11] = "ABC";
    f.system.SetSaveData(host::runtime::Join(record, "/"));
    EXPECT_EQ(f.system.LibraryItem, "ディクショナリー");
    // The museum item field was empty in the record and stays empty.
    EXPECT_EQ(f.system.MuseumItem, "");
    EXPECT_EQ(f.system.ChapelItem, "ＡＢＣ");
}

TEST(SystemRecord, ARecordThatDoesNotReadChangesNothing) {
    // Each case spoils one field of a good record, or cuts the record short, and names the error
    // number that SetSaveData must throw.
    struct {
        const char* name;
        std::size_t field; // replaced, or the record cut to this many fields
        const char* text;
        // The Overflow cases pass their type's range: 3000000000 is above 2147483647, the largest
        // signed 32-bit value, and 40000 is above 32767, the largest signed 16-bit one.
        ErrorNumber error;
    } cases[] = {
        {"fifteen fields", 15, nullptr, ErrorNumber::SubscriptOutOfRange},
        {"money", 1, "many", ErrorNumber::TypeMismatch},
        {"money past 32 bits", 1, "3000000000", ErrorNumber::Overflow},
        {"a date of two parts", 0, "26:5", ErrorNumber::SubscriptOutOfRange},
        {"a date off the calendar", 0, "26:13:1:0", ErrorNumber::InvalidCall},
        {"play time", 3, "1:2", ErrorNumber::SubscriptOutOfRange},
        {"play time of 60 minutes", 3, "1:60:0", ErrorNumber::InvalidCall},
        {"a period counter below 0", 4, "-1", ErrorNumber::InvalidCall},
        {"period 0 on a lesson day", 4, "0", ErrorNumber::InvalidCall},
        {"battle points past 16 bits", 5, "40000", ErrorNumber::Overflow},
        {"permit", 12, "33872:0:0", ErrorNumber::SubscriptOutOfRange},
        {"permit with a negative work", 12, "33872:-3:1:4:食堂:False", ErrorNumber::InvalidCall},
        {"ending flag", 15, "Maybe", ErrorNumber::TypeMismatch},
        {"quests", 13, "1\r\nx", ErrorNumber::TypeMismatch},
    };
    ScopedWallClock clock(kStamp);
    // A good record of sixteen fields whose quest field holds one ID over one count. Each case
    // starts from a copy of it.
    auto good = fieldsOf("26:5:9:700/700/80/3:4:5/2/12/7/1/3/本/絵/像/33873:0:0:0::False/1\r\n5/True/True");
    for (const auto& c : cases) {
        SchoolFixture f;
        // The fixture is moved away from a new game, so a half-applied load would show as a change
        // in the record compared below.
        f.system.SetDate("30:9:9");
        f.system.Money = 55;
        const std::string before = f.system.GetSaveData();
        auto record = good;
        // A null text means the case truncates the record to field fields instead of replacing
        // one; "fifteen fields" drops the last.
        if (c.text)
            record[c.field] = c.text;
        else
            record.resize(c.field);
        f.log.clear();
        // errorOf runs the load and gives the error number it threw.
        EXPECT_EQ(errorOf([&] { f.system.SetSaveData(host::runtime::Join(record, "/")); }), c.error)
            << c.name;
        // Nothing of the record is applied when any part fails, and nothing is logged.
        EXPECT_EQ(f.system.GetSaveData(), before) << c.name;
        EXPECT_TRUE(f.log.empty()) << c.name;
    }
}

// A lesson day with period 0 would ask every day for a timetable slot that
// does not exist; a day without lessons, such as a new game's first, has it.
TEST(SystemRecord, ThePeriodCounterCountsFromOneOnALessonDay) {
    struct Case {
        const char* name;
        const char* date;
        const char* counter;
        const char* refusal; // "" when the record loads
    } cases[] = {
        {"a new game's first day", "25:4:1", "0", ""},
        {"a Saturday", "26:5:7", "0", ""},
        {"a Monday's first period", "26:5:9", "1", ""},
        {"after a Friday's last period", "26:5:13", "9", ""},
        {"0 on a Monday", "26:5:9", "0", "period counter 0 on a lesson day"},
        {"0 on a Friday", "26:5:27", "0", "period counter 0 on a lesson day"},
        {"below 0 on a Sunday", "26:5:8", "-1", "period counter -1 is below 0"},
    };
    // The golden record is the base. Every case rewrites fields 0 and 4, so nothing carries over
    // from one case to the next.
    auto record = fieldsOf(kNewGameRecord);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchoolFixture f;
        // The date field also takes a fourth value, kept at 0 as in the golden record.
        record[0] = std::string(c.date) + ":0";
        record[4] = c.counter;
        std::string refusal;
        // A refused record throws RuntimeError, and its message names the reason.
        try {
            f.system.SetSaveData(host::runtime::Join(record, "/"));
        } catch (const host::runtime::RuntimeError& error) {
            refusal = error.what();
        }
        // An empty expected refusal means the record must load and set the period counter to the
        // given number.
        if (*c.refusal == '\0') {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(f.system.GetClassCount(), std::stoi(c.counter));
        } else {
            // The message holds the reason after the "system record: " prefix; any text around it
            // is allowed.
            EXPECT_NE(refusal.find(std::string("system record: ") + c.refusal), std::string::npos) << refusal;
        }
    }
}

TEST(SystemRecord, HeaderHasSixFieldsEachClosedByABackslash) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    f.system.SetDate("27:10:3");
    f.system.Money = 123;
    f.system.KingdomPoint = 45;
    // 61 s of play shows in the header as "0:1:1".
    clock.advance(61s);

    // The header's first field is the clock's current reading as local time, formatted like
    // "YYYY/MM/DD HH:MM:SS".
    std::tm local = host::sys::localTime(kStamp + 61s);
    char moment[32];
    std::strftime(moment, sizeof moment, "%Y/%m/%d %H:%M:%S", &local);
    // The version in four parts joined by ":".
    const std::string version = clsAppInfo().Version(4, ":");
    EXPECT_EQ(f.system.GetSaveDataHeader(),
              std::string(moment) + "\\27:10:3\\123\\45\\0:1:1\\" + version + "\\");
    // Each of the six fields ends with a backslash, so splitting gives seven parts, the last one
    // empty.
    EXPECT_EQ(host::runtime::Split(f.system.GetSaveDataHeader(), "\\").size(), 7u);
    // The moment has a fixed width of 19 characters.
    EXPECT_EQ(std::string(moment).size(), 19u);
}

TEST(SystemRecord, TheLargestHeaderFitsItsArea) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    f.system.SetDate("9999:12:28");
    // 2'000'000'000 of money and of kingdom points is far more than the header shows; the header
    // reads 99999999 and 99999 for them.
    f.system.AddMoney(2'000'000'000);
    f.system.AddKingdomPoint(2'000'000'000);
    auto record = fieldsOf(f.system.GetSaveData());
    record[3] = "9999:59:59";
    f.system.SetSaveData(host::runtime::Join(record, "/"));
    // Twenty years of 365 days are added to a play time already at 9999:59:59, yet the header's
    // play time still starts with "9999:".
    clock.advance(24h * 365 * 20);
    const std::string header = f.system.GetSaveDataHeader();
    EXPECT_NE(header.find("\\9999:12:28\\99999999\\99999\\9999:"), std::string::npos) << header;
    // The whole header measures at most 75 by host::text::Len.
    EXPECT_LE(host::text::Len(header), 75);
}

TEST(SystemRecord, UnitExportPartNamesDateRankPlayTimeAndVersion) {
    ScopedWallClock clock(kStamp);
    SchoolFixture f;
    f.system.SetDate("28:6:14");
    f.system.Money = 9876;
    f.system.setRank(6);
    // 2 h 5 s of play reads "2:0:5".
    clock.advance(2h + 5s);
    // The date with the money as its fourth value, then the rank, the play time, and a version in
    // three parts (major, minor, revision) where the header uses four.
    EXPECT_EQ(f.system.GetUnitSaveData(), "28:6:14:9876/6/2:0:5/" + std::to_string(clsAppInfo::kMajor) + ":" +
                                              std::to_string(clsAppInfo::kMinor) + ":" +
                                              std::to_string(clsAppInfo::kRevision));
}

TEST(StudentNames, DrawsComeFromTheListWithItsEndsHalfAsLikely) {
    // Silent services whose draws are scripted, so the name picked by each draw is known.
    ScopedSilentServices services;
    SchoolFixture f;
    // With no list set, drawing a name throws SubscriptOutOfRange.
    EXPECT_EQ(errorOf([&] { f.system.GetName(); }), ErrorNumber::SubscriptOutOfRange);

    // The empty line and the trailing line break are skipped, leaving three names.
    f.system.SetName("アルマ\r\n\r\nベルナ\r\nセイル\r\n");
    // The draws on either side of 0.25 and 0.75 show the split: the first name takes draws below
    // 0.25, the middle one takes those up to 0.75, and the last takes the rest, so each end is
    // half as likely as the middle.
    services->scriptDraws({0.0f, 0.24f, 0.26f, 0.74f, 0.76f, 0.99f});
    std::vector<std::string> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.push_back(f.system.GetName());
    EXPECT_EQ(drawn, (std::vector<std::string>{"アルマ", "アルマ", "ベルナ", "ベルナ", "セイル", "セイル"}));

    // A list of one name gives that name for every draw.
    f.system.SetName("ユノ");
    services->scriptDraws({0.0f, 0.5f, 0.99f});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.system.GetName(), "ユノ");
}
