#pragma once

#include "economy/class_item_class_provider.h"
#include "host/runtime/collection.h"
#include "host/runtime/event.h"
#include "platform/masterdata/load_game_data.h"
#include "platform/records/cls_get_grid_data.h"
#include "school/system/cls_date_details.h"
#include "school/system/system_hooks.h"
#include "state/checked_command.h"
#include "state/facade/contract_facade.h"
#include "state/facade/day_facade.h"
#include "state/facade/item_facade.h"
#include "state/facade/save_facade.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/stock_facade.h"
#include "state/facade/student_facade.h"
#include "state/facade/timetable_facade.h"
#include "state/facade/unit_facade.h"
#include "state/menu_keys.h"
#include "state/save/save_parts.h"
#include "students/lessons/study_info_provider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host::gdi {
class DeviceContext;
}
class GameHost;
struct SaveManagers;
struct GameDataSections;
// The managers the facade owns.
class clsTrade;
class clsLines;
class clsSystem;
class clsMngStudent;
class clsFixTeacherData;
class clsMngScout;
class clsMngCountry;
class clsMngArbeit;
class clsMngTeacher;
class clsMngClass;
class clsMngCompany;
class clsMngItem;
class clsMenu;
// The records its members take and answer.
class clsClassEffect;
class clsClassSchedule;
class clsFixUnitData;
class clsGetCompany;
class clsLineData;
class clsUnit;
class clsUnitData;

