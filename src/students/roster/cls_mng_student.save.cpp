/*
 * Turns the student manager's state into one save text and back again. GetSaveData joins five
 * sections with "/" (students, graduates, saved teams, timetable and quest teams), and each
 * section is a list of lines joined by CRLF. SetSaveData reads the sections in that same order
 * into local records and validates the timetable, replacing the manager's state only after
 * everything has parsed. savedNames gathers every lesson, item, formation and quest name that the
 * state refers to. brokenReference returns a message for the first inconsistency it finds between
 * quest teams, the timetable and the students, or an empty string when there is none.
 */
#include "students/roster/cls_mng_student.h"

#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"

#include <vector>

namespace {

constexpr int kSections = 5;
constexpr const char* kNoData = "nodata";
// Indexed by DayofWeek()-1, so only weekdays 1..5 are valid here.
constexpr const char* kWeekdayNames[] = {"月", "火", "水", "木", "金"};

// "月曜日1時間目" of a timetable slot.
std::string periodName(const clsClassSchedule& slot) {
    return std::string(kWeekdayNames[slot.DayofWeek() - 1]) + "曜日" + std::to_string(slot.Number()) +
           "時間目";
}

// The entries overloads only size the reserve in joinLines, for either a runtime Collection or a
// fixed std::array.
template <class T> std::size_t entries(const host::runtime::Collection<T>& list) {
    return static_cast<std::size_t>(list.count());
}
template <class T, std::size_t N> std::size_t entries(const std::array<T, N>&) {
    return N;
}

// Each entry is turned into one line by text, and the lines are joined with CRLF; an empty range
// yields an empty string.
template <class Range, class Text> std::string joinLines(const Range& range, Text text) {
    std::vector<std::string> lines;
    lines.reserve(entries(range));
    for (const auto& entry : range)
        lines.push_back(text(entry));
    return host::runtime::Join(lines, "\r\n");
}

} // namespace

std::string clsMngStudent::GetSaveData() const {
    // The section order here must match the section indices read in SetSaveData.
    return host::runtime::Join({GetStudentSaveData(), GetGraduateSaveData(), GetUnitSaveData(),
                                GetTimetableSaveData(), GetQuestTeamSaveData()},
                               "/");
}

void clsMngStudent::SetSaveData(std::string_view sData) {
    using host::runtime::SplitViews;
    const auto sections =
        host::runtime::SplitFieldViews(sData, "/", kSections, "student save text", kSections);

    // Everything is read into new records first; the manager changes only
    // once the whole text has been read.
    StudentList students;
    for (const auto& line : SplitViews(sections[0], "\r\n")) {
        // Each student is attached to the manager as it is created and keyed by the name read from
        // its own line.
        auto student = attach(std::make_unique<clsStudent>());
        student->SetSaveData(line);
        const std::string name = student->Name();
        students.add(std::move(student), name);
    }

    host::runtime::Collection<clsGraduate> graduates;
    for (const auto& line : SplitViews(sections[1], "\r\n")) {
        clsGraduate graduate;
        graduate.SetSaveData(line);
        const std::string name = graduate.Name();
        graduates.add(std::move(graduate), name);
    }

    const auto unitLines =
        host::runtime::SplitFieldViews(sections[2], "\r\n", SavedTeams, "saved-team section", SavedTeams);
    std::array<clsUnitData, SavedTeams> units;
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i].SetSaveData(unitLines[i]);

    std::array<clsClassSchedule, clsMngSchedule::SlotCount> slots;
    const auto slotLines = SplitViews(sections[3], "\r\n");
    // A timetable with the wrong number of lines is rejected before any slot is parsed.
    if (slotLines.size() != slots.size())
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                          "the timetable has " + std::to_string(slotLines.size()) +
                                              " lines, not " + std::to_string(slots.size()));
    for (std::size_t i = 0; i < slotLines.size(); ++i) {
        slots[i].SetSaveData(slotLines[i]);
        // Each line names its own weekday and period; the screens rely on them.
        const auto weekday = static_cast<std::int16_t>(i / clsMngSchedule::Periods + 1);
        const auto period = static_cast<std::int16_t>(i % clsMngSchedule::Periods + 1);
        if (slots[i].DayofWeek() != weekday || slots[i].Number() != period)
            throw host::runtime::RuntimeError(
                host::runtime::ErrorNumber::InvalidCall,
                "timetable line " + std::to_string(i + 1) + " \"" + std::string(slotLines[i]) +
                    "\" is not weekday " + std::to_string(weekday) + ", period " + std::to_string(period));
    }

    host::runtime::Collection<clsUnitData> questTeams;
    // GetQuestTeamSaveData writes "nodata" for no teams; any section starting with "noda" is read
    // as an empty quest list.
    if (!host::runtime::Like(sections[4], "noda*")) {
        for (const auto& line : SplitViews(sections[4], "\r\n")) {
            clsUnitData team;
            team.SetSaveData(line);
            const std::string quest = team.QuestName();
            questTeams.add(std::move(team), quest);
        }
    }

    // current_ is moved to the placeholder first, because the students it may point at are
    // replaced just below.
    current_ = placeholder_.get();
    students_ = std::move(students);
    // A new shared list is built, so any snapshot still holding the old graduate list keeps it
    // unchanged.
    graduates_ = std::make_shared<GraduateList>(std::move(graduates));
    units_ = std::move(units);
    for (std::size_t i = 0; i < slots.size(); ++i)
        *schedule_[i] = std::move(slots[i]);
    questTeams_ = std::move(questTeams);
}

