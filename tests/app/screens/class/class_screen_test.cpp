/*
 * Tests drive the class (timetable) screen through the ClassGame fixture with simulated clicks,
 * drags and input events, processed by DoEvents. They cover opening the week view from the school
 * screen, editing slots, picking lessons, teachers and items in the message dialog, copying slots
 * by drag, and the week check. They also cover committing a week that is then taught, and whether
 * the gold labels can be read. ClassScreenTest adds helpers that read the timetable being edited
 * through CTMP and the facade's own lesson, level and experience data. Edits stay in the edited
 * copy until the week is committed. Several tests compare facade data before and after to prove
 * that.
 */
#include "class_game.h"

#include "app/screens/class/class_screen.h"
#include "app/shell/main_form_inside.h"
#include "host/ui/input_event.h"

#include "host/gdi/color.h"
#include "host/ui/compose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace classtest;

// Periods 5 to 8 need the full-time permit, which a new school lacks.
bool usable(int s) {
    // Slots run 0 to 39, eight to a day, so s % 8 is the period within the day: s = 10 gives 2 and
    // is usable, s = 12 gives 4 and is not.
    return s % 8 < 4;
}

class ClassScreenTest : public ClassGame {
  protected:
    // The timetable being edited, from the main form's context; GetClassName(slot) reads a slot's
    // lesson before anything is committed.
    clsTMPData& CTMP() { return MainFormInside(*main).context().CTMP; }
    // Every usable slot but the given ones set to no lesson.
    void noLessonsBut(const std::vector<int>& kept) {
        // The 40 slots are five days of eight periods; slots that are not usable are skipped,
        // since their type cannot be set.
        for (int s = 0; s < 40; ++s)
            if (usable(s) && std::find(kept.begin(), kept.end(), s) == kept.end()) setType(s, kNoLesson);
    }
    // Maps student indexes to names, e.g. {2, 3} gives the third and fourth names of the fixture's
    // students list.
    std::vector<std::string> studentsAt(std::initializer_list<int> at) {
        std::vector<std::string> names;
        for (int i : at)
            names.push_back(students[static_cast<std::size_t>(i)]);
        return names;
    }
    // The ability a lesson trains, from the facade's lesson list.
    int abilityOf(const std::string& lesson) {
        // In the facade's lesson list, column 1 is the lesson name and column 2 the name of the
        // ability it trains. That name is looked up in gAbilityNames to get its index, and -1
        // means the lesson or its ability was not found.
        const auto lessons = data().GetClassData(kLesson, 1, host::runtime::Collection<clsGetGridData>{}, "");
        for (const clsGetGridData& row : *lessons)
            if (row.Data(1) == lesson)
                for (std::size_t i = 0; i < gAbilityNames.size(); ++i)
                    if (gAbilityNames[i] == row.Data(2)) return static_cast<int>(i);
        return -1;
    }
    // Level and experience of one ability, comparable as one number.
    long progress(const std::string& name, int ability) {
        // Level times 1000 plus experience: level 3 with 250 experience gives 3250, so a rise in
        // level raises the number even if experience starts again lower.
        data().SetMenu(menu_key::kStudents);
        const auto levels = data().GetSchoolDetailData(name);
        const clsGetGridData experience = data().GetExperienceAsNumber(name);
        return std::stol(levels->Data(static_cast<std::int16_t>(ability))) * 1000 +
               std::stol(experience.Data(static_cast<std::int16_t>(ability)));
    }
};

TEST_F(ClassScreenTest, TheWeekViewOpensFromTheSchoolScreenOverTheFacadesTimetable) {
    // The week view must mirror the facade slot by slot: each caption is the facade's class type,
    // and a slot without the permit is disabled along with its copy button.
    openTimetable();
    EXPECT_EQ(front(), "picClass");
    EXPECT_TRUE(picClass().Enabled());
    EXPECT_FALSE(picSchool().Enabled());
    EXPECT_EQ(data().GetMenu(), menu_key::kTimetable);
    for (int s = 0; s < 40; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(slot(s).Visible());
        EXPECT_EQ(slot(s).Text(), data().GetClassType(static_cast<std::int16_t>(s)));
        EXPECT_EQ(slot(s).Enable(), usable(s));
        EXPECT_EQ(button("GLClassCopy", s).Enable(), usable(s));
        if (!usable(s)) {
            EXPECT_EQ(slot(s).Text(), kNotAllowed);
        }
    }
    // Slot 39, Friday's eighth period, is the last one in the grid, and its position pins the
    // layout.
    EXPECT_EQ(slot(39).Left(), 660);
    EXPECT_EQ(slot(39).Top(), 310);
    EXPECT_EQ(button("GLClassCopy", 12).ToolTipText(), "C:12");
    EXPECT_EQ(ClassScreen::GetClassSlotCaption(10), "火曜日3時間目の授業設定");
    EXPECT_EQ(ClassScreen::GetClassSlotCaption(39), "金曜日8時間目の授業設定");
    EXPECT_TRUE(button("GLClasstoSchool", kWeekCommit).Enable()) << "May 1";
    EXPECT_EQ(tip(), "授業を設定します\r\n右クリックで全体と個別、休講と変わります");
    writeLook("class_week.png");

    // Cancelling the week returns to the school screen and gives the academy menu back.
    click("GLClasstoSchool", kWeekCancel);
    EXPECT_EQ(front(), "picSchool");
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_FALSE(picClass().Enabled());
    EXPECT_EQ(data().GetMenu(), menu_key::kAcademy);
}

