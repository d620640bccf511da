/*
 * Implements the turn-end log append, the regulation and entrant lookups and the entrant copy for
 * clsTMPData. It also holds the five formation cells. The two lookups raise object-not-set until
 * their setters have run. Every member number passes through member(), which turns anything
 * outside 0 to 4 into the subscript error before an array is touched.
 */
#include "app/shell/scratch/cls_tmp_data.h"

#include "platform/rules/mdl_zrd_func.h"

#include "host/runtime/runtime_error.h"

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;
using host::runtime::Variant;

void clsTMPData::SetDataSingle(ScratchLogKey, const Variant& DataTMP) {
    // The break goes into the log before the new text, so each store starts a line of its own.
    mdlZRDFunc::AddLineBreak(turnEndLog_);
    turnEndLog_ += DataTMP.toString();
}

const clsBattleRegulation& clsTMPData::GetRegulation() const {
    if (!regulation_) throw RuntimeError(ErrorNumber::ObjectNotSet, "the tournament's regulation");
    return *regulation_;
}

clsUnit& clsTMPData::GetUnit(const std::string& UnitName) const {
    if (!units_) throw RuntimeError(ErrorNumber::ObjectNotSet, "the tournament's entrants");
    // A name the collection does not hold raises the collection's not-found error from item.
    return *units_->item(UnitName);
}

void clsTMPData::SetUnit(const host::runtime::Collection<std::shared_ptr<clsUnit>>& clUnit) {
    host::runtime::Collection<std::shared_ptr<clsUnit>> units;
    // The collection is 1-based, so i runs from 1 to count. Each unit is re-added under its own
    // key, so the same unit objects are kept in a collection of this object's own.
    for (long i = 1; i <= clUnit.count(); ++i)
        units.add(clUnit.item(i), clUnit.keyAt(i));
    units_ = std::move(units);
}

std::size_t clsTMPData::member(std::int16_t Number) {
    if (Number < 0 || Number > 4)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "member " + std::to_string(Number));
    return static_cast<std::size_t>(Number);
}

std::int16_t clsTMPData::GetUnitXPos(std::int16_t Number) const {
    return unitX_[member(Number)];
}

std::int16_t clsTMPData::GetUnitYPos(std::int16_t Number) const {
    return unitY_[member(Number)];
}

void clsTMPData::SetUnitPos(std::int16_t XPos, std::int16_t YPos, std::int16_t Number) {
    const std::size_t i = member(Number);
    unitX_[i] = XPos;
    unitY_[i] = YPos;
}

// The scan runs from member 0 up, so the lowest match wins. For example, members 1 and 3 both at
// (2, 4) give 1. Cells never set are (0, 0), so asking for (0, 0) can match an unplaced member.
std::int16_t clsTMPData::GetUnitNumber(std::int16_t XPos, std::int16_t YPos) const {
    for (std::size_t i = 0; i < unitX_.size(); ++i)
        if (unitX_[i] == XPos && unitY_[i] == YPos) return static_cast<std::int16_t>(i);
    return -1;
}
