/*
 * Checks the weekly timetable of lessons and its slot records through their text form and their
 * monthly checks. A slot saves as seven semicolon-separated fields (weekday, period, lesson,
 * teacher, item, kind, student). A timetable saves its forty slots, five weekdays by eight periods
 * in weekday-major order, joined by backslashes. GetClassSchedule hands back the record itself,
 * loading writes into that record, and SetClassSchedule can put one record into several
 * timetables, while copying a timetable gives records of its own. Failed loads must leave every
 * slot as it was.
 */
#include "students/lessons/cls_mng_schedule.h"

#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using host::runtime::Collection;
using host::runtime::ErrorNumber;
using host::runtime::Join;
using host::runtime::Split;
using testsupport::errorOf;

namespace {

// Builds the save text of a new timetable in weekday-major order, so slot (day, period) sits at
// index (day - 1) * 8 + period - 1: weekday 2, period 2 is index 9 and weekday 5, period 8 is
// index 39.
std::vector<std::string> freshSlots() {
    std::vector<std::string> slots;
    for (int day = 1; day <= 5; ++day)
        for (int period = 1; period <= 8; ++period)
            slots.push_back(std::to_string(day) + ";" + std::to_string(period) + ";;;;0;");
    return slots;
}

// Contract list keyed by teacher name, each entry carrying only its name.
Collection<clsPassageData> teachers(std::initializer_list<const char*> names) {
    Collection<clsPassageData> list;
    for (const char* name : names) {
        clsPassageData teacher;
        teacher.Name(name);
        list.add(teacher, name);
    }
    return list;
}

// Held-items list made of two-column rows with the item name in column 0.
Collection<clsGetGridData> items(std::initializer_list<const char*> names) {
    Collection<clsGetGridData> list;
    for (const char* name : names) {
        clsGetGridData row;
        row.SetCols(2);
        row.Data(0, name);
        list.add(row);
    }
    return list;
}

// Books every period 1..periods of every weekday with one lesson and teacher.
void book(clsMngSchedule& schedule, int periods, const char* teacher) {
    for (std::int16_t day = 1; day <= 5; ++day)
        for (std::int16_t period = 1; period <= periods; ++period) {
            auto slot = schedule.GetClassSchedule(day, period);
            slot->ClassName("剣術基礎");
            slot->ClassTeacher(teacher);
        }
}

} // namespace

// A new slot saves weekday, period and kind as 0 with empty texts. Loading reads only the first
// seven fields, so extra fields vanish from the saved text, and half-width kana and ASCII letters
// come back in full-width form.
TEST(TimetableSlot, SaveTextRoundTripWidensTexts) {
    clsClassSchedule slot;
    EXPECT_EQ(slot.GetSaveData(), "0;0;;;;0;");

    slot.SetSaveData("3;7;ｹﾝｼﾞｭﾂ;ﾀﾞﾝﾃ;ABC;2;ｶﾞｸ;extra;more");
    EXPECT_EQ(slot.DayofWeek(), 3);
    EXPECT_EQ(slot.Number(), 7);
    EXPECT_EQ(slot.ClassName(), "ケンジュツ");
    EXPECT_EQ(slot.ClassTeacher(), "ダンテ");
    EXPECT_EQ(slot.UseItem(), "ＡＢＣ");
    EXPECT_EQ(slot.ClassType(), 2);
    EXPECT_EQ(slot.StudentName(), "ガク");
    EXPECT_EQ(slot.GetSaveData(), "3;7;ケンジュツ;ダンテ;ＡＢＣ;2;ガク");
}

// Names already wide are read as they stand; all others exactly as widening
// makes them, broken UTF-8 included.
TEST(TimetableSlot, EveryNameReadsAsItsWideForm) {
    // Each name goes into all four text fields at once, and the expected value is
    // host::text::toWide of the raw bytes, so broken sequences must come through exactly as toWide
    // treats them.
    for (const std::string name :
         {"", "剣術基礎", "ＡＢＣ", "剣 術", "剣術A", "~", "\\", "ｹﾝｼﾞｭﾂ", "剣ｶﾞ", "ﾟ", "\x7F\t", "😀",
          "\xEF\xBF\xBD", "剣\xE5\x89", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "\xFF"}) {
        clsClassSchedule slot;
        slot.SetSaveData("1;1;" + name + ";" + name + ";" + name + ";0;" + name);
        const std::string wide = host::text::toWide(name);
        EXPECT_EQ(slot.ClassName(), wide) << name;
        EXPECT_EQ(slot.ClassTeacher(), wide) << name;
        EXPECT_EQ(slot.UseItem(), wide) << name;
        EXPECT_EQ(slot.StudentName(), wide) << name;
    }
}