// A click on a slot and at once on the place of the slot's decide: the
// second flows while the slot opens, before its list is filled, and takes
// nothing of the last slot's list into it.
TEST_F(ClassScreenTest, ADecideQueuedBehindASlotsOpeningWritesNothing) {
    openTimetable();
    setType(0, kWhole);
    setType(1, kWhole);
    // Slots 1 and 0 get different lessons on purpose, so any lesson carried over from slot 1's
    // list into slot 0 would show.
    click("GLClass", 1);
    setGroup({}, 1, 1);
    click("GLClassCommand", kSlotDecide);
    const std::string lesson = CTMP().GetClassName(1);
    click("GLClass", 0);
    setGroup({}, 0, 0);
    ASSERT_NE(CTMP().GetClassName(0), lesson);
    ASSERT_TRUE(button("GLClassCommand", kSlotDecide).Enable());
    click("GLClassCommand", kSlotCancel);

    host::ui::Control& otherSlot = control("GLClass", 1);
    host::ui::Control& decide = control("GLClassCommand", kSlotDecide);
    const host::gdi::Point slotAt = otherSlot.originInForm();
    const host::gdi::Point decideAt = decide.originInForm();
    // Both clicks and the move are queued before one DoEvents, so the click on the decide's place
    // is handled while slot 1 is still opening.
    driver.click(slotAt.x + otherSlot.Width() / 2, slotAt.y + otherSlot.Height() / 2);
    driver.push(host::ui::InputEvent::move(decideAt.x + 5, decideAt.y + 5));
    driver.click(decideAt.x + 5, decideAt.y + 5);
    main->DoEvents();

    EXPECT_TRUE(decide.Visible()) << "the slot stays open";
    EXPECT_EQ(CTMP().GetClassName(1), lesson);
}

