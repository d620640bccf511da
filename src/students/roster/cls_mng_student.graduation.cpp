/*
 * Runs the end of the school year and the monthly life of graduates for the student manager.
 * Graduate moves each remaining student up a year, or turns them into a graduate or drops them,
 * depending on the course admission result. MonthlyGraduateCheck grows every graduate each month,
 * and ages them in some months; in the other months it may drop graduates who lose contact or move
 * them to a new course. SetSponsorData turns each graduate's course into points on one career
 * line. Both loops walk a copy of the names, so entries can be removed while they run, and
 * graduates change only through changeGraduates.
 */
#include "students/roster/cls_mng_student.h"

#include "host/runtime/rounding.h"
#include "host/runtime/saturate.h"
#include "platform/rules/mdl_zrd_func.h"
#include "platform/services/game_services.h"
#include "platform/sound/sound_names.h"
#include "school/system/cls_sponsor_condition.h"
#include "students/abilities.h"
#include "students/courses.h"

#include <array>
#include <optional>

using host::runtime::IntDiv;
using host::runtime::saturate16;
using mdlZRDFunc::GetCourseName;
using mdlZRDFunc::RandomInt;

namespace {

// The percentage of the monthly contact roll, by course 1..28.
constexpr std::array<std::int16_t, course::kCount> kContactRisk = {
    3, 8, 12, 16, 14, 24, 18, 3, 7, 11, 2, 2, 1, 6, 0, 2, 2, 4, 10, 3, 13, 7, 6, 5, 2, 2, 2, 6,
};

// Courses outside 1..28 carry no risk; course 5, for example, reads kContactRisk[4], which is 14.
std::int16_t contactRisk(std::int32_t course) {
    if (course < 1 || course > static_cast<std::int32_t>(kContactRisk.size())) return 0;
    return kContactRisk[static_cast<std::size_t>(course - 1)];
}

// The monthly contact roll: the Luck roll, then the age roll, always drawn.
bool losesContact(const clsGraduate& graduate) {
    const std::int16_t luck = graduate.GetAbility(ability::kLuck);
    bool lost = false;
    // Only when this draw is at or below the course's percentage is Luck compared with a second
    // draw, and a draw above Luck loses contact.
    if (RandomInt(0, 100) <= contactRisk(graduate.Course())) {
        lost = luck < RandomInt(0, 101);
    }
    // This draw happens at every age, even where the result ignores it.
    const std::int16_t r3 = RandomInt(0, 100);
    const std::int16_t age = graduate.Age();
    // From 60 on, contact is lost whatever the rolls were.
    if (age >= 60) return true;
    // Luck 800 at age 55 gives 60 - 2 = 58, so any r3 from 0 to 57 loses contact.
    if (age >= 50) return lost || r3 < 60 - IntDiv(luck, 400);
    if (age >= 40) return lost || r3 < 40 - IntDiv(luck, 300);
    // Luck 250 at age 35 gives 20 - 2 = 18.
    if (age >= 30) return lost || r3 < 20 - IntDiv(luck, 125);
    return lost;
}

// Copies identity, course and both the nature and present value of every ability 1..kCount, and
// stamps the given year as the graduation year.
clsGraduate graduateOf(const clsStudent& student, std::int16_t year) {
    clsGraduate graduate;
    graduate.Name(student.Name());
    graduate.Age(student.Age());
    graduate.Character(student.Character());
    graduate.ComingFrom(student.ComingFrom());
    graduate.Course(student.Course());
    graduate.GraduateYear(year);
    for (std::int16_t k = 1; k <= ability::kCount; ++k) {
        graduate.SetNatureAbility(k, student.GetNatureAbility(k));
        graduate.SetPresentAbility(k, student.GetAbility(k));
    }
    return graduate;
}

enum class Line {
    LineLeader,
    Knight,
    Soldier,
    Gambler,
    Ninja,
    Merchant,
    Traverer,
    Adventurer,
    Engineer,
    Scholar,
    Hunter
};

struct SponsorWeight {
    Line line;
    std::int16_t points;
};

// Maps a course to the career line it feeds and its points; courses not listed return nullopt and
// add nothing to the sponsor data.
std::optional<SponsorWeight> sponsorWeight(std::int32_t course) {
    switch (course) {
    case course::kTactician:
        return SponsorWeight{Line::LineLeader, 6};
    case course::kChancellor:
        return SponsorWeight{Line::LineLeader, 18};
    case course::kPolitician:
        return SponsorWeight{Line::LineLeader, 9};
    case course::kKnight:
        return SponsorWeight{Line::Knight, 5};
    case course::kGeneral:
        return SponsorWeight{Line::Knight, 10};
    case course::kKnightCommander:
        return SponsorWeight{Line::Knight, 7};
    case course::kSoldierCaptain:
        return SponsorWeight{Line::Soldier, 2};
    case course::kSoldier:
        return SponsorWeight{Line::Soldier, 1};
    case course::kIdler:
        return SponsorWeight{Line::Gambler, 1};
    case course::kAstrologer:
        return SponsorWeight{Line::Gambler, 4};
    case course::kSage:
        return SponsorWeight{Line::Gambler, 10};
    case course::kNinja:
        return SponsorWeight{Line::Ninja, 1};
    case course::kChunin:
        return SponsorWeight{Line::Ninja, 4};
    case course::kJonin:
        return SponsorWeight{Line::Ninja, 10};
    case course::kMerchant:
        return SponsorWeight{Line::Merchant, 1};
    case course::kGreatMerchant:
        return SponsorWeight{Line::Merchant, 3};
    case course::kMagnate:
        return SponsorWeight{Line::Merchant, 7};
    case course::kTraveller:
        return SponsorWeight{Line::Traverer, 1};
    case course::kAdventurer:
        return SponsorWeight{Line::Adventurer, 1};
    case course::kEngineer:
        return SponsorWeight{Line::Engineer, 1};
    case course::kMaster:
        return SponsorWeight{Line::Engineer, 5};
    case course::kArtisan:
        return SponsorWeight{Line::Engineer, 30};
    case course::kScholar:
        return SponsorWeight{Line::Scholar, 1};
    case course::kHunter:
        return SponsorWeight{Line::Hunter, 1};
    default:
        return std::nullopt;
    }
}

// Adds to one career line, held at the 16-bit range.
void addPoints(clsSponsorCondition& c, SponsorWeight w) {
    // The sum is taken in 64 bits and then saturated, so a line already near the 16-bit maximum
    // stays at that maximum instead of wrapping.
    auto plus = [&](std::int64_t now) { return saturate16(now + w.points); };
    switch (w.line) {
    case Line::LineLeader:
        c.LineLeader(plus(c.LineLeader()));
        break;
    case Line::Knight:
        c.Knight(plus(c.Knight()));
        break;
    case Line::Soldier:
        c.Soldier(plus(c.Soldier()));
        break;
    case Line::Gambler:
        c.Gambler(plus(c.Gambler()));
        break;
    case Line::Ninja:
        c.Ninja(plus(c.Ninja()));
        break;
    case Line::Merchant:
        c.Merchant(plus(c.Merchant()));
        break;
    case Line::Traverer:
        c.Traverer(plus(c.Traverer()));
        break;
    case Line::Adventurer:
        c.Adventurer(plus(c.Adventurer()));
        break;
    case Line::Engineer:
        c.Engineer(plus(c.Engineer()));
        break;
    case Line::Scholar:
        c.Scholar(plus(c.Scholar()));
        break;
    case Line::Hunter:
        c.Hunter(plus(c.Hunter()));
        break;
    }
}

} // namespace