TEST(TimetableSlot, BadSlotTextFailsAndChangesNothing) {
    clsClassSchedule slot;
    slot.SetSaveData("1;2;剣術;先生;;1;");
    // Too few fields give SubscriptOutOfRange, a non-number in the weekday or kind field gives
    // TypeMismatch, and 70000 is too large for the period field and gives Overflow.
    struct {
        const char* text;
        ErrorNumber error;
    } cases[] = {
        {"1;2;剣術;先生;;1", ErrorNumber::SubscriptOutOfRange},
        {"", ErrorNumber::SubscriptOutOfRange},
        {"x;2;剣術;先生;;1;", ErrorNumber::TypeMismatch},
        {"1;2;剣術;先生;;一;", ErrorNumber::TypeMismatch},
        {"1;70000;剣術;先生;;1;", ErrorNumber::Overflow},
    };
    for (const auto& c : cases) {
        // After each failure the slot must still save the text loaded before, so every field must
        // parse before any is assigned.
        EXPECT_EQ(errorOf([&] { slot.SetSaveData(c.text); }), c.error) << c.text;
        EXPECT_EQ(slot.GetSaveData(), "1;2;剣術;先生;;1;") << c.text;
    }
}

TEST(WeeklyTimetable, NewTimetableSavesFortyNumberedSlots) {
    clsMngSchedule schedule;
    const std::string text = schedule.GetSaveData();
    auto parts = Split(text, "\\");
    // The parts follow the order of freshSlots, so parts[9] is weekday 2, period 2.
    ASSERT_EQ(parts.size(), 40u);
    EXPECT_EQ(parts.front(), "1;1;;;;0;");
    EXPECT_EQ(parts[9], "2;2;;;;0;");
    EXPECT_EQ(parts.back(), "5;8;;;;0;");
    EXPECT_EQ(text, Join(freshSlots(), "\\"));
}