TEST_F(ClassScreenTest, AWholeWeekBuiltByClicksIsCommittedAndTaughtOnTheNextSchoolDay) {
    // The facade's types and per-student lessons for all 40 slots are recorded first, to prove
    // that nothing reaches the facade before the week is committed.
    std::map<int, std::int32_t> typesBefore;
    std::map<std::pair<std::string, int>, std::string> lessonsBefore;
    for (int s = 0; s < 40; ++s) {
        typesBefore[s] = data().GetClassTypeAsNumber(static_cast<std::int16_t>(s));
        for (const std::string& name : students)
            lessonsBefore[{name, s}] = lessonOf(name, s);
    }
    openTimetable();
    // Only slots 0, 1, 2 and 8 keep lessons: Monday periods 1 to 3 and Tuesday period 1.
    noLessonsBut({0, 1, 2, 8});
    setType(0, kWhole);
    setType(1, kIndividual);
    setType(2, kIndividual);
    setType(8, kIndividual);

    // Monday, period 1: the whole class, every student marked.
    click("GLClass", 0);
    ASSERT_TRUE(list().Visible());
    // Rows() is the last row index, so 5 means six student rows, 0 to 5, which is why the loops
    // run to r <= 5.
    ASSERT_EQ(list().Rows(), 5);
    for (int r = 0; r <= 5; ++r)
        EXPECT_TRUE(list().Checked(static_cast<std::int16_t>(r)));
    EXPECT_FALSE(button("GLClassGrid", kMarkAll).Enable()) << "a whole-class slot keeps every mark";
    clickRow(list(), 2);
    EXPECT_TRUE(list().Checked(2)) << "a click does not unmark a whole-class row";
    // An empty name list sets the group for the whole class, and every row takes the same lesson
    // and teacher.
    const Group whole = setGroup({});
    for (int r = 0; r <= 5; ++r) {
        EXPECT_EQ(list().GetData(static_cast<std::int16_t>(r), 2), whole.lesson);
        EXPECT_EQ(list().GetData(static_cast<std::int16_t>(r), 3), whole.teacher);
        EXPECT_TRUE(list().Checked(static_cast<std::int16_t>(r)));
    }
    ASSERT_TRUE(button("GLClassCommand", kSlotDecide).Enable());
    click("GLClassCommand", kSlotDecide);
    EXPECT_TRUE(slot(0).Visible()) << "back in the week view";

    // Individual slots: groups of one to five, each with its own lesson and teacher.
    struct GroupPlan {
        int slot;
        std::vector<std::vector<int>> groups;
    };
    const std::vector<GroupPlan> plans = {
        {.slot = 1, .groups = {{0}, {1, 2, 3, 4, 5}}},
        {.slot = 2, .groups = {{0, 1}, {2, 3, 4, 5}}},
        {.slot = 8, .groups = {{0, 1, 2}, {3, 4, 5}}},
    };
    // The lessons each student is expected to have per slot once the week is committed, with slot
    // 0 added for all after the loop.
    std::map<int, std::map<std::string, std::string>> planned; // slot -> student -> lesson
    for (const GroupPlan& plan : plans) {
        SCOPED_TRACE(plan.slot);
        click("GLClass", plan.slot);
        std::vector<Group> set;
        for (const std::vector<int>& members : plan.groups) {
            std::vector<std::string> names;
            for (int i : members)
                names.push_back(students[static_cast<std::size_t>(i)]);
            const Group group = setGroup(names);
            // Within one individual slot, each new group must differ in both lesson and teacher
            // from every group set before it.
            for (const Group& other : set) {
                EXPECT_NE(group.lesson, other.lesson);
                EXPECT_NE(group.teacher, other.teacher);
            }
            set.push_back(group);
            for (const std::string& name : names)
                planned[plan.slot][name] = group.lesson;
            EXPECT_EQ(button("GLClassData", 0).Text(), "") << "the next group starts from a new lesson";
            EXPECT_FALSE(button("GLClassSetting", kTeacher).Enable());
        }
        if (plan.slot == 1) writeLook("class_slot_individual.png");
        ASSERT_TRUE(button("GLClassCommand", kSlotDecide).Enable());
        click("GLClassCommand", kSlotDecide);
    }
    for (const std::string& name : students)
        planned[0][name] = whole.lesson;

    // Deciding slots changes only the edited copy, so the facade must still match the recorded
    // values here.
    for (int s = 0; s < 40; ++s) {
        EXPECT_EQ(data().GetClassTypeAsNumber(static_cast<std::int16_t>(s)), typesBefore[s]) << "uncommitted";
        for (const std::string& name : students)
            EXPECT_EQ(lessonOf(name, s), (lessonsBefore[{name, s}])) << "uncommitted slot " << s;
    }

    // Only the week commit writes the edited timetable into the facade.
    click("GLClasstoSchool", kWeekCommit);
    EXPECT_EQ(front(), "picSchool");
    EXPECT_TRUE(picSchool().Enabled());
    // Type numbers as stored: 1 for a whole-class slot, 2 for an individual one, 3 for no lesson.
    EXPECT_EQ(data().GetClassTypeAsNumber(0), 1);
    EXPECT_EQ(data().GetClassTypeAsNumber(1), 2);
    EXPECT_EQ(data().GetClassTypeAsNumber(3), 3);
    EXPECT_EQ(data().GetClassType(3), kNoLesson);
    for (const auto& [s, lessons] : planned)
        for (const auto& [name, lesson] : lessons)
            EXPECT_EQ(lessonOf(name, s), lesson) << "slot " << s << " " << name;

    // Sunday passes; Monday teaches what was committed.
    data().DateForword(1);
    // The ability the whole-class lesson trains, read before Monday passes so progress can be
    // compared.
    const int trained = abilityOf(whole.lesson);
    ASSERT_GE(trained, 0);
    std::map<std::string, long> before;
    for (const std::string& name : students)
        before[name] = progress(name, trained);
    std::vector<std::string> reports;
    // Every report raised while Monday passes is collected, and the subscription is dropped right
    // after so later tests see none.
    const auto token = data().Report.subscribe([&](std::string& text) { reports.push_back(text); });
    data().DateForword(1);
    data().Report.unsubscribe(token);

    const auto said = [&](const std::string& line) {
        return std::find(reports.begin(), reports.end(), line) != reports.end();
    };
    EXPECT_TRUE(said("1時間目は" + whole.lesson + "です"));
    EXPECT_TRUE(said("2時間目は個別授業です"));
    EXPECT_TRUE(said("3時間目は個別授業です"));
    // Slot 3, Monday's period 4, was set to no lesson, so no announcement of either kind may
    // appear for it.
    EXPECT_FALSE(said("4時間目は個別授業です") || said("4時間目は" + whole.lesson + "です")) << "no lesson";
    for (const std::string& name : students) {
        // A student counts as hurt when some report line starts with that student's name plus が
        // and contains 怪我.
        const bool hurt = std::any_of(reports.begin(), reports.end(), [&](const std::string& line) {
            return line.rfind(name + "が", 0) == 0 && line.find("怪我") != std::string::npos;
        });
        // Hurt students are skipped; every other student must show more level-and-experience than
        // before the day.
        if (hurt) continue;
        EXPECT_GT(progress(name, trained), before[name]) << name << " learnt from " << whole.lesson;
    }
}

