/*
 * Holds the scout catalogue, the one contracted scout with the years left on that contract, and
 * the current offers of scouts who are not taken. SetScout loads the catalogue from
 * comma-separated rows. SetSaveData and GetSaveData carry the contract and offers as
 * "name/period/offers" text, and every saved name must exist in the catalogue. SetNewComer can
 * first take a year off the contract and then draws up to four free offers at random; ScoutDecide
 * turns an offer into the contract. The label helpers turn raw scout values into the words shown
 * in rows and tips.
 */
#include "students/scouts/cls_mng_scout.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/rules/mdl_zrd_func.h"

#include <algorithm>
#include <utility>
#include <vector>

using host::runtime::Collection;
using host::runtime::CStr;

namespace {

// The most offers SetNewComer draws; it draws fewer when fewer scouts are free.
constexpr long kOffers = 4;

clsScoutData scoutFromRow(std::string_view row) {
    using host::runtime::CInt;
    // Seven comma-separated fields: the name, then occupation, age, growth, period, ability and
    // number. The name goes through toWide.
    auto f = host::runtime::SplitFields(row, ",", 7, "scout row");
    auto i16 = [&](std::size_t i) { return CInt(std::string_view(f[i])); };
    clsScoutData scout;
    scout.Occupation(i16(1));
    scout.Age(i16(2));
    scout.Growth(i16(3));
    scout.Period(i16(4));
    scout.Ability(i16(5));
    scout.Number(i16(6));
    scout.Name(host::text::toWide(f[0]));
    return scout;
}

} // namespace

void clsMngScout::SetDataInit() {
    ContractScout_.clear();
    ContractPeriod_ = 0;
}

void clsMngScout::SetSaveData(std::string_view strData) {
    // Three "/" fields: the contracted name, the years left, and the offers as CRLF lines in which
    // the name is the text before the first ":".
    auto f = host::runtime::SplitFields(strData, "/", 3, "scout save text");
    std::int16_t period = host::runtime::CInt(std::string_view(f[1]));
    Collection<clsPassageData> offers;
    for (const std::string& line : host::runtime::Split(f[2], "\r\n")) {
        if (line.empty()) continue;
        clsPassageData entry;
        entry.Name(host::text::toWide(host::runtime::Split(line, ":").front()));
        std::string key = entry.Name();
        offers.add(std::move(entry), std::move(key));
    }
    std::string contracted = host::text::toWide(f[0]);
    // A scout the catalogue does not hold would fail the next screen; no
    // contract is the empty name.
    std::vector<std::string> saved;
    // An empty contracted name means no contract, so it is not looked up.
    if (!contracted.empty()) saved.push_back(contracted);
    for (const clsPassageData& entry : offers)
        saved.push_back(entry.Name());
    // Every name is checked before any member is assigned, so an unknown name raises InvalidCall
    // and leaves contract, period and offers as they were.
    for (const std::string& name : saved)
        if (!Scouts_.contains(name))
            throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                              "saved scout \"" + name + "\" is not in the catalogue");
    ContractScout_ = std::move(contracted);
    ContractPeriod_ = period;
    NewComers_ = std::move(offers);
}

std::string clsMngScout::GetSaveData() const {
    // Writes the same three fields SetSaveData reads, in the same order.
    return ContractScout_ + "/" + CStr(ContractPeriod_) + "/" + mdlZRDFunc::GetPassageText(NewComers_, ":");
}

std::string clsMngScout::GetScoutTips(const std::string& name, std::int32_t lngMoney) const {
    std::int32_t price = GetContractMoney(name);
    // Exactly enough money counts as enough: a price of 300 with lngMoney 300 gives the "払えます"
    // text.
    return "契約するのに" + CStr(price) +
           (lngMoney >= price ? "エニス必要ですが、払えます" : "エニス必要ですが、払えません");
}

std::string clsMngScout::GetContractScoutTips() const {
    // A period of 0 or less means no contract, whatever ContractScout_ holds.
    if (ContractPeriod_ <= 0) return "現在、どのスカウトとも契約していません";
    const clsScoutData& scout = Scouts_.item(ContractScout_);
    return host::runtime::Join(
        {
            scout.Name() + "との契約が" + CStr(ContractPeriod_) + "年あります",
            "出身:" + GetOccupation(scout.Occupation()),
            "年齢:" + GetAgeLabel(scout.Age()),
            "成長:" + GetGrowthLabel(scout.Growth()),
            "能力:" + GetAbilityLabel(scout.Ability()),
            "人数:" + GetNumberLabel(scout.Number()),
        },
        "\r\n");
}

std::int32_t clsMngScout::GetContractMoney(const std::string& name) const {
    const clsScoutData& scout = Scouts_.item(name);
    // Salary times contract years, computed in 64 bits and clamped to the int32 range; for
    // example, 120 a year for 3 years gives 360.
    return host::runtime::saturate32(std::int64_t{scout.Salary()} * scout.Period());
}

std::string clsMngScout::GetOccupation(std::int32_t number) const {
    switch (number) {
    case 1:
        return "田舎";
    case 2:
        return "中流";
    case 3:
        return "高貴";
    default:
        return "";
    }
}

Collection<clsGetGridData> clsMngScout::GetContract() const {
    Collection<clsGetGridData> rows;
    // A single row for the contracted scout, showing the years left rather than the catalogue
    // period.
    rows.add(gridRow(Scouts_.item(ContractScout_), ContractPeriod_));
    return rows;
}

