#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The message types that key the modal dialog's opening, confirmation,
// cancel and closing, and the two report-box views that share the closing.
// A type is declared by its entry in kEntries: its constant takes its number
// from there (a name the list lacks does not compile) and kAll is the list.
namespace message_type {

struct Entry {
    std::string_view name;
    std::int32_t number;
};

inline constexpr std::array kEntries{
    // Buying or selling shares of a company.
    Entry{"kShares", 2},
    // Having an item made at the processing shop.
    Entry{"kProcessing", 4},
    // Exchanging tickets for items.
    Entry{"kTickets", 5},
    // Spending kingdom points.
    Entry{"kPointExchange", 6},
    // Applying for a building or installation at the permit office.
    Entry{"kPermitOffice", 7},
    // Buying or selling at the item shop.
    Entry{"kItemShop", 8},
    // Admitting the marked newcomers of a new year.
    Entry{"kAdmission", 9},
    // Hiring the teacher or scout on offer.
    Entry{"kContract", 10},
    // Ending a teacher's contract.
    Entry{"kTeacherCancel", 11},
    // Using an item on a student.
    Entry{"kUseItem", 12},
    // Career guidance.
    Entry{"kCourse", 13},
    // Contracting the marked new sponsors of a new year.
    Entry{"kNewSponsors", 14},
    // The lesson, teacher or item of a timetable slot.
    Entry{"kTimetablePicker", 15},
    // The week's timetable faults shown in the report box.
    Entry{"kTimetableFaults", 16},
    // A unit's formation.
    Entry{"kFormation", 17},
    // The day commands wait until every timetable is set.
    Entry{"kTimetableNotFinished", 18},
    // A unit's battle item.
    Entry{"kBattleItem", 19},
    // The turn's message log shown in the report box.
    Entry{"kMessageLog", 20},
    // The whole school working a part-time job.
    Entry{"kArbeit", 21},
    // A tournament's notice, waited on by the match.
    Entry{"kTournamentNotice", 22},
    // Going to a training camp.
    Entry{"kCamp", 23},
    // An item placed in a building.
    Entry{"kBuildingItem", 24},
    // A teacher's bonus.
    Entry{"kBonus", 25},
    // Saving to or loading from the chosen save slot.
    Entry{"kSave", 26},
    Entry{"kLoad", 27},
    // Whether the player wants to see the opening.
    Entry{"kOpeningQuestion", 28},
    // Back to the title: the game is reset.
    Entry{"kReturnToTitle", 29},
    // A timetable slot copy: refused between a whole-class and an individual
    // slot, or asked to be confirmed.
    Entry{"kClassCopyRefused", 30},
    Entry{"kClassCopyQuestion", 31},
};

// The number of the listed type of that name; a name the list lacks is no
// constant and does not compile.
consteval std::int32_t listed(std::string_view name) {
    for (const Entry& entry : kEntries)
        if (entry.name == name) return entry.number;
    throw "not a listed message type";
}

consteval bool namesAndNumbersDistinct() {
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        for (std::size_t j = i + 1; j < kEntries.size(); ++j)
            if (kEntries[i].name == kEntries[j].name || kEntries[i].number == kEntries[j].number)
                return false;
    return true;
}
static_assert(namesAndNumbersDistinct(), "two message types share a name or a number");

inline constexpr std::int32_t kShares = listed("kShares");
inline constexpr std::int32_t kProcessing = listed("kProcessing");
inline constexpr std::int32_t kTickets = listed("kTickets");
inline constexpr std::int32_t kPointExchange = listed("kPointExchange");
inline constexpr std::int32_t kPermitOffice = listed("kPermitOffice");
inline constexpr std::int32_t kItemShop = listed("kItemShop");
inline constexpr std::int32_t kAdmission = listed("kAdmission");
inline constexpr std::int32_t kContract = listed("kContract");
inline constexpr std::int32_t kTeacherCancel = listed("kTeacherCancel");
inline constexpr std::int32_t kUseItem = listed("kUseItem");
inline constexpr std::int32_t kCourse = listed("kCourse");
inline constexpr std::int32_t kNewSponsors = listed("kNewSponsors");
inline constexpr std::int32_t kTimetablePicker = listed("kTimetablePicker");
inline constexpr std::int32_t kTimetableFaults = listed("kTimetableFaults");
inline constexpr std::int32_t kFormation = listed("kFormation");
inline constexpr std::int32_t kTimetableNotFinished = listed("kTimetableNotFinished");
inline constexpr std::int32_t kBattleItem = listed("kBattleItem");
inline constexpr std::int32_t kMessageLog = listed("kMessageLog");
inline constexpr std::int32_t kArbeit = listed("kArbeit");
inline constexpr std::int32_t kTournamentNotice = listed("kTournamentNotice");
inline constexpr std::int32_t kCamp = listed("kCamp");
inline constexpr std::int32_t kBuildingItem = listed("kBuildingItem");
inline constexpr std::int32_t kBonus = listed("kBonus");
inline constexpr std::int32_t kSave = listed("kSave");
inline constexpr std::int32_t kLoad = listed("kLoad");
inline constexpr std::int32_t kOpeningQuestion = listed("kOpeningQuestion");
inline constexpr std::int32_t kReturnToTitle = listed("kReturnToTitle");
inline constexpr std::int32_t kClassCopyRefused = listed("kClassCopyRefused");
inline constexpr std::int32_t kClassCopyQuestion = listed("kClassCopyQuestion");

// Every message type: each has exactly one row in the dialog table.
inline constexpr std::array<std::int32_t, kEntries.size()> kAll = [] {
    std::array<std::int32_t, kEntries.size()> numbers{};
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        numbers[i] = kEntries[i].number;
    return numbers;
}();

} // namespace message_type
