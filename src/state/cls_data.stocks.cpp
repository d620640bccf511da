/*
 * Handles buying and selling company shares and collecting sponsor money and contracts through the
 * company manager. Share price and holdings are read as strings through CompanyData doors and
 * converted. A purchase is charged price × count, while a sale is charged nothing. Each command
 * runs through checkedCommand.
 */
#include "state/cls_data.h"

#include "state/menu_keys.h"
#include "state/owned_managers.h"

#include "economy/companies/company_codes.h"
#include "host/runtime/convert.h"
#include "platform/services/game_services.h"
#include "platform/sound/sound_names.h"

#include <algorithm>

namespace {

using host::runtime::CInt;
using host::runtime::CLng;
using host::runtime::CStr;

} // namespace

std::string clsData::GetStockPrice(const std::string& pData) const {
    return cMngCompany->CompanyData(pData, company_door::kStockPrice);
}

std::int16_t clsData::GetHoldStock(const std::string& pData) const {
    return CInt(cMngCompany->CompanyData(pData, company_door::kHoldStock));
}

std::int32_t clsData::GetSponsorCurrentMoney() const {
    // GetSponsorMoney needs a string argument, and its contents are not used here.
    std::string unused;
    return cMngCompany->GetSponsorMoney(unused);
}

CommandResult clsData::ChangeHoldStock(const std::string& Excute, const std::string& CompanyName,
                                       std::int16_t StockNum) {
    const bool buying = Excute == mode_word::kBuy;
    // For example, a price of "1200" and 5 shares gives 6000. Selling is charged 0, and a negative
    // count is charged as 0.
    const std::int64_t price =
        buying ? std::int64_t{CLng(GetStockPrice(CompanyName))} * std::max<std::int16_t>(StockNum, 0) : 0;
    return checkedCommand({.money = price, .managerPays = true, .coinSound = false}, [&] {
        // The company manager moves the money and sounds even when no share moves.
        const std::int16_t held = GetHoldStock(CompanyName);
        // The cap is checked against current holdings only, not against holdings plus StockNum.
        if (buying && held >= share_rule::kHoldCap)
            return CommandResult::refused("これ以上株を購入できません");
        if (!buying && held < 1) return CommandResult::refused("売却できる株はありません");
        cMngCompany->CompanyData(CompanyName, buying ? company_door::kBuy : company_door::kSell,
                                 CStr(StockNum));
        return CommandResult::done();
    });
}

void clsData::SetSponsorMoney() {
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        std::string unused;
        const std::int32_t total = cMngCompany->GetSponsorMoney(unused);
        // The coin sound plays only when AddMoney reports true and the total is positive.
        if (cSystem->AddMoney(total) && total > 0) Services().SoundPlay(sound_name::kCoin);
        return CommandResult::done();
    }));
}

host::runtime::Collection<clsGetCompany> clsData::GetCompanyData() const {
    return cMngCompany->GetCompanyStockData();
}

std::int16_t clsData::GetSponsorMaxContract() const {
    return cSystem->GetSponsorMaxCount();
}

std::int16_t clsData::GetSponsorCurrentContract() const {
    return cMngCompany->GetSponsorCount();
}

void clsData::SetSponsorContract(const std::string& pData) {
    // The contract uses the no-charge terms, and its result is discarded.
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cMngCompany->SponsorContract(pData);
        return CommandResult::done();
    }));
}
