// Rules for the lesson items (section 14's kind 4): what each teaches in the
// lessons of its kind, played out on the item manager and a new school.
#include "content/data_check/data_check.h"
#include "content/data_check/new_school.h"
#include "content/data_check/played_items.h"

#include "economy/item_codes.h"
#include "host/text/width.h"
#include "students/abilities.h"
#include "students/mng_student_support.h"
#include "students/student/cls_student.h"
#include "students/student/cls_student_data.h"
#include "students/students_support.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int16_t kNewNature = 15;
constexpr int kLessons = 200;

struct LessonItem {
    std::string name;
    std::int32_t price = 0;
};

// The lesson items of the catalogue by kind, cheapest first.
std::map<std::int32_t, std::vector<LessonItem>> lessonItemsByKind(const MasterData& data,
                                                                  const clsMngItem& items) {
    std::map<std::int32_t, std::vector<LessonItem>> kinds;
    for (const auto& row : data.rows(GameDataSection::Items)) {
        if (row.size() != 8 || numberOf(row[1]) != item_type::kLesson) continue;
        const std::string name = host::text::toWide(row[0]);
        kinds[items.GetClassItemCheck(name)].push_back({name, items.GetSellItemPrice(name)});
    }
    for (auto& [kind, list] : kinds)
        std::stable_sort(list.begin(), list.end(),
                         [](const LessonItem& a, const LessonItem& b) { return a.price < b.price; });
    return kinds;
}

// The experience that completes the present bar of ability n at the
// level, found by adding experience to a student whose nature is far above.
std::int16_t needAt(std::int16_t n, std::int16_t level) {
    constexpr std::int16_t kHighNature = 100;
    auto completes = [&](std::int16_t count) {
        clsStudent probe;
        probe.SetStudentData(studentstest::abilityText({{1, n, level}, {3, n, kHighNature}}));
        probe.GetExperience(1, n, count);
        return probe.GetStudentData(clsStudentData::LevelBlock, n) > level;
    };
    std::int16_t lo = 0;
    std::int16_t hi = 32767;
    while (hi - lo > 1) {
        const auto mid = static_cast<std::int16_t>(lo + (hi - lo) / 2);
        (completes(mid) ? hi : lo) = mid;
    }
    return hi;
}

// The experience a level and its bar stand for, counted from level 0: a
// lesson that lifts a level is not read as teaching less.
long experienceAt(std::int16_t n, std::int16_t level, std::int16_t bar) {
    static std::map<std::pair<std::int16_t, std::int16_t>, std::int16_t> needs;
    long sum = bar;
    for (std::int16_t below = 0; below < level; ++below) {
        auto [at, added] = needs.try_emplace({n, below}, 0);
        if (added) at->second = needAt(n, below);
        sum += at->second;
    }
    return sum;
}

long experienceOf(clsStudent& student) {
    long sum = 0;
    for (std::int16_t n = 1; n <= ability::kCount; ++n)
        sum += experienceAt(n, student.GetStudentData(clsStudentData::LevelBlock, n),
                            student.GetStudentData(clsStudentData::ExperienceBlock, n)) +
               experienceAt(n, student.GetStudentData(clsStudentData::NatureLevelBlock, n),
                            student.GetStudentData(clsStudentData::NatureExperienceBlock, n));
    return sum;
}

// The most experience a student at the lesson's need gains from one lesson
// that teaches (not cut short by an injury) with the item held, taught by the
// starting teacher best at it.
long bestLesson(NewSchool& school, const clsClass& lesson, const std::string& item) {
    studentstest::StudentShape shape;
    shape.physical = 100;
    shape.abilities.clear();
    const auto level = std::max<std::int16_t>(1, lesson.NeedPoint());
    for (std::int16_t n = 1; n <= ability::kCount; ++n) {
        shape.abilities.push_back({1, n, level});
        shape.abilities.push_back({3, n, kNewNature});
    }
    school.enrol(shape, lesson, item);

    long best = 0;
    for (int i = 0; i < kLessons; ++i) {
        clsStudent& student = school.teachAfresh();
        if (student.Injury() == 0) best = std::max(best, experienceOf(student));
    }
    return best;
}

} // namespace

QUORVEL_DATA_RULE(
    "a dearer lesson item teaches more than a cheaper one of its kind in every lesson of the kind",
    [](const MasterData& data, Findings& findings) {
        playOnItems(data, findings, [&](clsMngItem& items, SilentServices&) {
            const std::unique_ptr<NewSchool> school = NewSchool::open(data, findings);
            if (!school) return;
            // One unit held of every lesson item, as the item store answers for it.
            school->items = [&items](const std::string& name) {
                return ClassItemStock{items.GetClassItemClassEffect(name),
                                      static_cast<std::int16_t>(items.GetClassItemClassRisk(name)), 1};
            };
            for (const auto& [kind, list] : lessonItemsByKind(data, items))
                for (std::size_t k = 1; k < list.size(); ++k) {
                    const LessonItem& cheaper = list[k - 1];
                    const LessonItem& dearer = list[k];
                    if (dearer.price == cheaper.price) continue;
                    for (const std::string& name : school->lessons.GetClassItemClass(kind)) {
                        const clsClass& lesson = school->lessons.GetClass(name);
                        const long more = bestLesson(*school, lesson, dearer.name);
                        const long less = bestLesson(*school, lesson, cheaper.name);
                        if (more <= less)
                            findings.add("lesson " + name + ": " + dearer.name + " (" +
                                         std::to_string(dearer.price) + ") teaches " + std::to_string(more) +
                                         ", " + cheaper.name + " (" + std::to_string(cheaper.price) + ") " +
                                         std::to_string(less));
                    }
                }
        });
    });