clsMngStudent::SavedNames clsMngStudent::savedNames() const {
    SavedNames names;
    // Empty names are never collected.
    const auto addNonEmpty = [](std::set<std::string>& to, const std::string& name) {
        if (!name.empty()) to.insert(name);
    };
    const auto addSlot = [&](const clsClassSchedule& slot) {
        // A student's own slots contribute their lesson name whatever their class type, unlike the
        // school slots below.
        addNonEmpty(names.lessons, slot.ClassName());
        addNonEmpty(names.items, slot.UseItem());
    };
    // A school period of individual lessons or none names no lesson of its
    // own: its lesson field holds the period's picture.
    for (const auto& slot : schedule_) {
        if (slot->ClassType() == clsClassSchedule::WholeClass) addNonEmpty(names.lessons, slot->ClassName());
        addNonEmpty(names.items, slot->UseItem());
    }
    for (const auto& student : students_)
        for (std::int16_t day = 1; day <= clsMngSchedule::Weekdays; ++day)
            for (std::int16_t period = 1; period <= clsMngSchedule::Periods; ++period)
                addSlot(*student->GetClassSchedule(day, period));
    // Saved teams and quest teams both contribute their formation and item names; only quest teams
    // add a quest name.
    const auto addTeam = [&](const clsUnitData& team) {
        addNonEmpty(names.formations, team.LineName());
        addNonEmpty(names.items, team.ItemName());
    };
    for (const clsUnitData& unit : units_)
        addTeam(unit);
    for (const clsUnitData& team : questTeams_) {
        addTeam(team);
        addNonEmpty(names.quests, team.QuestName());
    }
    return names;
}

std::string clsMngStudent::brokenReference() const {
    // First check: every non-empty quest member must still be a student.
    for (const clsUnitData& team : questTeams_)
        for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n)
            if (const std::string member = team.Lines(n); !member.empty() && !students_.contains(member))
                return "依頼「" + team.QuestName() + "」のメンバー「" + member + "」は生徒にいません";
    for (const auto& slot : schedule_) {
        // Only whole-class and individual periods are taught, so only they have student slots to
        // check.
        const bool taught = slot->ClassType() == clsClassSchedule::WholeClass ||
                            slot->ClassType() == clsClassSchedule::Individual;
        // A whole-class period must have both a lesson and a teacher, or neither.
        if (slot->ClassType() == clsClassSchedule::WholeClass &&
            slot->ClassName().empty() != slot->ClassTeacher().empty())
            return "時間割の" + periodName(*slot) + "に授業と教師の片方しかありません";
        if (!taught) continue;
        for (const auto& student : students_) {
            // Each student's own slot at the same weekday and period must not have a teacher
            // without a lesson.
            const clsClassSchedule& own = *student->GetClassSchedule(slot->DayofWeek(), slot->Number());
            if (own.ClassName().empty() && !own.ClassTeacher().empty())
                return student->Name() + "の時間割の" + periodName(*slot) + "に授業のない教師がいます";
        }
    }
    // The empty string means no inconsistency was found.
    return "";
}

std::string clsMngStudent::GetStudentSaveData() const {
    return joinLines(students_, [](const auto& student) { return student->GetSaveData(); });
}

std::string clsMngStudent::GetGraduateSaveData() const {
    return joinLines(*graduates_, [](const clsGraduate& graduate) { return graduate.GetSaveData(); });
}

std::string clsMngStudent::GetUnitSaveData() const {
    return joinLines(units_, [](const clsUnitData& unit) { return unit.GetSaveData(); });
}

std::string clsMngStudent::GetTimetableSaveData() const {
    return joinLines(schedule_, [](const auto& slot) { return slot->GetSaveData(); });
}

std::string clsMngStudent::GetQuestTeamSaveData() const {
    // An empty quest list is written as the "nodata" marker rather than as an empty section.
    if (questTeams_.empty()) return kNoData;
    return joinLines(questTeams_, [](const clsUnitData& team) { return team.GetSaveData(); });
}
