#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"

#include <cstdint>
#include <optional>
#include <string>

// The rows of the school screen's and the town's list grids, the ability
// columns and detail grids of the open list, and the tips of its rows.
class SchoolListFacade {
  public:
    virtual ~SchoolListFacade() = default;

    // The rows of the open menu's grid, built by the manager that owns them;
    // pData chooses the view where a menu has several (a tab or the toggle's
    // caption). None where the menu, sub-menu or key has no grid. "新入生"
    // makes this month's newcomers anew and "新規スポンサー" draws new offers
    // on every call.
    virtual std::optional<host::runtime::Collection<clsGetGridData>>
    GetGridData(const std::string& pData) = 0;
    // By the open menu (and sub-menu): each person's name and ability
    // Number + 1, keyed by name; none where the list has no abilities.
    virtual std::optional<host::runtime::Collection<clsGetGridData>>
    GetAbilityNumber(std::int16_t Number) const = 0;
    // The ability grid of the person of the open list; none where the list has none.
    virtual std::optional<clsGetGridData> GetSchoolDetailData(const std::string& pData) const = 0;
    // The tip of a row of the open list; "" where the list has none.
    virtual std::string GetSchoolTips(const std::string& pData) = 0;
    virtual host::runtime::Collection<clsGetGridData> GetStudentChara() const = 0;
    virtual clsGetGridData GetExperienceAsNumber(const std::string& pData) const = 0;
    // One student's list row, with ability AbilityNumber + 1.
    virtual clsGetGridData GetStudnetIndivisual(const std::string& pData,
                                                std::int16_t AbilityNumber) const = 0;
    virtual std::string GetContractScoutTips() const = 0;
    virtual std::string GetSchoolConstructTips() const = 0;
};