TEST_F(ClassScreenTest, ASlotsTipTellsItsLessonAndWhetherItIsSound) {
    openTimetable();
    setType(0, kWhole);
    click("GLClass", 0);
    const Group whole = setGroup({});
    click("GLClassCommand", kSlotDecide);

    const host::gdi::Point at = slot(0).originInForm();
    // The move lands 10 pixels inside slot 0, so the tip describes that slot's settings.
    driver.push(host::ui::InputEvent::move(at.x + 10, at.y + 10));
    main->DoEvents();
    EXPECT_EQ(tip(), "授業名:" + whole.lesson + "\r\n教師名:" + whole.teacher +
                         "\r\n使用アイテム:\r\nこの時間の授業設定に問題はありません");
    // A right click turns the whole-class slot into an individual one, but the six students keep
    // the one lesson, which the tip reports as a fault.
    rightClick("GLClass", 0);
    EXPECT_EQ(slot(0).Text(), kIndividual);
    EXPECT_EQ(tip(), "この時間の授業設定におかしいところがあります\r\n"
                     "個別授業に6人以上が同じ授業を設定しています")
        << "the lessons stay when the type changes";
    // A point where the screen's general tip shows again.
    driver.push(host::ui::InputEvent::move(400, 500));
    main->DoEvents();
    EXPECT_EQ(tip(), "授業を設定します\r\n右クリックで全体と個別、休講と変わります");
}

TEST_F(ClassScreenTest,
       ThePickersAndTheApplyButtonNameTheirSubMenuAndTheTeacherPickerTellsTheHoveredTeacher) {
    openTimetable();
    setType(0, kWhole);
    click("GLClass", 0);
    const std::vector<std::pair<int, MenuKey>> buttons = {
        {kLesson, menu_key::kPickLesson},
        {kTeacher, menu_key::kPickTeacher},
    };
    // A lesson is picked first because the teacher picker stays disabled until there is one.
    pick(kLesson);
    for (const auto& [index, key] : buttons) {
        ASSERT_TRUE(button("GLClassSetting", index).Enable()) << key.name();
        click("GLClassSetting", index);
        EXPECT_EQ(data().GetSubMenu(), key) << key.name();
        if (index == kTeacher) {
            ASSERT_TRUE(pickGrid().Visible());
            const std::string teacher = pickGrid().GetData(0, 1);
            const int height = pickGrid().RowHeight();
            const host::gdi::Point at = pickGrid().originInForm();
            // The point is 40 pixels in and half a row below the header rows, the middle of the
            // first teacher row: with one header row of 20 pixels it is at.y + 30.
            driver.push(
                host::ui::InputEvent::move(at.x + 40, at.y + pickGrid().HeaderRows() * height + height / 2));
            main->DoEvents();
            EXPECT_EQ(tip(), data().GetClassTeacherData(teacher));
            EXPECT_FALSE(tip().empty());
            // Lower in the grid, where the tip falls back to the prompt.
            driver.push(host::ui::InputEvent::move(at.x + 40, at.y + 290));
            main->DoEvents();
            EXPECT_EQ(tip(), "教師を選択してください");
        }
        click("GLMSGCancel");
    }
    pick(kTeacher);
    click("GLClassSetting", kApply);
    EXPECT_EQ(data().GetSubMenu(), menu_key::kApplySetting);
}

