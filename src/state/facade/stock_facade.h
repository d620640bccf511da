#pragma once

#include "host/runtime/collection.h"
#include "state/checked_command.h"

#include <cstdint>
#include <string>

class clsGetCompany;

// The shares of the listed companies and the sponsors' contracts.
class StockFacade {
  public:
    virtual ~StockFacade() = default;

    // The listed companies' share rows, keyed by name.
    virtual host::runtime::Collection<clsGetCompany> GetCompanyData() const = 0;
    virtual std::string GetStockPrice(const std::string& pData) const = 0;
    virtual std::int16_t GetHoldStock(const std::string& pData) const = 0;
    virtual std::int16_t GetSponsorMaxContract() const = 0;
    virtual std::int16_t GetSponsorCurrentContract() const = 0;
    // The sponsor money of the running contracts; no money moves.
    virtual std::int32_t GetSponsorCurrentMoney() const = 0;
    virtual void SetSponsorContract(const std::string& pData) = 0;
    // Buys StockNum shares when Excute is "購入", sells them otherwise; the
    // company manager moves the money (then the coin sound). Refused, and
    // nothing bought, when the money does not cover StockNum shares, and
    // when no share would move (the cap reached, none held to sell).
    virtual CommandResult ChangeHoldStock(const std::string& Excute, const std::string& CompanyName,
                                          std::int16_t StockNum) = 0;
    // Pays the sponsor money of every running contract, the coin sound when any came in.
    virtual void SetSponsorMoney() = 0;
};
