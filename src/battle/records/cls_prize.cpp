/*
 * Fills a prize record from one comma-separated master-data row holding rank, kingdom points and
 * money. The rank must lie between school_rank::kG and kS. Every field is converted and checked
 * before any member is assigned, so a step that throws leaves the earlier values in place.
 */
#include "battle/records/cls_prize.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "platform/masterdata/column_range.h"
#include "school/permits/permit_codes.h"

#include <string>

void clsPrize::SetData(std::string_view row) {
    const std::string what = "prize row \"" + std::string(row) + "\"";
    const auto f = host::runtime::SplitFields(row, ",", 3, what);
    const std::int32_t rank = host::runtime::CLng(f[0]);
    requireColumnIn(what, "rank", rank, school_rank::kG, school_rank::kS);
    const std::int16_t kingdomPoint = host::runtime::CInt(f[1]);
    const std::int32_t money = host::runtime::CLng(f[2]);
    rank_ = rank;
    kingdomPoint_ = kingdomPoint;
    money_ = money;
}