Collection<clsGetGridData> clsMngScout::GetScoutData() const {
    Collection<clsGetGridData> rows;
    for (const clsPassageData& offer : NewComers_) {
        const clsScoutData& scout = Scouts_.item(offer.Name());
        // Offer rows show the catalogue's full period.
        rows.add(gridRow(scout, scout.Period()));
    }
    return rows;
}

void clsMngScout::SetNewComer(bool blCheckContract) {
    Clear();
    // With blCheckContract the contract loses a year first, so a scout whose contract ends here is
    // free again for this draw.
    if (blCheckContract) ScoutContractPassage();
    long free = 0;
    for (const clsScoutData& scout : Scouts_)
        if (IsFreeScout(scout.Name())) ++free;
    const long wanted = std::min(kOffers, free);
    // Draw over the whole list and redraw a scout that is not free, so every
    // free scout keeps the same odds.
    const std::int16_t last = host::runtime::saturate16(std::int64_t{Scouts_.count()} - 1);
    while (NewComers_.count() < wanted) {
        // The position is RandomInt(0, last) plus one, since the catalogue is indexed from 1.
        // Example: with 10 scouts and one under contract, free is 9 and wanted is 4; drawing the
        // contracted scout or one already offered just draws again.
        const clsScoutData& scout = Scouts_.item(long{mdlZRDFunc::RandomInt(0, last)} + 1);
        if (!IsFreeScout(scout.Name())) continue;
        clsPassageData entry;
        entry.Name(scout.Name());
        NewComers_.add(std::move(entry), scout.Name());
    }
}

void clsMngScout::ScoutDecide(const std::string& name) {
    const clsScoutData& scout = Scouts_.item(name);
    // The lookup comes first, so a failing lookup stops before the offer is removed. The contract
    // takes the catalogue period as its years left.
    NewComers_.remove(name);
    ContractScout_ = scout.Name();
    ContractPeriod_ = scout.Period();
}

clsScoutData clsMngScout::GetScout() const {
    // Without a contract this returns a fixed profile: occupation 1, age 0, growth 2, ability 2,
    // number 6. Name, period and salary keep the values of a newly constructed scout.
    if (!ContractScout_.empty()) return Scouts_.item(ContractScout_);
    clsScoutData scout;
    scout.Occupation(1);
    scout.Age(0);
    scout.Growth(2);
    scout.Ability(2);
    scout.Number(6);
    return scout;
}

void clsMngScout::SetScout(std::string_view strData) {
    // Rows are added one at a time, so if a row fails, the rows before it stay in the catalogue.
    for (const std::string& line : host::runtime::Split(strData, "\r\n")) {
        if (line.empty()) continue;
        clsScoutData scout = scoutFromRow(line);
        std::string key = scout.Name();
        Scouts_.addNamed(std::move(scout), std::move(key), "scout");
    }
}

void clsMngScout::ScoutContractPassage() {
    if (ContractPeriod_ <= 0) return;
    --ContractPeriod_;
    // Example: 2 years left becomes 1 and nothing else happens; 1 becomes 0, the end is reported
    // and the name is cleared.
    if (ContractPeriod_ != 0) return;
    std::string message = ContractScout_ + "とのスカウト契約が終了しました";
    Report.raise(message);
    ContractScout_.clear();
}

bool clsMngScout::IsFreeScout(const std::string& name) const {
    // Free means neither offered now nor under contract.
    return !NewComers_.contains(name) && name != ContractScout_;
}

clsGetGridData clsMngScout::gridRow(const clsScoutData& scout, std::int16_t period) const {
    clsGetGridData row;
    // Nine cells, 0..8, the last being the yearly salary. The period is passed in so contract rows
    // and offer rows can show different values.
    row.SetCols(8);
    row.Data(0, "0");
    row.Data(1, scout.Name());
    row.Data(2, GetOccupation(scout.Occupation()));
    row.Data(3, GetAgeLabel(scout.Age()));
    row.Data(4, GetGrowthLabel(scout.Growth()));
    row.Data(5, CStr(period));
    row.Data(6, GetAbilityLabel(scout.Ability()));
    row.Data(7, GetNumberLabel(scout.Number()));
    row.Data(8, CStr(scout.Salary()));
    return row;
}

std::string clsMngScout::GetAbilityLabel(std::int16_t ability) {
    // The bands are below 6, 6..9, 10..13, 14..17, and 18 and above; for example, 12 is "普通".
    if (ability < 6) return "最低";
    if (ability < 10) return "低";
    if (ability < 14) return "普通";
    if (ability < 18) return "高";
    return "最高";
}

std::string clsMngScout::GetGrowthLabel(std::int32_t growth) {
    // Only growth values 1..4 have labels; any other value gives the empty label.
    switch (growth) {
    case 1:
        return "早熟";
    case 2:
        return "普通";
    case 3:
        return "晩成";
    case 4:
        return "特殊";
    default:
        return "";
    }
}

std::string clsMngScout::GetAgeLabel(std::int32_t age) {
    switch (age) {
    case 1:
        return "低";
    case 2:
        return "中";
    case 3:
        return "高";
    default:
        return "";
    }
}

std::string clsMngScout::GetNumberLabel(std::int16_t number) {
    // The bands are below 5, 5..7, and 8 and above; the default profile's 6 is "中".
    if (number < 5) return "少";
    if (number < 8) return "中";
    return "多";
}
