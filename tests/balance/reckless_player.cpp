/*
 * Each day keeps three teachers with no money held back; on day one it books the lessons beyond
 * the class; a tournament entered ends the day, otherwise each week's last day sends a quest with
 * the flag set.
 */
#include "balance/reckless_player.h"
#include "balance/balance_calendar.h"

#include <algorithm>

namespace {

constexpr long kTeachersKept = 3;

} // namespace

using balance_calendar::kDaysPerWeek;

void RecklessPlayer::beforeDay() {
    hireTeachers(kTeachersKept, 0);
    if (day() == 1) bookLessonsBeyondTheClass();
    if (enterTournament()) return;
    if (day() % kDaysPerWeek == 0) sendQuest(true);
}

void RecklessPlayer::bookLessonsBeyondTheClass() {
    std::vector<Lesson> lessons = bookableLessons();
    if (lessons.empty()) return;
    // The stable sort keeps the offered order among equal needs, so front() is the first lesson of
    // the highest need, booked alone when no lesson's need exceeds its ability's median level.
    std::stable_sort(lessons.begin(), lessons.end(),
                     [](const Lesson& a, const Lesson& b) { return a.need > b.need; });
    std::vector<std::string> names;
    for (const Lesson& lesson : lessons)
        if (lesson.need > medianLevel(lesson.ability)) names.push_back(lesson.name);
    if (names.empty()) names.push_back(lessons.front().name);
    bookLessons(names);
}