TEST_F(ClassScreenTest, ThePickersOfAnIndividualSlotLeaveOutWhatAnotherGroupHas) {
    openTimetable();
    setType(1, kIndividual);
    click("GLClass", 1);
    // Student 1's row and its lesson cell before any edit, kept to check later that unmarked rows
    // and cancelled slots keep theirs.
    const auto second = static_cast<std::int16_t>(rowOf(list(), students[1]));
    const std::string unset = list().GetData(second, 2);
    EXPECT_FALSE(button("GLClassSetting", kTeacher).Enable()) << "no lesson picked yet";
    EXPECT_FALSE(button("GLClassSetting", kApply).Enable());
    const Group first = setGroup(studentsAt({0, 1}));

    // With students 0 and 1 already set, the lesson picker for student 2 must not offer their
    // lesson.
    mark(studentsAt({2}));
    click("GLClassSetting", kLesson);
    ASSERT_TRUE(picMSG().Visible());
    EXPECT_FALSE(picClass().Enabled());
    EXPECT_EQ(dialogText(), "授業を選択してください");
    EXPECT_FALSE(button("GLMSGExcute").Enable()) << "nothing picked yet";
    EXPECT_EQ(rowOf(pickGrid(), first.lesson), -1);
    writeLook("class_picker.png");
    // A second click on the same row takes the mark back, so Execute is disabled again.
    clickRow(pickGrid(), 0);
    EXPECT_TRUE(button("GLMSGExcute").Enable());
    clickRow(pickGrid(), 0);
    EXPECT_FALSE(button("GLMSGExcute").Enable()) << "the mark taken back";
    click("GLMSGCancel");
    EXPECT_TRUE(picClass().Enabled());
    EXPECT_EQ(button("GLClassData", kLesson).Text(), "") << "cancel picks nothing";

    const std::string lesson = pick(kLesson);
    click("GLClassSetting", kTeacher);
    EXPECT_EQ(dialogText(), lesson + "(" + std::to_string(data().GetClassNeedAbility(lesson)) + ")\r\n" +
                                "を担当する教師を選択してください");
    EXPECT_EQ(rowOf(pickGrid(), first.teacher), -1);
    click("GLMSGCancel");

    struct MarkCase {
        std::string name;
        std::vector<int> marked;
        bool apply;
    };
    pick(kTeacher);
    // Apply is enabled for one to four marked students but not for none.
    const std::vector<MarkCase> cases = {
        {.name = "none", .marked = {}, .apply = false},
        {.name = "one", .marked = {2}, .apply = true},
        {.name = "four", .marked = {2, 3, 4, 5}, .apply = true},
    };
    for (const MarkCase& c : cases) {
        std::vector<std::string> names;
        for (int i : c.marked)
            names.push_back(students[static_cast<std::size_t>(i)]);
        mark(names);
        EXPECT_EQ(button("GLClassSetting", kApply).Enable(), c.apply) << c.name;
    }
    // Marking all six puts six students on one lesson, which an individual slot refuses.
    click("GLClassGrid", kMarkAll);
    EXPECT_FALSE(button("GLClassSetting", kApply).Enable()) << "six on one lesson";
    // Invert turns all six marks into none.
    click("GLClassGrid", kInvert);
    for (int r = 0; r <= list().Rows(); ++r)
        EXPECT_FALSE(list().Checked(static_cast<std::int16_t>(r))) << r;

    mark(studentsAt({2, 3, 4, 5}));
    // Clearing empties the lesson, teacher and item cells of the marked rows, but keeps their
    // marks.
    click("GLClassGrid", kClearMarked);
    for (const std::string& name : studentsAt({2, 3, 4, 5})) {
        const auto row = static_cast<std::int16_t>(rowOf(list(), name));
        EXPECT_EQ(list().GetData(row, 2) + list().GetData(row, 3) + list().GetData(row, 4), "") << name;
        EXPECT_TRUE(list().Checked(row)) << name << " stays marked";
    }
    EXPECT_EQ(list().GetData(second, 2), first.lesson) << "unmarked rows keep theirs";
    EXPECT_FALSE(button("GLClassCommand", kSlotDecide).Enable()) << "four students without a lesson";
    click("GLClassGrid", kInvert);
    // Before the invert, rows of students 2 to 5 were marked; after it only those of students 0
    // and 1 are. Marking the empty rows then adds 2 to 5 back, so every row ends marked.
    click("GLClassGrid", kMarkEmpty);
    for (int r = 0; r <= list().Rows(); ++r)
        EXPECT_TRUE(list().Checked(static_cast<std::int16_t>(r))) << r << ": empty rows marked, marks kept";

    click("GLClassCommand", kSlotCancel);
    click("GLClass", 1);
    EXPECT_EQ(list().GetData(second, 2), unset) << "a cancelled slot keeps nothing";
}

TEST_F(ClassScreenTest, TheWeekCheckListsEveryBadSlotInOrderAndKeepsTheEdits) {
    // The school is given one of each of these items, so that a lesson using one of them can be
    // given an item.
    for (const char* item :
         {"木刀", "稽古槍", "練習用の弓", "鞍", "歴史書", "礼儀作法の本", "茶道具一式", "兵法入門", "工具箱",
          "木馬", "鉄の重り", "木のロザリオ", "水泳用具", "羽ペン", "鍛冶ハンマー"})
        managers(data()).items().ItemAdd(item, 1);
    openTimetable();
    noLessonsBut({0, 1, 2, 3});

    // Monday 1: two lessons in a whole-class slot (two groups, then the type turned).
    setType(0, kIndividual);
    click("GLClass", 0);
    setGroup(studentsAt({0, 1, 2}));
    setGroup(studentsAt({3, 4, 5}));
    click("GLClassCommand", kSlotDecide);
    setType(0, kWhole);
    EXPECT_EQ(tip().substr(tip().rfind("\r\n") + 2), "全体授業に、複数の授業が設定されています");

    // Monday 2: six students on one individual lesson.
    setType(1, kWhole);
    click("GLClass", 1);
    setGroup({});
    click("GLClassCommand", kSlotDecide);
    setType(1, kIndividual);

    // Monday 3: a lesson with an item the school then sells.
    setType(2, kWhole);
    click("GLClass", 2);
    std::string item;
    // Lesson rows 0 to 7 are tried in turn until one, with its teacher, enables the item picker.
    for (int lessonRow = 0; item.empty() && lessonRow < 8; ++lessonRow) {
        pick(kLesson, lessonRow);
        pick(kTeacher);
        if (button("GLClassSetting", kItem).Enable()) item = pick(kItem);
    }
    ASSERT_FALSE(item.empty()) << "a lesson that uses a held item";
    click("GLClassSetting", kApply);
    click("GLClassCommand", kSlotDecide);

    // Monday 4: a teacher no other slot has leaves the school after the slot is set.
    setType(3, kWhole);
    click("GLClass", 3);
    const Group left = setGroup({}, 0, 2);
    click("GLClassCommand", kSlotDecide);

    std::int16_t one = 1;
    managers(data()).items().ItemDelete(item, one);
    ASSERT_FALSE(data().CheckItem(item));
    managers(data()).teachers().SetCanceled(left.teacher);
    ASSERT_FALSE(data().CheckContractTeacher(left.teacher));

    // The commit runs the week check: each bad slot is named by day and period in slot order, and
    // the report blocks the class screen.
    click("GLClasstoSchool", kWeekCommit);
    EXPECT_EQ(reportText(), "月曜日1時間目\r\n全体授業に、複数の授業が設定されています\r\n"
                            "月曜日2時間目\r\n個別授業に6人以上が同じ授業を設定しています\r\n"
                            "月曜日3時間目\r\nアイテムが存在しません\r\n"
                            "月曜日4時間目\r\n教師が存在しません\r\n"
                            "におかしい設定があります\r\nここをクリックしてください");
    EXPECT_FALSE(picClass().Enabled());
    writeLook("class_week_check_failed.png");
    EXPECT_NE(lessonOf(students[0], 2), left.lesson) << "a bad week is not written";

    // Clicking the report closes it and gives the class screen back with its edits.
    click("GMSGReport");
    EXPECT_FALSE(control("GMSGReport").Visible());
    EXPECT_TRUE(picClass().Enabled());
    EXPECT_EQ(front(), "picClass");
    EXPECT_EQ(slot(1).Text(), kIndividual) << "the edits stay";

    // Mended, the week goes through.
    for (int s : {0, 1, 2, 3})
        setType(s, kNoLesson);
    // With every bad slot turned to no lesson, the check passes and the week is written.
    click("GLClasstoSchool", kWeekCommit);
    EXPECT_EQ(front(), "picSchool");
    EXPECT_EQ(data().GetClassTypeAsNumber(0), 3);
}

