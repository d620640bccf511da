#include "planned_steps.h"

#include "grids/list_grid/ctr_graphical_grid_ver2.h"
#include "state/cls_data.h"
#include "toolkit/ctr_graphical_label_lite.h"

#include "host/ui/input_event.h"

#include <algorithm>
#include <string>
#include <vector>

namespace monkeytest {

namespace {

using apptest::findControl;
using host::ui::Control;
using Action = MonkeyPlayer::Action;

// How often, in a hundred steps, a plan begins.
constexpr int kPlanPercent = 25;
// While the days run, the player acts once in so many looks.
constexpr int kLooksBetweenActsWhileWaiting = 500;
// Steps on the way back to the school's main menu before the plan is given up.
constexpr int kMostStepsBack = 30;
// The screens' ways back, nearest first: a dialog's cancel, a report, the
// school's lists, the timetable, the settings, the unit, a shop, the town.
struct WayBack {
    const char* name;
    int index;
};
constexpr WayBack kWaysBack[] = {{"GLMSGCancel", 0},     {"GMSGReport", 0},    {"GLReturnSchool", 0},
                                 {"GLClasstoSchool", 0}, {"GLUnitCommand", 0}, {"GLSettingReturnSchool", 0},
                                 {"GLReturnCity", 0},    {"GLShop", 6}};
// Of the plans begun on a Saturday with the request menu open, how many in a
// hundred take the week's request.
constexpr int kRequestPercent = 60;
// Of the plans that pass time, how many in a hundred run into the next month.
constexpr int kMonthPercent = 30;
constexpr int kQuestItem = 7;
constexpr int kNextDay = 1;
constexpr int kToSaturday = 2;
constexpr int kUnitSize = 5;
constexpr int kConfirmUnit = 1;
constexpr int kCancelUnit = 0;
constexpr std::int16_t kNameColumn = 1;

ctrGraphicalLabelLite* button(host::ui::Form& form, const std::string& name, int index) {
    return dynamic_cast<ctrGraphicalLabelLite*>(findControl(form, name, index));
}

bool usable(const ctrGraphicalLabelLite* label) {
    return label && label->effectivelyVisible() && label->Enable();
}

// Shows on top at its middle and takes clicks (a label also by the toolkit's own switch).
bool clickable(host::ui::Form& form, Control* control) {
    if (!control || !control->effectivelyVisible() || !control->Enabled()) return false;
    const auto* label = dynamic_cast<const ctrGraphicalLabelLite*>(control);
    if (label && !label->Enable()) return false;
    const host::gdi::Point origin = control->originInForm();
    return form.controlAt({origin.x + control->Width() / 2, origin.y + control->Height() / 2}) == control;
}

Action click(apptest::WatchedWindow& window, Control& target, const std::string& what) {
    apptest::clickControl(window, target);
    return {what + " " + describe(target), describe(target)};
}

// The point of the form in the middle of a shown row's name cell.
host::gdi::Point rowPoint(const ctrGraphicalGridVer2& grid, std::int16_t row) {
    const auto slot = static_cast<std::int16_t>(grid.HeaderRows() + row - grid.TopRow());
    const host::gdi::Rect cell = grid.SlotRect(slot, kNameColumn);
    const host::gdi::Point origin = grid.originInForm();
    return {origin.x + (cell.left + cell.right) / 2, origin.y + (cell.top + cell.bottom) / 2};
}

// The rows the grid shows now.
std::vector<std::int16_t> shownRows(const ctrGraphicalGridVer2& grid) {
    std::vector<std::int16_t> rows;
    const int shown = grid.ShownSlots() - grid.HeaderRows();
    for (int r = grid.TopRow(); r <= grid.Rows() && r < grid.TopRow() + shown; ++r)
        rows.push_back(static_cast<std::int16_t>(r));
    return rows;
}

std::int32_t dayNumber(const clsDateDetails& date) {
    return (std::int32_t{date.Year} * 12 + date.Month) * 31 + date.Day;
}

// The new year's lists of newcomers and sponsors, which wait for their
// answer (their question may show over them).
bool onNewYearLists(host::ui::Form& form) {
    host::ui::Control* school = findControl(form, "picSchool");
    if (!school || !school->Visible()) return false;
    const std::string& list = apptest::schoolScreenTitle(form);
    return list == "新入生" || list == "新規スポンサー";
}

} // namespace

bool PlannedSteps::waitingForDays(host::ui::Form& form) {
    if (looksWaited_ < 0) return false;
    if (apptest::atSchoolMainMenu(form) || onNewYearLists(form)) {
        looksWaited_ = -1;
        return false;
    }
    return ++looksWaited_ % kLooksBetweenActsWhileWaiting != 0;
}

std::optional<Action> PlannedSteps::giveUp() {
    stage_ = Stage::None;
    return std::nullopt;
}

std::optional<Action> PlannedSteps::next(host::ui::Form& form, apptest::WatchedWindow& window,
                                         const clsData& data) {
    switch (stage_) {
    case Stage::None:
        if (player_.below(100) >= kPlanPercent) return std::nullopt;
        stage_ = Stage::BackToSchool;
        looksAway_ = 0;
        return backToSchool(form, window, data);
    case Stage::BackToSchool:
        return backToSchool(form, window, data);
    case Stage::ToNextMonth:
        return passTime(form, window, data);
    case Stage::MarkRequest:
        return markRequest(form, window);
    case Stage::Accept: {
        auto* accept = dynamic_cast<ctrGraphicalLabelLite*>(apptest::findControl(form, "GLContract"));
        if (!usable(accept)) return giveUp();
        stage_ = Stage::PickMember;
        member_ = 0;
        picked_.clear();
        return click(window, *accept, "take the request:");
    }
    case Stage::PickMember:
        return pickMember(form, window);
    case Stage::PlaceMember: {
        ctrGraphicalLabelLite* place = button(form, "GLUnitNumber", member_);
        if (!usable(place)) return giveUp();
        stage_ = ++member_ < kUnitSize ? Stage::PickMember : Stage::Confirm;
        return click(window, *place, "place the member:");
    }
    case Stage::Confirm: {
        stage_ = Stage::None;
        ctrGraphicalLabelLite* confirm = button(form, "GLUnitCommand", kConfirmUnit);
        if (usable(confirm)) return click(window, *confirm, "send the unit:");
        ctrGraphicalLabelLite* cancel = button(form, "GLUnitCommand", kCancelUnit);
        if (!usable(cancel)) return std::nullopt;
        return click(window, *cancel, "give up the unit:");
    }
    }
    return giveUp();
}

std::optional<Action> PlannedSteps::backToSchool(host::ui::Form& form, apptest::WatchedWindow& window,
                                                 const clsData& data) {
    if (apptest::atSchoolMainMenu(form)) return begin(form, window, data);
    if (++looksAway_ > kMostStepsBack) return giveUp();
    if (onNewYearLists(form)) return answerList(form, window);
    for (const WayBack& way : kWaysBack)
        if (Control* back = findControl(form, way.name, way.index); clickable(form, back))
            return click(window, *back, "back:");
    return std::nullopt;
}

std::optional<Action> PlannedSteps::begin(host::ui::Form& form, apptest::WatchedWindow& window,
                                          const clsData& data) {
    ctrGraphicalLabelLite* requests = button(form, "GLSchool", kQuestItem);
    if (usable(requests) && player_.below(100) < kRequestPercent) {
        stage_ = Stage::MarkRequest;
        return click(window, *requests, "open the week's requests:");
    }
    startMonth_ = data.GetDate().Month;
    stage_ = player_.below(100) < kMonthPercent ? Stage::ToNextMonth : Stage::None;
    return clickDays(form, window, data);
}

// A list is answered with what is marked on it: its action button, then
// "はい" to the question.
std::optional<Action> PlannedSteps::answerList(host::ui::Form& form, apptest::WatchedWindow& window) {
    for (const char* answer : {"GLMSGExcute", "GLMSGCancel", "GLContract"})
        if (Control* target = findControl(form, answer); clickable(form, target))
            return click(window, *target, "answer the list:");
    return std::nullopt;
}

// To the next Saturday, or from a Saturday to the next day.
std::optional<Action> PlannedSteps::clickDays(host::ui::Form& form, apptest::WatchedWindow& window,
                                              const clsData& data) {
    ctrGraphicalLabelLite* days = button(form, "GLDate", kToSaturday);
    if (!usable(days)) days = button(form, "GLDate", kNextDay);
    if (!usable(days)) return giveUp();
    lastDay_ = dayNumber(data.GetDate());
    looksWaited_ = 0;
    return click(window, *days, "pass time:");
}

// Saturday by Saturday until the month changes, while the days pass; what
// comes in front meanwhile is the random player's.
std::optional<Action> PlannedSteps::passTime(host::ui::Form& form, apptest::WatchedWindow& window,
                                             const clsData& data) {
    if (!apptest::atSchoolMainMenu(form)) {
        for (const WayBack& way : kWaysBack)
            if (Control* back = findControl(form, way.name, way.index); clickable(form, back))
                return click(window, *back, "back:");
        return std::nullopt;
    }
    const clsDateDetails date = data.GetDate();
    if (date.Month != startMonth_ || dayNumber(date) == lastDay_) return giveUp();
    // A Saturday on the way is the week's request's.
    if (ctrGraphicalLabelLite* requests = button(form, "GLSchool", kQuestItem); usable(requests)) {
        stage_ = Stage::MarkRequest;
        return click(window, *requests, "open the week's requests:");
    }
    return clickDays(form, window, data);
}

// A tournament's row when the list offers one, else any row.
std::optional<Action> PlannedSteps::markRequest(host::ui::Form& form, apptest::WatchedWindow& window) {
    auto* list = dynamic_cast<ctrGraphicalGridVer2*>(apptest::findControl(form, "GGSchool"));
    if (!list || !list->effectivelyVisible() || apptest::schoolScreenTitle(form) != "依頼") return giveUp();
    const std::vector<std::int16_t> rows = shownRows(*list);
    if (rows.empty()) return giveUp();
    std::int16_t row = rows[static_cast<std::size_t>(player_.below(static_cast<int>(rows.size())))];
    for (std::int16_t r : rows)
        if (list->GetData(r, kNameColumn).find("大会") != std::string::npos) row = r;
    const host::gdi::Point at = rowPoint(*list, row);
    window.push(host::ui::InputEvent::move(at.x, at.y));
    window.click(at.x, at.y);
    stage_ = Stage::Accept;
    return Action{"mark the request " + list->GetData(row, kNameColumn), "GGSchool"};
}

std::optional<Action> PlannedSteps::pickMember(host::ui::Form& form, apptest::WatchedWindow& window) {
    auto* grid = dynamic_cast<ctrGraphicalGridVer2*>(apptest::findControl(form, "GGUnit"));
    if (!grid || !grid->effectivelyVisible()) return giveUp();
    std::vector<std::int16_t> rows;
    for (std::int16_t r : shownRows(*grid))
        if (std::find(picked_.begin(), picked_.end(), r) == picked_.end()) rows.push_back(r);
    if (rows.empty()) return giveUp();
    const std::int16_t row = rows[static_cast<std::size_t>(player_.below(static_cast<int>(rows.size())))];
    picked_.push_back(row);
    const host::gdi::Point at = rowPoint(*grid, row);
    window.push(host::ui::InputEvent::move(at.x, at.y));
    window.click(at.x, at.y);
    stage_ = Stage::PlaceMember;
    return Action{"pick the member " + grid->GetData(row, kNameColumn), "GGUnit"};
}

} // namespace monkeytest
