#pragma once

#include "school/system/cls_date_details.h"
#include "state/menu_keys.h"

#include <cstdint>
#include <string>
#include <vector>

// The school's status, the calendar, the open menu and sub-menu with their
// tips, and which commands and day commands are open now.
class StatusFacade {
  public:
    virtual ~StatusFacade() = default;

    virtual clsDateDetails GetDate() const = 0;
    // Year, month and day joined by ":".
    virtual void SetDate(const std::string& strDate) = 0;
    virtual std::int32_t GetMoney() const = 0;
    virtual std::int32_t GetKingdomPoint() const = 0;
    virtual std::string GetRank() const = 0;
    virtual std::int16_t GetRankAsNumber() const = 0;
    virtual std::string GetConstruct() const = 0;
    virtual std::string GetSoundName() const = 0;
    virtual void SetMenu(MenuKey pstrMenu) = 0;
    virtual MenuKey GetMenu() const = 0;
    virtual void SetSubMenu(MenuKey pstrSubMenu) = 0;
    virtual MenuKey GetSubMenu() const = 0;
    virtual std::string GetGGHeaderName() const = 0;
    // 0 one period, 1 the next day, 2 to the weekend, 3 the camp.
    virtual bool CheckDateCommand(std::int16_t Index) const = 0;
    virtual bool CheckCamp() const = 0;
    virtual bool CheckStudentCount() const = 0;
    // On day 1 of a month, whether every student's timetable passes its check.
    virtual bool CheckClassSetting() const = 0;
    // On day 1 of a month, the timetable slots (0 to 39) that keep
    // CheckClassSetting from passing; none on other days.
    virtual std::vector<std::int16_t> GetUnsetClassSlots() const = 0;
    // Whether a school-menu entry is open: Saturdays with students; the
    // part-time job (6) and the quest (7) exclude each other.
    virtual bool CheckSchoolMenu(std::int16_t Index) const = 0;
    virtual std::string GetMSGTips(const std::string& pMenu) const = 0;
    virtual std::string GetSchoolMenuTips() const = 0;
    // The menus' command buttons: whether command Index of the open menu is
    // open now; pData names the selected student (course guidance).
    virtual bool CheckCommand(std::int16_t Index, const std::string& pData) const = 0;
    // A number as text: whether the money covers it (a number beyond any
    // purse never is). In the stock shop a company name: whether one more of
    // its shares may be bought (at most 100 held).
    virtual bool IsEnoughMoney(const std::string& pData) const = 0;
};
