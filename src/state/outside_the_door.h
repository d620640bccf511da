#pragma once

#include <array>
#include <string_view>

// Every facade member that may change the game (every one not declared
// const) goes through clsData::checkedCommand, those that cost nothing under
// kNoCharge, so one that fails midway leaves the game as it was. These do
// not, each with why; the checked commands' tests hold every member to one
// list or the other.
namespace outside_the_door {

struct Member {
    std::string_view name;
    std::string_view why;
};

inline constexpr std::string_view kLaysAGame =
    "lays the catalogues or a new game: there is no running game to put back";
inline constexpr std::string_view kOneField =
    "sets one field, which cannot fail halfway; a guarded command puts it back with the game";
inline constexpr std::string_view kOffers =
    "makes offers anew (this month's newcomers, the sponsor offers) that the next showing replaces whole";
inline constexpr std::string_view kAnswers =
    "answers and changes nothing; not const only because the manager it asks is not";
inline constexpr std::string_view kDeveloper =
    "a developer routine, which skips the screens' checks on purpose";

inline constexpr std::array kMembers{
    Member{"SetGameData", kLaysAGame},
    Member{"SetDataInit", kLaysAGame},
    Member{"TestPlay", kLaysAGame},
    Member{"LoadSaveData",
           "stages the whole save and replaces the running game only once every part has loaded"},
    Member{"SaveSaveData", "writes a file and changes no state"},
    Member{"DateForword",
           "the day engine guards each run itself (guardedCommand), then raises its end event"},
    Member{"ClassForword",
           "the day engine guards each run itself (guardedCommand), then raises its end event"},
    Member{"GetGridData", kOffers},
    Member{"CreateStudent", kOffers},
    Member{"SetMenu", kOneField},
    Member{"SetSubMenu", kOneField},
    Member{"SetWinnerUnit", kOneField},
    Member{"CheckItem", kAnswers},
    Member{"GetSchoolTips", kAnswers},
    Member{"GetRankUpCondition", kAnswers},
    Member{"GetConstructClass", kAnswers},
    Member{"GetClassItemClass", kAnswers},
    Member{"TestStudy", kDeveloper},
    Member{"TestArbeit", kDeveloper},
    Member{"TestLineCalc", kDeveloper},
    Member{"WriteErrorLog", kDeveloper},
};

} // namespace outside_the_door