void clsMngStudent::Graduate(std::int16_t schoolYears, std::int16_t year) {
    for (const auto& name : rosterNames()) {
        auto* entry = students_.find(name);
        if (!entry) continue;
        clsStudent& student = **entry;
        // With schoolYears 3, a second-year student aged 19 moves up, while one aged 20 leaves
        // whatever the year.
        if (student.SchoolYear() < schoolYears && student.Age() < 20) {
            student.ForwordYear();
            continue;
        }
        // The course name is read here because the student object goes away with the roster entry
        // below.
        const bool admitted = course_.EnableCourse(student);
        const std::string courseName = GetCourseName(student.Course());
        if (admitted) changeGraduates().add(graduateOf(student, year), name);
        // current_ must stop pointing at the student before the student is removed.
        current_ = placeholder_.get();
        students_.remove(name);

        // Every student who leaves gets this report, then a second report for the new job or, with
        // the boo sound, for the failure.
        std::string message = name + "が卒業しました";
        Report.raise(message);
        if (admitted) {
            message = name;
            message += "は";
            message += courseName;
            message += "に就職しました";
        } else {
            Services().SoundPlay(sound_name::kBoo);
            message = name + "は就職に失敗して行方不明になりました";
        }
        Report.raise(message);
    }
}

void clsMngStudent::MonthlyGraduateCheck(bool addAge) {
    GraduateList& graduates = changeGraduates();
    // The names are copied because lost graduates are removed inside the loop.
    std::vector<std::string> names;
    for (const auto& graduate : graduates)
        names.push_back(graduate.Name());
    for (const auto& name : names) {
        auto* entry = graduates.find(name);
        if (!entry) continue;
        clsGraduate& graduate = *entry;
        graduate.AbilityUp();
        // An ageing month only ages, so lost contact and course changes are checked only in the
        // other months.
        if (addAge) {
            graduate.Age(saturate16(std::int64_t{graduate.Age()} + 1));
            continue;
        }
        const std::int32_t course = graduate.Course();
        std::string message;
        if (losesContact(graduate)) {
            graduates.remove(name);
            message = GetCourseName(course) + "の" + name + "と連絡が取れなくなりました";
            Report.raise(message);
            continue;
        }
        std::int32_t target = 0;
        if (!course_.DecideChange(graduate, target)) continue;
        // An adventurer becoming a knight skips ChangeCourse and gets its own message; any other
        // change happens only if ChangeCourse accepts it.
        if (course == course::kAdventurer && target == course::kKnight) {
            message = name + "は冒険中に貴族の娘を助け、騎士になったと連絡がありました";
        } else if (course_.ChangeCourse(graduate, target)) {
            message = name + "は" + GetCourseName(course) + "から" + GetCourseName(target) +
                      "になったと連絡がありました";
        } else {
            continue;
        }
        // The old course was saved in course before this call, so the message still names the
        // previous course.
        graduate.CourseChange(target);
        Report.raise(message);
    }
}

bool clsMngStudent::CheckEnableGraduate() const {
    // True when at least one graduate exists.
    return !graduates_->empty();
}

// Two Chancellor graduates, for example, add 18 each, 36 in total, to LineLeader.
void clsMngStudent::SetSponsorData(clsSponsorCondition& condition) const {
    for (const auto& graduate : *graduates_)
        if (auto weight = sponsorWeight(graduate.Course())) addPoints(condition, *weight);
}