// The game-state facade: owns every manager of the game state for the whole
// run, hands each its section of the master data, resets them for a new
// game, and passes the managers' events on to the main form as its own.
// The screens reach it through its interfaces, one per concern
// (state/facade/); each concern defines its members in its own piece.
class clsData final : public mdlQuorvel::GameDataReceiver,
                      public SystemHooks,
                      public ClassItemClassProvider,
                      public StatusFacade,
                      public SchoolListFacade,
                      public TimetableFacade,
                      public StudentFacade,
                      public ContractFacade,
                      public ItemFacade,
                      public StockFacade,
                      public UnitFacade,
                      public SaveFacade,
                      public DayFacade {
  public:
    // --- Object graph, events and master data (cls_data.cpp, cls_data.load.cpp)
    explicit clsData(GameHost& host);
    ~clsData() override;
    clsData(const clsData&) = delete;
    clsData& operator=(const clsData&) = delete;

    // Events, in declaration order.
    host::runtime::Event<clsDateDetails> DateChenge;
    host::runtime::Event<std::string> Report;
    host::runtime::Event<> ClassEnd;
    host::runtime::Event<> DayEnd;
    host::runtime::Event<> ForwordEnd;
    // A lesson period starts: the lesson's picture.
    host::runtime::Event<host::gdi::DeviceContext*> ClassImage;
    host::runtime::Event<> NewYear;
    host::runtime::Event<std::string> SchoolScaleUp;
    host::runtime::Event<> StatusRefresh;
    host::runtime::Event<> Ending;
    host::runtime::Event<> Ending2;

    // The decrypted master data: UTF-16LE, narrowed as a whole, split into
    // its 32 sections, each handed to its loader in section order; the last,
    // the battle effects, is kept as text for the shell to hand to the battle
    // driver (the game state draws nothing).
    void SetGameData(const std::vector<std::uint8_t>& arrByt) override;
    const std::string& GetBattleEffectData() const { return BattleEffectData; }

    // Answers the managers ask of the facade (CheckItem is also an ItemFacade member).
    std::int16_t GetRankUpCondition() override;
    bool CheckItem(const std::string& pData) override;
    host::runtime::Collection<std::string> GetConstructClass(const std::string& pBuildingName) override;
    host::runtime::Collection<std::string> GetClassItemClass(std::int32_t Target) override;

    // --- StatusFacade (cls_data.status.cpp, cls_data.cpp, cls_data.contracts.cpp)
    clsDateDetails GetDate() const override;
    void SetDate(const std::string& strDate) override;
    std::int32_t GetMoney() const override;
    std::int32_t GetKingdomPoint() const override;
    std::string GetRank() const override;
    std::int16_t GetRankAsNumber() const override;
    std::string GetConstruct() const override;
    std::string GetSoundName() const override;
    void SetMenu(MenuKey pstrMenu) override;
    MenuKey GetMenu() const override;
    void SetSubMenu(MenuKey pstrSubMenu) override;
    MenuKey GetSubMenu() const override;
    std::string GetGGHeaderName() const override;
    bool CheckDateCommand(std::int16_t Index) const override;
    bool CheckCamp() const override;
    bool CheckStudentCount() const override;
    bool CheckClassSetting() const override;
    std::vector<std::int16_t> GetUnsetClassSlots() const override;
    bool CheckSchoolMenu(std::int16_t Index) const override;
    std::string GetMSGTips(const std::string& pMenu) const override;
    std::string GetSchoolMenuTips() const override;
    bool CheckCommand(std::int16_t Index, const std::string& pData) const override;
    bool IsEnoughMoney(const std::string& pData) const override;

    // --- SchoolListFacade (cls_data.grid.cpp, cls_data.school.cpp)
    std::optional<host::runtime::Collection<clsGetGridData>> GetGridData(const std::string& pData) override;
    std::optional<host::runtime::Collection<clsGetGridData>>
    GetAbilityNumber(std::int16_t Number) const override;
    std::optional<clsGetGridData> GetSchoolDetailData(const std::string& pData) const override;
    std::string GetSchoolTips(const std::string& pData) override;
    host::runtime::Collection<clsGetGridData> GetStudentChara() const override;
    clsGetGridData GetExperienceAsNumber(const std::string& pData) const override;
    clsGetGridData GetStudnetIndivisual(const std::string& pData, std::int16_t AbilityNumber) const override;
    std::string GetContractScoutTips() const override;
    std::string GetSchoolConstructTips() const override;

    // --- TimetableFacade (cls_data.timetable.cpp)
    bool CheckClass() const override;
    std::string GetClassImageName() const override;
    std::string GetClassType(std::int16_t Number) const override;
    bool GetClassEnable(std::int16_t Number) const override;
    std::int32_t GetClassTypeAsNumber(std::int16_t pSlot) const override;
    bool SetClassTypeAsNumber(std::int16_t Number, std::int32_t Target, const std::string& ClassName,
                              const std::string& ClassTeacher, const std::string& UseItem) override;
    bool
    SetStudentSchedule(const host::runtime::Collection<std::shared_ptr<clsClassSchedule>>& clData) override;
    clsGetGridData GetStudentName() const override;
    std::shared_ptr<clsClassSchedule> GetSchedule(const std::string& pTargetStudent,
                                                  std::int16_t Number) const override;
    std::string GetClassStudentData(const std::string& pData) const override;
    std::string GetClassTeacherData(const std::string& pData) const override;
    std::int16_t GetClassNeedAbility(const std::string& pLessonName) const override;
    bool CheckClassTeacher(const host::runtime::Collection<clsGetGridData>& clData) const override;
    bool CheckClassTeacherNow(const std::string& pData) const override;
    std::optional<host::runtime::Collection<clsGetGridData>>
    GetClassData(std::int16_t Index, std::int32_t ClassType,
                 const host::runtime::Collection<clsGetGridData>& clPicked,
                 const std::string& pLessonName) const override;
    bool CheckClassItem(const std::string& pLessonName,
                        const host::runtime::Collection<clsGetGridData>& clData) const override;
    bool GetClassItemCheck(const std::string& pLessonName, const std::string& pItemName) const override;

    // --- StudentFacade (cls_data.contracts.cpp)
    void SetNewStudent(const std::string& pData) override;
    bool GetEnoughMember(std::int16_t NewMember) const override;
    bool CheckCourse(const std::string& pTargetStudent) const override;
    const host::runtime::Collection<clsGetGridData>& GetCourse() const override;
    void SetCourse(const std::string& pTargetStudent, const std::string& Course) override;
    std::string GetStudentCourse(const std::string& pTargetStudent) const override;
    bool CheckArbeit() const override;
    CommandResult SetArbeit(const std::string& pData) override;

    // --- ContractFacade (cls_data.contracts.cpp)
    bool CheckContractMoney(const std::string& pOfferName) const override;
    std::int32_t GetContractMoney(const std::string& pData) const override;
    CommandResult SetContract(const std::string& pOfferName) override;
    CommandResult SetBonus(const std::string& pBonusTeacher, const std::string& BonusEffect) override;
    const host::runtime::Collection<clsGetGridData>& GetBonusData() const override;
    bool CheckContractTeacher(const std::string& pData) const override;
    bool CheckTeacherCanceled() const override;
    void SetTeacherCanceled(const std::string& pData) override;
    CommandResult SetCamp(const std::string& pData) override;

    // --- ItemFacade (cls_data.items.cpp; CheckItem is among the answers above)
    std::string GetShopTips(const std::string& pData) const override;
    std::int16_t GetMaxTicket(const std::string& pPermitName) const override;
    bool GetEnablePermit(const std::string& pData) const override;
    bool GetEnableBuild(const std::string& pData) const override;
    std::int16_t GetMaxItemMixture(const std::string& pData) const override;
    std::int32_t GetMaxItem(const std::string& pData) const override;
    void SetUseConsumeItem(const std::string& pTargetStudent, const std::string& UseItem) override;
    CommandResult SetBuild(const std::string& pData) override;
    CommandResult SetProcessItem(const std::string& pRecipe, std::int16_t Number) override;
    CommandResult SetPermitChange(const std::string& pData, std::int16_t Count) override;
    CommandResult SetItemChange(const std::string& pShopItem, const std::string& Excute,
                                std::int16_t Count) override;
    CommandResult SetItemSellAsID(const std::string& pShopItem,
                                  const host::runtime::Collection<std::string>& clUnitID) override;
    bool CheckConstructItem(const std::string& pBuildingName) const override;
    host::runtime::Collection<clsGetGridData> GetConstructItemData(const std::string& pData) const override;
    bool GetIsItemMaterial(const std::string& pData) const override;
    host::runtime::Collection<clsGetGridData> GetItemStorageData(const std::string& pData) const override;
    host::runtime::Collection<clsGetGridData> GetItemConsumeData() const override;
    bool GetIsConsumeItem() const override;
    std::string GetConsumeItemTips(const std::string& pData) const override;
    CommandResult SetDrawTicket(const std::string& pTicket, std::int16_t Count) override;
    CommandResult SetConstructItem(const std::string& Build, const std::string& ConstructItem) override;
    void SetRemoveConstructItem(const std::string& pBuildingName) override;

    // --- StockFacade (cls_data.stocks.cpp)
    host::runtime::Collection<clsGetCompany> GetCompanyData() const override;
    std::string GetStockPrice(const std::string& pData) const override;
    std::int16_t GetHoldStock(const std::string& pData) const override;
    std::int16_t GetSponsorMaxContract() const override;
    std::int16_t GetSponsorCurrentContract() const override;
    std::int32_t GetSponsorCurrentMoney() const override;
    void SetSponsorContract(const std::string& pData) override;
    CommandResult ChangeHoldStock(const std::string& Excute, const std::string& CompanyName,
                                  std::int16_t StockNum) override;
    void SetSponsorMoney() override;

    // --- UnitFacade (cls_data.formations.cpp; the winner in cls_data.cpp, cls_data.contracts.cpp)
    host::runtime::Collection<clsGetGridData> GetEnableUnitMember(std::int16_t NeedPhysical) const override;
    bool CheckEnableUnitMember(std::int16_t NeedPhysical) const override;
    std::string GetUnitLoadMember(std::int16_t LoadNumber, std::int16_t UnitNumber,
                                  std::int16_t NeedPhysical) const override;
    std::string GetUnitLoadLineName(std::int16_t LoadNumber) const override;
    bool GetCheckLoadData(std::int16_t LoadNumber) const override;
    std::string GetUnitLoadSaveTips(std::int16_t Number, std::int16_t NeedPhysical) const override;
    CommandResult SetUnitLineName(std::int16_t SaveNumber, const std::string& LineName) override;
    void SetUnitSave(std::int16_t SaveNumber, std::int16_t UnitNumber, const std::string& SName) override;
    CommandResult SetUnitItem(std::int16_t SaveNumber, const std::string& ItemName) override;
    CommandResult SetQuest(const clsUnitData& pQuestUnit) override;
    host::runtime::Collection<const clsLineData*> GetLineData(const std::string& pFormation) const override;
    host::runtime::Collection<clsGetGridData> GetSelectLineData() const override;
    std::string GetSelectLineDataTips(const std::string& pData) const override;
    std::string GetUnitNumberTips(const std::string& pFormation, std::int16_t Number) const override;
    std::string GetBattleSkillTips(const std::string& pData) const override;
    std::string GetBattleItemDataTips(const std::string& pData) const override;
    std::string GetUnitLoadItem(std::int16_t LoadNumber) const override;
    std::shared_ptr<clsFixUnitData> GetUnitCalcData(const clsUnitData& pUnitData,
                                                    const std::string& pBattleItem) const override;
    host::runtime::Collection<clsGetGridData> GetBattleItemData() const override;
    bool CheckBattleItem(const std::string& QuestName) const override;
    void SetWinnerUnit(const std::string& WinnerUnitName) override;
    const std::string& winnerUnit() const override;

    // --- SaveFacade (cls_data.cpp, cls_data.save.cpp)
    void SetDataInit() override;
    void TestPlay() override;
    std::string GetUnitSaveDataSystem() const override;
    clsGetGridData GetSaveDataDetail(std::int16_t Index) const override;
    bool CheckSaveData() const override;
    host::runtime::Collection<clsGetGridData> GetSaveData() const override;
    bool SaveSaveData(std::int16_t Index) override;
    bool LoadSaveData(std::int16_t Index) override;

    // --- DayFacade (cls_data.day.cpp, cls_data.newcomers.cpp)
    void DateForword(std::int16_t pDateForword) override;
    void ClassForword() override;
    void CreateStudent() override;

    // --- Developer routines (cls_data.devtools.cpp): they skip the screens'
    // checks and change the running game exactly as the operations they call.
    // Period 5 of Monday is taught to every student, then every student
    // recovers 5 points of physical strength; the period counter stays.
    void TestStudy();
    // The training of the job "草むしり" in April's growth, without wages,
    // points or found items.
    void TestArbeit();
    // One formation's team sheet in TestLineCalc.
    struct FormationSheet {
        std::string formation;
        std::shared_ptr<clsFixUnitData> sheet;
    };
    // Five batches of newcomers, then the sheet of every formation, in
    // catalogue order, with the first five students of the roster.
    std::vector<FormationSheet> TestLineCalc();
    // Appends "関数名:" and the procedure, then the message, each with a time
    // stamp and a separator, to the error log; nothing unless Enabled. A log
    // that cannot be written raises an error naming it.
    void WriteErrorLog(const std::string& ProcedureName, const std::string& Message, bool Enabled);

  private:
    // Tests and benchmarks reach the managers through it; the screens never do.
    friend class FacadeManagers;

    // --- Object graph (cls_data.cpp)
    // The nine managers a save file holds.
    SaveManagers saveManagers();
    // cls_data.save.cpp: loads the parts into a staged game, built from the
    // master data the running one was loaded from (read from disk when it
    // has none); nobody listens to its events.
    // Empty when every part loaded, otherwise why not, for the player.
    std::string stagedRefusal(const SaveParts& parts) const;
    // The staged game over masterData_, its catalogues built at the first
    // load and kept: a load replaces all the state each part holds, reading
    // the whole part before it changes anything, and changes no catalogue.
    clsData& stagedGame() const;
    // cls_data.load.cpp: hands each section to its loader.
    void loadMasterData(const GameDataSections& data);
    // A loaded game's first name that its catalogue lacks (an item placed in
    // a building; a lesson, class item, formation or quest of the roster) or
    // first reference the day engine could not follow (a quest team's member,
    // a timetable period's lesson and teacher), as the refusal the player
    // reads, naming the part; "" when every one holds
    // (cls_data.save_names.cpp).
    std::string brokenSavedReference() const;
    void subscribeRelays();

    // --- Checked commands (checked_command.cpp)
    // The one path of a command that costs or changes the game: refused
    // before anything changes when the money or the kingdom points do not
    // cover its terms; otherwise pays (unless its manager does), runs under
    // guardedCommand, then the coin sound. A refusal the command answers
    // midway puts the game back and is answered; an error puts it back and
    // goes on; a quit asked during its waits keeps what it did and goes on.
    CommandResult checkedCommand(const CommandTerms& terms, const std::function<CommandResult()>& command);

    // --- Day engine, day events and battles, lesson parameters and event relays
    // Answers the student manager's lesson records.
    class StudyInfoAnswer : public StudyInfoProvider {
      public:
        explicit StudyInfoAnswer(clsData& data) : data_(data) {}
        void GetStudyInfo(clsClassEffect& cInfo) override { data_.cMngStudent_GetStudyInfo(cInfo); }

      private:
        clsData& data_;
    };
    void subscribeDayEngine();
    // cls_data.day.cpp
    // Runs a command; when it fails, the game taken before it (GameSnapshot)
    // is put back and the error goes on, so the game never goes on half-changed.
    void guardedCommand(const std::function<void()>& command);
    void runDay();
    void RunCampDay();
    void RunAfterSchool();
    void RunTeacherDay();
    // cls_data.events.cpp
    void ProcessDayEvents();
    void runPartTimeJob();
    void runTournament(const clsUnitData& team);
    void runQuest(const clsUnitData& team);
    void wearTeamItem(const clsUnitData& team);
    // cls_data.events.combatants.cpp
    std::shared_ptr<clsUnit> CreateSchoolUnit(const clsUnitData& team);
    std::shared_ptr<clsUnit> CreateMonsterUnit(const std::string& quest);
    // cls_data.newcomers.cpp
    std::optional<std::string> freeStudentName();
    // cls_data.teaching.cpp
    void cMngStudent_GetStudyInfo(clsClassEffect& cInfo);
    void cMngStudent_ClassImage(const std::string& name);
    // cls_data.events.relays.cpp
    void cSystem_StockPriceChange();
    void cSystem_StockDevvy();
    void cSystem_CourseDecide();
    void cSystem_GraduateCheck(bool AddAge);
    void cSystem_NewComer(bool CheckContract);
    void cMngStudent_UseClassItem(const std::string& item);
    void cMngItem_MoveMoney(std::int32_t MMethod, std::int32_t Money);
    void cMngCompany_MoveMoney(std::int32_t MMethod, std::int32_t Money);
    void cMngCompany_StockItem(const std::string& item, std::int16_t count);
    StudyInfoAnswer studyInfo_{*this};

    GameHost& Host;
    // The master data the catalogues were loaded from, for staging a load.
    std::shared_ptr<const GameDataSections> masterData_;
    mutable std::unique_ptr<clsData> stagedGame_;
    std::string BattleEffectData;
    std::unique_ptr<clsTrade> cTrade;
    std::unique_ptr<clsLines> cLines;
    std::unique_ptr<clsSystem> cSystem;
    std::unique_ptr<clsMngStudent> cMngStudent;
    std::unique_ptr<clsFixTeacherData> cFixTeacherData;
    std::unique_ptr<clsMngScout> cMngScout;
    std::unique_ptr<clsMngCountry> cMngCountry;
    std::unique_ptr<clsMngArbeit> cMngArbeit;
    std::unique_ptr<clsMngTeacher> cMngTeacher;
    std::unique_ptr<clsMngClass> cMngClass;
    std::unique_ptr<clsMngCompany> cMngCompany;
    std::unique_ptr<clsMngItem> cMngItem;
    std::unique_ptr<clsMenu> cMenu;
    std::string WinnerUnit;
};