TEST_F(ClassScreenTest, ACopyButtonDroppedOnAnotherSlotCopiesAfterTheQuestion) {
    openTimetable();
    setType(0, kWhole);
    setType(1, kIndividual);
    setType(2, kNoLesson);
    setType(9, kWhole);
    const std::string facadeLesson = lessonOf(students[0], 9);
    click("GLClass", 9);
    std::vector<std::string> lessonsAt9;
    for (int r = 0; r <= list().Rows(); ++r)
        lessonsAt9.push_back(list().GetData(static_cast<std::int16_t>(r), 2));
    click("GLClassCommand", kSlotCancel);
    click("GLClass", 0);
    click("GLClassSetting", kLesson);
    // The whole-class lesson must differ from slot 9's first lesson, so the copy can be seen: if
    // the picker's first row is that lesson, row 1 is used.
    const int lessonRow = pickGrid().GetData(0, 1) == lessonsAt9.front() ? 1 : 0;
    click("GLMSGCancel");
    const Group whole = setGroup({}, lessonRow);
    click("GLClassCommand", kSlotDecide);

    struct Ignored {
        std::string name;
        std::string onto;
        int ontoIndex;
    };
    // Drops that are ignored with no question: slot 0 onto itself, a slot without the permit (slot
    // 4 is period 5) and a slot set to no lesson.
    const std::vector<Ignored> ignored = {
        {.name = "its own slot", .onto = "GLClass", .ontoIndex = 0},
        {.name = "itself", .onto = "GLClassCopy", .ontoIndex = 0},
        {.name = "a slot without the permit", .onto = "GLClass", .ontoIndex = 4},
        {.name = "a slot without lessons", .onto = "GLClass", .ontoIndex = 2},
    };
    for (const Ignored& c : ignored) {
        drag("GLClassCopy", 0, c.onto, c.ontoIndex);
        EXPECT_FALSE(picMSG().Visible()) << c.name;
        EXPECT_TRUE(picClass().Enabled()) << c.name;
    }
    click("GLClassCopy", 0);
    EXPECT_FALSE(picMSG().Visible()) << "a click is no drag";

    // A whole-class slot cannot be copied onto an individual one, so the dialog refuses.
    drag("GLClassCopy", 0, "GLClass", 1);
    ASSERT_TRUE(picMSG().Visible());
    EXPECT_EQ(dialogText(), "全体授業と個別授業では、コピーできません");
    EXPECT_FALSE(picClass().Enabled());
    click("GLMSGCancel");
    EXPECT_TRUE(picClass().Enabled());

    // Dropping on slot 9's copy button asks the same question as dropping on the slot.
    drag("GLClassCopy", 0, "GLClassCopy", 9);
    ASSERT_TRUE(picMSG().Visible());
    EXPECT_EQ(dialogText(), "月曜日1時間目の授業設定を\r\n火曜日2時間目の授業設定へ\r\nコピーします");
    click("GLMSGCancel");
    EXPECT_TRUE(picClass().Enabled());
    click("GLClass", 9);
    for (int r = 0; r <= list().Rows(); ++r)
        EXPECT_EQ(list().GetData(static_cast<std::int16_t>(r), 2), lessonsAt9[static_cast<std::size_t>(r)])
            << "いいえ copies nothing";
    click("GLClassCommand", kSlotCancel);

    // Answering yes copies the lessons and teachers into slot 9 of the edited timetable only.
    drag("GLClassCopy", 0, "GLClass", 9);
    ASSERT_TRUE(picMSG().Visible());
    click("GLMSGExcute");
    EXPECT_FALSE(picMSG().Visible());
    EXPECT_TRUE(picClass().Enabled());
    click("GLClass", 9);
    for (int r = 0; r <= list().Rows(); ++r) {
        EXPECT_EQ(list().GetData(static_cast<std::int16_t>(r), 2), whole.lesson);
        EXPECT_EQ(list().GetData(static_cast<std::int16_t>(r), 3), whole.teacher);
    }
    click("GLClassCommand", kSlotCancel);
    EXPECT_EQ(lessonOf(students[0], 9), facadeLesson) << "only the edited timetable changed";
}

