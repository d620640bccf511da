#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"
#include "state/checked_command.h"

#include <cstdint>
#include <string>

// The teachers and scouts under contract, their bonuses, and the camp booked.
class ContractFacade {
  public:
    virtual ~ContractFacade() = default;

    // Whether the offered teacher ("教師") or scout ("スカウト") of the open
    // sub-menu may be taken now; a teacher also needs room under the limit.
    virtual bool CheckContractMoney(const std::string& pOfferName) const = 0;
    // The contract money of the offered teacher or scout; 0 on other sub-menus.
    virtual std::int32_t GetContractMoney(const std::string& pData) const = 0;
    // Pays the contract money of the offer, contracts it, then the coin
    // sound; refused on other sub-menus. An offer the manager refuses after
    // the payment fails with its error and the game is as it was.
    virtual CommandResult SetContract(const std::string& pOfferName) = 0;
    // Pays the bonus of the effect word (GetBonusData), lowers the teacher's
    // dissatisfaction by it, then the coin sound; answers the teacher's new
    // stage 0..4. Refused for a word the table lacks. A teacher not under
    // contract fails with the manager's error and the money comes back.
    virtual CommandResult SetBonus(const std::string& pBonusTeacher, const std::string& BonusEffect) = 0;
    // The five bonus rows: "0", money, effect word.
    virtual const host::runtime::Collection<clsGetGridData>& GetBonusData() const = 0;
    virtual bool CheckContractTeacher(const std::string& pData) const = 0;
    virtual bool CheckTeacherCanceled() const = 0;
    // Ends the contract; nothing is paid or refunded.
    virtual void SetTeacherCanceled(const std::string& pData) = 0;
    // Pays the destination's fee after the sponsors' camp discount, books
    // it, then the coin sound.
    virtual CommandResult SetCamp(const std::string& pData) = 0;
};