TEST(WeeklyTimetable, OnlyExactlyFortyPartsLoadAndOtherCountsAreRefused) {
    auto slots = freshSlots();
    slots[0] = "1;1;剣術基礎;ダンテ;木刀;1;";
    slots[39] = "5;8;弓術;リン;;2;";
    const std::string forty = Join(slots, "\\");

    auto less = slots;
    less.pop_back();
    auto more = slots;
    more.push_back("5;8;;;;0;");
    // Thirty-nine parts, forty-one parts and an empty text all give InvalidCall, and each time the
    // timetable keeps the forty-part text it held.
    for (const auto& text : {Join(less, "\\"), Join(more, "\\"), std::string()}) {
        clsMngSchedule schedule;
        schedule.SetSaveData(forty);
        EXPECT_EQ(errorOf([&] { schedule.SetSaveData(text); }), ErrorNumber::InvalidCall);
        EXPECT_EQ(schedule.GetSaveData(), forty);
    }

    clsMngSchedule schedule;
    schedule.SetSaveData(forty);
    // After a good load the fields read back through GetClassSchedule, here the item of weekday 1,
    // period 1 and the kind of weekday 5, period 8.
    EXPECT_EQ(schedule.GetClassSchedule(1, 1)->UseItem(), "木刀");
    EXPECT_EQ(schedule.GetClassSchedule(5, 8)->ClassType(), 2);

    // A bad slot among forty parts fails before any slot is changed.
    auto bad = slots;
    // Part 0 is changed as well as the bad part 20 (weekday 3, period 5, with only five fields),
    // so an unchanged text proves that part 0 was not written before part 20 failed.
    bad[0] = "1;1;;;;0;";
    bad[20] = "3;5;;;";
    EXPECT_EQ(errorOf([&] { schedule.SetSaveData(Join(bad, "\\")); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(schedule.GetSaveData(), forty);
}

TEST(WeeklyTimetable, SlotsAreSharedRecords) {
    clsMngSchedule first, second;
    auto shared = std::make_shared<clsClassSchedule>();
    // SetClassSchedule stores the pointer it is given, so a change made through shared shows in
    // both timetables.
    first.SetClassSchedule(2, 3, shared);
    second.SetClassSchedule(4, 1, shared);
    shared->ClassTeacher("ダンテ");
    EXPECT_EQ(first.GetClassSchedule(2, 3)->ClassTeacher(), "ダンテ");
    EXPECT_EQ(second.GetClassSchedule(4, 1)->ClassTeacher(), "ダンテ");

    // Loading writes into the record itself, so the other timetable sees it.
    auto slots = freshSlots();
    slots[9] = "2;2;;リン;;1;";
    // Part 10 is weekday 2, period 3, the record that first shares with weekday 4, period 1 of
    // second.
    slots[10] = "2;3;馬術;リン;;1;";
    first.SetSaveData(Join(slots, "\\"));
    EXPECT_EQ(second.GetClassSchedule(4, 1)->ClassName(), "馬術");

    // Two calls for the same slot return the same pointer, not fresh copies.
    EXPECT_EQ(first.GetClassSchedule(1, 1), first.GetClassSchedule(1, 1));
    struct {
        std::int16_t day, period;
    } outside[] = {{0, 1}, {6, 1}, {1, 0}, {1, 9}, {-1, -1}};
    for (const auto& o : outside) {
        EXPECT_EQ(errorOf([&] { first.GetClassSchedule(o.day, o.period); }),
                  ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { first.SetClassSchedule(o.day, o.period, shared); }),
                  ErrorNumber::SubscriptOutOfRange);
    }
}

TEST(WeeklyTimetable, TeacherLookupMatchesWholeNames) {
    clsMngSchedule schedule;
    // The empty name matches while slots have no teacher and stops matching once every slot is
    // booked.
    EXPECT_TRUE(schedule.CheckClassTeacher("")); // no slot has a teacher yet
    book(schedule, 8, "ダンテ");
    EXPECT_TRUE(schedule.CheckClassTeacher("ダンテ"));
    // A prefix of a booked name does not count as a match.
    EXPECT_FALSE(schedule.CheckClassTeacher("ダン"));
    EXPECT_FALSE(schedule.CheckClassTeacher(""));
}

TEST(WeeklyTimetable, MonthlyCheck) {
    auto contracted = teachers({"ダンテ", "リン"});
    auto held = items({"木刀", "槍"});

    {
        // Four periods a day: the empty periods 5..8 are not looked at.
        clsMngSchedule schedule;
        book(schedule, 4, "ダンテ");
        // CheckClass(n, ...) looks at periods 1..n of each weekday: with four booked, n = 4
        // passes, n = 8 reaches the empty periods and fails, and n = 0 checks nothing and passes.
        EXPECT_TRUE(schedule.CheckClass(4, contracted, held));
        EXPECT_FALSE(schedule.CheckClass(8, contracted, held));
        EXPECT_TRUE(schedule.CheckClass(0, contracted, held));
    }
    {
        // Items no longer held are dropped; held ones stay.
        clsMngSchedule schedule;
        book(schedule, 8, "リン");
        // This item is not in the held list, so the check clears it; a missing item does not make
        // the check fail.
        schedule.GetClassSchedule(1, 1)->UseItem("盾");
        schedule.GetClassSchedule(5, 8)->UseItem("木刀");
        EXPECT_TRUE(schedule.CheckClass(8, contracted, held));
        EXPECT_EQ(schedule.GetClassSchedule(1, 1)->UseItem(), "");
        EXPECT_EQ(schedule.GetClassSchedule(5, 8)->UseItem(), "木刀");
    }
    {
        // Monday period 1 without a teacher fails at once: later bookings keep their items.
        clsMngSchedule schedule;
        book(schedule, 8, "リン");
        schedule.GetClassSchedule(1, 1)->ClassTeacher("");
        schedule.GetClassSchedule(1, 2)->UseItem("盾");
        EXPECT_FALSE(schedule.CheckClass(4, contracted, held));
        EXPECT_EQ(schedule.GetClassSchedule(1, 2)->UseItem(), "盾");
    }
    struct {
        const char* what;
        const char* lesson;
        const char* teacher;
    } failing[] = {{"no lesson", "", "リン"}, {"teacher not contracted", "剣術基礎", "ゴロー"}};
    for (const auto& f : failing) {
        clsMngSchedule schedule;
        book(schedule, 8, "リン");
        schedule.GetClassSchedule(3, 4)->ClassName(f.lesson);
        schedule.GetClassSchedule(3, 4)->ClassTeacher(f.teacher);
        EXPECT_FALSE(schedule.CheckClass(4, contracted, held)) << f.what;
    }

    clsMngSchedule schedule;
    // Nine periods lie beyond the eight a day holds.
    EXPECT_EQ(errorOf([&] { schedule.CheckClass(9, contracted, held); }), ErrorNumber::SubscriptOutOfRange);
}

// A game must never be stuck on its first day of a month: periods marked
// no-lesson need nothing, and a school whose teachers have all left lets
// the days pass teaching nothing.
TEST(WeeklyTimetable, MonthlyCheckNeverStopsTheGame) {
    auto contracted = teachers({"リン"});
    auto held = items({});
    {
        clsMngSchedule schedule;
        book(schedule, 4, "リン");
        for (std::int16_t day = 1; day <= 5; ++day) {
            auto slot = schedule.GetClassSchedule(day, 2);
            slot->ClassName("");
            slot->ClassTeacher("");
            // Period 2 of every weekday gets no lesson, no teacher and the no-lesson kind.
            slot->ClassType(clsClassSchedule::NoLesson);
        }
        EXPECT_TRUE(schedule.CheckClass(4, contracted, held)) << "periods marked no-lesson";
        schedule.GetClassSchedule(3, 2)->ClassType(clsClassSchedule::WholeClass);
        // Changing only the kind back to a whole-class lesson makes the same empty slot fail.
        EXPECT_FALSE(schedule.CheckClass(4, contracted, held)) << "an empty whole-class period still fails";
    }
    {
        clsMngSchedule schedule;
        book(schedule, 4, "ダンテ");
        EXPECT_FALSE(schedule.CheckClass(4, contracted, held)) << "a teacher left, another is there";
        // With an empty contract list, the uncontracted teacher no longer fails the check.
        EXPECT_TRUE(schedule.CheckClass(4, teachers({}), held)) << "no teacher under contract";
    }
}

TEST(WeeklyTimetable, ClearingEmptiesLessonsAndTeachersOnly) {
    clsMngSchedule schedule;
    auto slots = freshSlots();
    slots[0] = "1;1;剣術;ダンテ;木刀;1;ガク";
    slots[39] = "5;8;馬術;リン;;2;";
    schedule.SetSaveData(Join(slots, "\\"));
    // ClearSchedule blanks lesson and teacher but keeps item, kind and student, as the expected
    // text shows.
    schedule.ClearSchedule();
    slots[0] = "1;1;;;木刀;1;ガク";
    slots[39] = "5;8;;;;2;";
    EXPECT_EQ(schedule.GetSaveData(), Join(slots, "\\"));
}

// Each case changes weekday 2, period 3 of a timetable booked for four periods by a different
// route, and the change must alter its saved text. A copy taken before must keep the old text,
// while a copy taken after and a copy of that copy must match the new one, which shows that copies
// hold records of their own.
TEST(WeeklyTimetable, EveryChangeToASlotReachesTheNextCopy) {
    struct Case {
        const char* name;
        std::function<void(clsMngSchedule&)> change;
    };
    const auto slot = [](clsMngSchedule& schedule) { return schedule.GetClassSchedule(2, 3); };
    const Case cases[] = {
        {"lesson", [&](clsMngSchedule& s) { slot(s)->ClassName("槍術"); }},
        {"teacher", [&](clsMngSchedule& s) { slot(s)->ClassTeacher("リン"); }},
        {"item", [&](clsMngSchedule& s) { slot(s)->UseItem("木刀"); }},
        {"kind", [&](clsMngSchedule& s) { slot(s)->ClassType(clsClassSchedule::NoLesson); }},
        {"student", [&](clsMngSchedule& s) { slot(s)->StudentName("ガク"); }},
        {"weekday", [&](clsMngSchedule& s) { slot(s)->DayofWeek(5); }},
        {"period", [&](clsMngSchedule& s) { slot(s)->Number(8); }},
        {"slot text", [&](clsMngSchedule& s) { slot(s)->SetSaveData("2;3;弓術;リン;;2;"); }},
        {"another record copied in",
         [&](clsMngSchedule& s) {
             clsClassSchedule other;
             other.ClassName("馬術");
             *slot(s) = other;
         }},
        {"another record moved in",
         [&](clsMngSchedule& s) {
             clsClassSchedule other;
             other.ClassName("馬術");
             *slot(s) = std::move(other);
         }},
        {"the record moved out",
         [&](clsMngSchedule& s) {
             // Moving out of the record leaves it saving a different text, which the ASSERT_NE
             // check requires.
             const clsClassSchedule taken = std::move(*slot(s));
             EXPECT_EQ(taken.ClassName(), "剣術基礎");
         }},
        {"a shared record changed through the other timetable",
         [&](clsMngSchedule& s) {
             clsMngSchedule other;
             // other shares the record, so its change reaches original as well.
             other.SetClassSchedule(1, 1, slot(s));
             other.GetClassSchedule(1, 1)->ClassTeacher("リン");
         }},
        {"a load", [&](clsMngSchedule& s) { s.SetSaveData(Join(freshSlots(), "\\")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsMngSchedule original;
        book(original, 4, "ダンテ");
        // before is copied ahead of the change, and its text must not move.
        const clsMngSchedule before(original);
        const std::string taken = before.GetSaveData();

        c.change(original);
        const clsMngSchedule after(original);
        ASSERT_NE(original.GetSaveData(), taken);
        EXPECT_EQ(after.GetSaveData(), original.GetSaveData());
        EXPECT_EQ(before.GetSaveData(), taken);
        EXPECT_EQ(clsMngSchedule(after).GetSaveData(), original.GetSaveData()) << "a copy of the copy";
    }
}