TEST_F(ClassScreenTest, ACopyButtonLooksAsBeforeOnceItsDropIsAnswered) {
    openTimetable();
    setType(0, kWhole);
    setType(1, kIndividual);
    setType(9, kWhole);
    ctrGraphicalLabelLite& copy = button("GLClassCopy", 0);
    // Every pixel of copy button 0's bitmap, row by row, so looks can be compared as whole
    // vectors.
    const auto pixels = [&copy] {
        std::vector<host::gdi::COLORREF> all;
        for (int y = 0; y < copy.Height(); ++y)
            for (int x = 0; x < copy.Width(); ++x)
                all.push_back(copy.HDC().bitmap().pixel(x, y));
        return all;
    };
    const auto normal = pixels();
    const struct {
        const char* name;
        int onto;
        const char* answer;
    } drops[] = {
        {.name = "the copy question", .onto = 9, .answer = "GLMSGCancel"},
        {.name = "the refusal", .onto = 1, .answer = "GLMSGCancel"},
        {.name = "the copy made", .onto = 9, .answer = "GLMSGExcute"},
    };
    // Each drop is answered, either by cancel, by refusal or by the copy made, and then the button
    // must look as it did before any drag.
    for (const auto& d : drops) {
        drag("GLClassCopy", 0, "GLClass", d.onto);
        ASSERT_TRUE(picMSG().Visible()) << d.name;
        click(d.answer);
        ASSERT_TRUE(picClass().Enabled()) << d.name;
        EXPECT_TRUE(pixels() == normal) << d.name << ": the hover look stays";
    }
    writeLook("class_week_after_copy.png");
}

TEST_F(ClassScreenTest, OnOtherDaysTheTimetableIsOnlyShownAndNeverCommitted) {
    openTimetable();
    click("GLClasstoSchool", kWeekCancel);
    // On a later day the timetable opens read-only: commit is disabled and a right click keeps the
    // slot's type.
    startDay(5, 2);
    const std::string before = slot(0).Text();
    openTimetable();
    EXPECT_FALSE(button("GLClasstoSchool", kWeekCommit).Enable());
    rightClick("GLClass", 0);
    EXPECT_EQ(slot(0).Text(), before) << "lesson types change only on the first of a month";

    // The first of slots 0 to 3 that has a lesson is opened, and in it only cancel is enabled.
    for (int s = 0; s < 4; ++s)
        if (slot(s).Text() != kNoLesson) {
            click("GLClass", s);
            EXPECT_FALSE(button("GLClassSetting", kLesson).Enable());
            EXPECT_FALSE(button("GLClassGrid", kMarkAll).Enable());
            EXPECT_FALSE(button("GLClassCommand", kSlotDecide).Enable());
            EXPECT_TRUE(button("GLClassCommand", kSlotCancel).Enable());
            click("GLClassCommand", kSlotCancel);
            break;
        }
    // A click on the disabled commit leaves the class screen in front.
    click("GLClasstoSchool", kWeekCommit);
    EXPECT_EQ(front(), "picClass") << "the disabled button does nothing";
}

} // namespace

