/*
 * Builds and tears down the game-state managers, resets them for a new game, and passes a few
 * single-call answers on to the manager that holds the data. The constructor creates every manager
 * before it subscribes the relays and the day engine, and SetDataInit resets the managers in the
 * order of the save strings.
 */
#include "state/cls_data.h"

#include "state/game_host.h"
#include "state/owned_managers.h"

namespace {

constexpr const char* kNewGameBoom = "5:5:6";

} // namespace

// cSystem and cMngItem are handed the facade itself, so they can call back into it. The trade
// starts from the same boom constant that SetDataInit uses, so a fresh facade and a new game begin
// alike.
clsData::clsData(GameHost& host) : Host(host) {
    cTrade = std::make_unique<clsTrade>();
    cTrade->CreateBoom(kNewGameBoom);
    cLines = std::make_unique<clsLines>();
    cSystem = std::make_unique<clsSystem>(*this);
    cMngStudent = std::make_unique<clsMngStudent>();
    cFixTeacherData = std::make_unique<clsFixTeacherData>();
    cMngScout = std::make_unique<clsMngScout>();
    cMngCountry = std::make_unique<clsMngCountry>();
    cMngArbeit = std::make_unique<clsMngArbeit>();
    cMngTeacher = std::make_unique<clsMngTeacher>();
    cMngClass = std::make_unique<clsMngClass>();
    cMngCompany = std::make_unique<clsMngCompany>();
    cMngItem = std::make_unique<clsMngItem>(*this);
    cMenu = std::make_unique<clsMenu>();
    // The subscriptions come last, so every relay and the day engine are wired to managers that
    // already exist.
    subscribeRelays();
    subscribeDayEngine();
}

// Released in the order of creation.
clsData::~clsData() {
    // Without these resets the members would be destroyed in reverse declaration order. Resetting
    // them here frees the managers in creation order, before the implicit member destruction runs.
    cTrade.reset();
    cLines.reset();
    cSystem.reset();
    cMngStudent.reset();
    cFixTeacherData.reset();
    cMngScout.reset();
    cMngCountry.reset();
    cMngArbeit.reset();
    cMngTeacher.reset();
    cMngClass.reset();
    cMngCompany.reset();
    cMngItem.reset();
    cMenu.reset();
}

// The order is the order of the save strings.
void clsData::SetDataInit() {
    cSystem->SetDataInit();
    cMngScout->SetDataInit();
    // The boom is rebuilt from the constructor's constant, so a reset game matches a freshly built
    // one.
    cTrade->CreateBoom(kNewGameBoom);
    cMngCompany->SetDataInit();
    cMngArbeit->SetDataInit();
    cLines->SetDataInit();
    cMngTeacher->SetDataInit();
    cMngItem->SetDataInit();
    cMngStudent->SetDataInit();
}

// The initial teachers are set before the teachers' newcomer flag is cleared. Scouts also stop
// being newcomers, and the play clock starts.
void clsData::TestPlay() {
    cSystem->StartPlayTime();
    cMngScout->SetNewComer(false);
    cMngTeacher->SetInitTeacher();
    cMngTeacher->SetNewComer(false);
}

clsDateDetails clsData::GetDate() const {
    return cSystem->GetDate();
}

void clsData::SetDate(const std::string& strDate) {
    // The change goes through checkedCommand at no charge, so it is guarded like any command. The
    // result is dropped because this command only ever answers done.
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cSystem->SetDate(strDate);
        return CommandResult::done();
    }));
}

void clsData::SetWinnerUnit(const std::string& WinnerUnitName) {
    // There are no checks here. The name is part of the game snapshot that guardedCommand takes
    // and puts back.
    WinnerUnit = WinnerUnitName;
}

std::int16_t clsData::GetRankUpCondition() {
    return cMngStudent->RankUpCondition();
}

bool clsData::CheckItem(const std::string& pData) {
    return cMngItem->CheckItem(pData);
}

host::runtime::Collection<std::string> clsData::GetConstructClass(const std::string& pBuildingName) {
    return cMngClass->GetConstructClass(pBuildingName);
}

host::runtime::Collection<std::string> clsData::GetClassItemClass(std::int32_t Target) {
    return cMngClass->GetClassItemClass(Target);
}
