/*
 * Loads training-camp destinations from comma rows into a name-keyed collection and answers fee,
 * tip, effect and listing queries against it. CampName names the destination of the running camp.
 * SetCountry must run before any lookup, and a name that was never loaded raises the missing-key
 * error.
 */
#include "school/camps/cls_mng_country.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/masterdata/column_range.h"
#include "platform/rules/mdl_zrd_func.h"
#include "school/permits/permit_codes.h"

using host::runtime::CInt;
using host::runtime::CLng;
using host::runtime::Collection;
using host::runtime::CStr;

namespace {

clsCountry countryOf(std::string_view row) {
    const std::string what = "camp row \"" + std::string(row) + "\"";
    // what names the row in any conversion or column error, and a row with fewer than seven fields
    // raises through SplitFields.
    auto f = host::runtime::SplitFields(row, ",", 7, what);
    const std::int16_t rank = CInt(f[1]);
    // The rank is checked before anything is built, so a bad row adds nothing.
    requireColumnIn(what, "rank", rank, school_rank::kG, school_rank::kS);
    clsCountry country;
    country.Name(host::text::toWide(f[0]));
    country.Rank(rank);
    country.Money(CLng(f[2]));
    country.Base(CInt(f[3]));
    country.BigEffect(CLng(f[4]));
    country.SmallEffect(CLng(f[5]));
    country.Tips(host::text::toWide(f[6]));
    return country;
}

} // namespace

clsGetGridData clsMngCountry::GetCampEffect() const {
    const clsCountry& country = Countries.item(CampName);
    clsGetGridData row;
    row.SetCols(2);
    row.Data(0, CStr(country.Base()));
    row.Data(1, CStr(country.BigEffect()));
    row.Data(2, CStr(country.SmallEffect()));
    return row;
}

const std::string& clsMngCountry::GetCountryTips(const std::string& destination) const {
    return Countries.item(destination).Tips();
}

std::int32_t clsMngCountry::GetCampFee(const std::string& destination, std::int16_t Discount) const {
    return mdlZRDFunc::SubPercentLong(Countries.item(destination).Money(), Discount);
}

Collection<clsGetGridData> clsMngCountry::GetCountry(std::int16_t Rank, std::int16_t Discount) const {
    Collection<clsGetGridData> rows;
    for (const clsCountry& country : Countries) {
        // Destinations above the given rank are left out; for example, Rank 3 lists only
        // destinations of rank 3 or lower.
        if (country.Rank() > Rank) continue;
        clsGetGridData row;
        row.SetCols(2);
        row.Data(0, "0");
        row.Data(1, country.Name());
        // The fee is looked up again by name through GetCampFee, so each row shows exactly what
        // GetCampFee returns.
        row.Data(2, CStr(GetCampFee(country.Name(), Discount)));
        rows.add(std::move(row));
    }
    return rows;
}

void clsMngCountry::SetCountry(std::string_view strData) {
    for (const std::string& line : host::runtime::Split(strData, "\r\n")) {
        if (line.empty()) continue;
        clsCountry country = countryOf(line);
        // The key is the widened name, so lookups must use the widened spelling.
        std::string key = country.Name();
        Countries.addNamed(std::move(country), std::move(key), "training camp");
    }
}