namespace {

using classtest::ClassGame;

TEST_F(ClassGame, AGrownSchoolsNewPictureShowsThroughTheClassScreensControls) {
    openTimetable();
    // Four pixels along row 3 of slot 0's look, which change if the school picture behind the
    // controls changes.
    auto corner = [&] {
        std::vector<host::gdi::COLORREF> pixels;
        for (int x : {3, 20, 50, 80})
            pixels.push_back(slot(0).look()->bitmap().pixel(x, 3));
        return pixels;
    };
    const auto before = corner();
    std::string image = "タイトル";
    // Raising SchoolScaleUp with a picture name must redraw slot 0 over the new school picture.
    data().SchoolScaleUp.raise(image);
    EXPECT_NE(corner(), before);
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(host::gdi::COLORREF colour) {
    auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        // The sRGB channel is turned into linear light: a channel of 215 gives 215/255 = 0.843,
        // then ((0.843 + 0.055) / 1.055)^2.4 ≈ 0.68.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights make gold RGB(255, 215, 0) come to about 0.2126 + 0.7152 × 0.68 ≈ 0.70.
    return 0.2126 * linear(host::gdi::GetRValue(colour)) + 0.7152 * linear(host::gdi::GetGValue(colour)) +
           0.0722 * linear(host::gdi::GetBValue(colour));
}

TEST_F(ClassGame, TheGoldDayAndPeriodNamesStandOnAGroundTheyCanBeReadOn) {
    openTimetable();
    host::gdi::DeviceContext frame(host::ui::Form::kClientWidth, host::ui::Form::kClientHeight);
    host::ui::Compose(main->form(), frame);
    const host::gdi::COLORREF gold = host::gdi::RGB(255, 215, 0);
    // Pixels with red over 200, green over 160 and blue under 90 count as gold lettering; all
    // others are ground.
    auto goldish = [&](host::gdi::COLORREF c) {
        return host::gdi::GetRValue(c) > 200 && host::gdi::GetGValue(c) > 160 && host::gdi::GetBValue(c) < 90;
    };
    const std::pair<std::string, int> names[] = {{"lblWeek", 5}, {"lblNumber", 8}};
    for (const auto& [name, count] : names) {
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(name + "(" + std::to_string(i) + ")");
            const host::ui::Control& text = control(name, i);
            ASSERT_TRUE(text.Visible());
            std::vector<double> ground;
            int lettering = 0;
            // Inside the frame, if there is one.
            for (int y = text.Top() + 2; y < text.Top() + text.Height() - 2; ++y)
                for (int x = text.Left() + 2; x < text.Left() + text.Width() - 2; ++x) {
                    // The scan stays 2 pixels inside each edge of the label, and each pixel is
                    // taken from the whole form composed into one frame.
                    const host::gdi::COLORREF pixel = frame.bitmap().pixel(x, y);
                    if (goldish(pixel))
                        ++lettering;
                    else
                        ground.push_back(luminance(pixel));
                }
            EXPECT_GT(lettering, 20) << "the gold text is drawn";
            ASSERT_FALSE(ground.empty());
            std::sort(ground.begin(), ground.end());
            // The lighter ground too (white clouds unwashed: about 1:1).
            const double lightGround = ground[ground.size() * 9 / 10];
            // The contrast ratio (gold + 0.05) / (ground + 0.05) must reach 2.5; with gold near
            // 0.70, the ground at that percentile may be at most about 0.25.
            EXPECT_GE((luminance(gold) + 0.05) / (lightGround + 0.05), 2.5);
        }
    }
}

TEST_F(ClassGame, TheGoldStudentRowsOfAPeriodStandOnAGroundTheyCanBeReadOn) {
    openTimetable();
    click("GLClass", 0);
    ASSERT_TRUE(list().Visible());
    host::gdi::DeviceContext frame(host::ui::Form::kClientWidth, host::ui::Form::kClientHeight);
    host::ui::Compose(main->form(), frame);
    writeLook("class_slot_rows.png");
    auto goldish = [&](host::gdi::COLORREF c) {
        return host::gdi::GetRValue(c) > 200 && host::gdi::GetGValue(c) > 160 && host::gdi::GetBValue(c) < 90;
    };
    const host::gdi::Point origin = list().originInForm();
    const int height = list().RowHeight();
    // Rows are checked from the top shown row only while they fit in the shown slots, header rows
    // counted.
    for (int r = list().TopRow(); r <= list().Rows(); ++r) {
        if (r - list().TopRow() + list().HeaderRows() >= list().ShownSlots()) break;
        SCOPED_TRACE("row " + std::to_string(r));
        // The pixel top of row r: with TopRow 0, one header row and rows 20 pixels high, row 0
        // starts at origin.y + 20.
        const int top = origin.y + (r - list().TopRow() + list().HeaderRows()) * height;
        std::vector<double> ground;
        int lettering = 0;
        // Each row is scanned 2 pixels inside its top and bottom, and from 2 pixels in at the left
        // to 30 pixels short of the list's right edge.
        for (int y = top + 2; y < top + height - 2; ++y)
            for (int x = origin.x + 2; x < origin.x + list().Width() - 30; ++x) {
                const host::gdi::COLORREF pixel = frame.bitmap().pixel(x, y);
                if (goldish(pixel))
                    ++lettering;
                else
                    ground.push_back(luminance(pixel));
            }
        EXPECT_GT(lettering, 20) << "the gold name is drawn";
        ASSERT_FALSE(ground.empty());
        std::sort(ground.begin(), ground.end());
        // The lighter ground, where the clouds are.
        const double lightGround = ground[ground.size() * 3 / 4];
        EXPECT_GE((luminance(host::gdi::RGB(255, 215, 0)) + 0.05) / (lightGround + 0.05), 2.5);
    }
}

} // namespace
