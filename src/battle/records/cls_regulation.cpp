/*
 * Fills a tournament rule from a seven-field comma-separated row: rank, period, battle time, three
 * flags and a recovery value. The rank must lie between school_rank::kG and kS, and members change
 * only after every field has been read and checked.
 */
#include "battle/records/cls_regulation.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "platform/masterdata/column_range.h"
#include "school/permits/permit_codes.h"

#include <string>

using host::runtime::CBool;
using host::runtime::CInt;

void clsRegulation::SetData(std::string_view row) {
    const std::string what = "tournament rule row \"" + std::string(row) + "\"";
    const auto f = host::runtime::SplitFields(row, ",", 7, what);
    const std::int16_t rank = CInt(f[0]), priod = CInt(f[1]);
    requireColumnIn(what, "rank", rank, school_rank::kG, school_rank::kS);
    const std::int32_t battleTime = host::runtime::CLng(f[2]);
    const bool useItem = CBool(f[3]), visibleStatus = CBool(f[4]), visibleSkill = CBool(f[5]);
    const std::int16_t recover = CInt(f[6]);
    rank_ = rank;
    priod_ = priod;
    battleTime_ = battleTime;
    useItem_ = useItem;
    visibleStatus_ = visibleStatus;
    visibleSkill_ = visibleSkill;
    recover_ = recover;
}
