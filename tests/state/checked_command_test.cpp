/*
 * Checks the facade's checked commands, the ones answering a CommandResult. When the purse lacks
 * money, kingdom points, goods, a known name or a free request, the command must be refused with
 * its reason, play no sound, and leave the save texts, the camp booking and the building work
 * unchanged. With a full purse it must go through and change the game. If the speaker or the dice
 * fail midway it must leave the game as it was, and a command that moved money must close with one
 * coin sound. Purse builds each game, commands() lists one Case per command, and Snapshot captures
 * what is compared before and after. Scans of the facade's declarations then tie every
 * CommandResult member to a case, and every non-const member to exactly one list.
 */
#include "state/checked_command.h"

#include "economy/companies/cls_company.h"
#include "economy/companies/company_codes.h"
#include "host/runtime/convert.h"
#include "platform/sound/sound_names.h"
#include "state/cls_data.h"
#include "state/facade_declarations.h"
#include "state/outside_the_door.h"
#include "state/save/save_managers.h"
#include "state/state_support.h"
#include "students/newcomers/cls_create_student_data.h"
#include "students/roster/cls_unit_data.h"
#include "support/stopped_wall_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using statetest::LoadedFacade;

// Enough money and kingdom points that every case is expected to go through with it.
constexpr std::int32_t kAmple = 10000000;
// The goods purse holds three of these tickets, the count both the draw and the permit exchange
// hand in.
constexpr const char* kTicket = "銅チケット";
// The goods purse holds one of these swords, which the sale by unit sells.
constexpr const char* kSword = "木刀";
// An item the library holds, and a job of the catalogue.
constexpr const char* kBook = "百科事典";
constexpr const char* kLibrary = "図書館";
constexpr const char* kJob = "草むしり";
// A formation and a battle item of the catalogues.
constexpr const char* kFormation = "突破陣";
constexpr const char* kBattleItem = "命の首飾り";
// The quest the quest case sends a team to.
constexpr const char* kQuest = "迷い猫探し";

// A new game made by the facade; with goods it holds what the commands
// hand in: materials for a recipe, tickets, a sword, a book for the library
// and shares of the first company. Each case sets the purse and the kingdom
// points. Its play time stands still, so the save texts compare equal.
struct Purse : private testsupport::StoppedWallClock, LoadedFacade {
    // SetDataInit then TestPlay always run. A purse without goods stops there, which is what the
    // Goods cases need for their refusal.
    explicit Purse(bool goods) {
        data.SetDataInit();
        data.TestPlay();
        if (!goods) return;
        managers(data).items().ItemAdd("薬草", 10);
        managers(data).items().ItemAdd("清らかな水", 10);
        managers(data).items().ItemAdd(kTicket, 3);
        managers(data).items().ItemAdd(kSword, 1);
        managers(data).items().ItemAdd(kBook, 1);
        // Buys ten shares of company(); the sale case hands in five of them.
        managers(data).companies().CompanyData(company(), company_door::kBuy, "10");
    }
    // Sets exact values by paying out what the purse holds and then adding the target. Holding
    // 300, set(1000, 0) pays out 300 and adds 1000. The debt test passes -1 for money.
    void set(std::int32_t money, std::int32_t points) {
        managers(data).system().SubMoney(data.GetMoney());
        managers(data).system().AddMoney(money);
        managers(data).system().SubKingdomPoint(data.GetKingdomPoint());
        managers(data).system().AddKingdomPoint(points);
    }
    // The company key at index 1 of the company data, the same company whose shares the
    // constructor bought.
    std::string company() { return data.GetCompanyData().keyAt(1); }
    // The name as the screen's pick list gives it or, where the purse lacks
    // names, one its catalogue lacks.
    std::string named(const std::string& name) const { return unknownNames ? "幻の" + name : name; }
    // Set by the refusal test for the Name cases only, so that named() gives a name the catalogues
    // lack.
    bool unknownNames = false;
    // The value of one cell in the row at index 1. The commands pass cell 1 for a name, and the
    // price test passes cell 2 for a listed price.
    std::string firstRow(const host::runtime::Collection<clsGetGridData>& rows, std::int16_t cell) {
        return rows.item(1).Data(cell);
    }
    // The unit IDs of the swords held.
    host::runtime::Collection<std::string> swords() {
        host::runtime::Collection<std::string> ids;
        // Cell 2 of each storage row of the sword. For a purse without goods the list comes back
        // empty, and the sale by unit has nothing to sell.
        for (const clsGetGridData& row : data.GetItemStorageData(kSword))
            ids.add(row.Data(2));
        return ids;
    }
};

// Everything a command could change: the nine save texts, the camp booking
// and the building work.
struct Snapshot {
    // All nine save texts through getSaveParts, plus the camp name and the construction line,
    // compared alongside them.
    explicit Snapshot(Purse& purse)
        : parts(getSaveParts(managers(purse.data).saveManagers())),
          camp(managers(purse.data).countries().GetCampName()), construct(purse.data.GetConstruct()) {}
    // Defaulted, so two snapshots are equal only when parts, camp and construct all are.
    bool operator==(const Snapshot&) const = default;
    SaveParts parts;
    std::string camp;
    std::string construct;
};

// What the refused run of a command lacks: a name lacked is one its catalogue
// lacks; a free request is one without a team out, which the command's own
// first run sends.
enum class Lack { Money, KingdomPoints, Goods, Name, FreeRequest };

// Where a command carried out meets what can fail after it began to change
// the game: the coin sound closing it, a draw, or nothing (it makes one
// change once its checks passed).
enum class Midway { CoinSound, Draw, Nothing };

// One command of the facade, with what its refused run lacks, the exact reason it must give, and
// where it meets the speaker or the dice.
struct Case {
    const char* name;
    // The facade command it runs.
    const char* facade;
    // Chooses how the refusal test builds the purse: which resource is zeroed, whether goods are
    // held, whether names are unknown.
    Lack lack;
    // The exact reason() text of the refused run.
    std::string reason;
    // Defaults to CoinSound; cases that draw or change only once say otherwise.
    Midway midway = Midway::CoinSound;
    std::function<CommandResult(Purse&)> command;
};

// Every command that answers a CommandResult: those that cost or change the
// game through a purchase, a sale or a draw, and those that store a name.
std::vector<Case> commands() {
    // Several cases may name the same facade member; they differ in what is lacking or in how the
    // command is called.
    return {
        {.name = "buying items",
         .facade = "SetItemChange",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command = [](Purse& p) { return p.data.SetItemChange("薬草", "購入", 5); }},
        {.name = "selling items by count",
         .facade = "SetItemChange",
         .lack = Lack::Goods,
         .reason = "売却できるアイテムはありません",
         .command = [](Purse& p) { return p.data.SetItemChange("薬草", "売却", 5); }},
        {.name = "selling items by unit",
         .facade = "SetItemSellAsID",
         .lack = Lack::Goods,
         .reason = "売却できるアイテムはありません",
         .command = [](Purse& p) { return p.data.SetItemSellAsID(kSword, p.swords()); }},
        {.name = "processing",
         .facade = "SetProcessItem",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command = [](Purse& p) { return p.data.SetProcessItem("回復薬", 2); }},
        {.name = "a teacher contract",
         .facade = "SetContract",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command =
             [](Purse& p) {
                 // The teacher-offers sub-menu is chosen before the contract, and the offer is
                 // named by cell 1 of the first newcomer row.
                 p.data.SetSubMenu(menu_key::kTeacherOffers);
                 return p.data.SetContract(p.firstRow(managers(p.data).teachers().GetNewComer(), 1));
             }},
        {.name = "a scout contract",
         .facade = "SetContract",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command =
             [](Purse& p) {
                 // The scout sub-menu is chosen the same way, and the scout is named from the
                 // first row of the scout list.
                 p.data.SetSubMenu(menu_key::kScouts);
                 return p.data.SetContract(p.firstRow(managers(p.data).scouts().GetScoutData(), 1));
             }},
        {.name = "a teacher's bonus",
         .facade = "SetBonus",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command =
             [](Purse& p) {
                 // The first contracted teacher, with the bonus taken from cell 2 of the first
                 // bonus row.
                 const std::string teacher =
                     managers(p.data).teachers().GetContractTeacherName().item(1).Name();
                 return p.data.SetBonus(teacher, p.data.GetBonusData().item(1).Data(2));
             }},
        {.name = "a camp",
         .facade = "SetCamp",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command =
             [](Purse& p) {
                 // The first country listed for the current rank, named by cell 1 of its row.
                 return p.data.SetCamp(
                     p.firstRow(managers(p.data).countries().GetCountry(p.data.GetRankAsNumber(), 0), 1));
             }},
        {.name = "a building",
         .facade = "SetBuild",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command = [](Purse& p) { return p.data.SetBuild("図書館"); }},
        {.name = "a permit's money",
         .facade = "SetPermitChange",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command = [](Purse& p) { return p.data.SetPermitChange("八時間授業許可", 1); }},
        {.name = "a permit's kingdom points",
         .facade = "SetPermitChange",
         .lack = Lack::KingdomPoints,
         .reason = refusal::kKingdomPoints,
         .command = [](Purse& p) { return p.data.SetPermitChange("八時間授業許可", 1); }},
        {.name = "tickets for kingdom points",
         .facade = "SetPermitChange",
         .lack = Lack::KingdomPoints,
         .reason = refusal::kKingdomPoints,
         .command = [](Purse& p) { return p.data.SetPermitChange(kTicket, 3); }},
        {.name = "buying shares",
         .facade = "ChangeHoldStock",
         .lack = Lack::Money,
         .reason = refusal::kMoney,
         .command = [](Purse& p) { return p.data.ChangeHoldStock("購入", p.company(), 10); }},
        {.name = "selling shares",
         .facade = "ChangeHoldStock",
         .lack = Lack::Goods,
         .reason = "売却できる株はありません",
         .command = [](Purse& p) { return p.data.ChangeHoldStock("売却", p.company(), 5); }},
        {.name = "the ticket draw",
         .facade = "SetDrawTicket",
         .lack = Lack::Goods,
         .reason = std::string(kTicket) + "を持っていません",
         .midway = Midway::Draw,
         .command = [](Purse& p) { return p.data.SetDrawTicket(kTicket, 3); }},
        {.name = "a building's item",
         .facade = "SetConstructItem",
         .lack = Lack::Goods,
         .reason = std::string("「") + kBook + "」は" + kLibrary + "に設置できません",
         .midway = Midway::Nothing,
         .command = [](Purse& p) { return p.data.SetConstructItem(kLibrary, kBook); }},
        {.name = "a part-time job",
         .facade = "SetArbeit",
         .lack = Lack::Name,
         .reason = std::string("アルバイト「幻の") + kJob + "」はありません",
         .midway = Midway::Nothing,
         .command = [](Purse& p) { return p.data.SetArbeit(p.named(kJob)); }},
        {.name = "a saved unit's formation",
         .facade = "SetUnitLineName",
         .lack = Lack::Name,
         .reason = std::string("陣形「幻の") + kFormation + "」はありません",
         .midway = Midway::Nothing,
         .command = [](Purse& p) { return p.data.SetUnitLineName(0, p.named(kFormation)); }},
        {.name = "a saved unit's battle item",
         .facade = "SetUnitItem",
         .lack = Lack::Name,
         .reason = std::string("アイテム「幻の") + kBattleItem + "」はありません",
         .midway = Midway::Nothing,
         .command = [](Purse& p) { return p.data.SetUnitItem(0, p.named(kBattleItem)); }},
        {.name = "a quest team",
         .facade = "SetQuest",
         .lack = Lack::FreeRequest,
         .reason = std::string("「") + kQuest + "」にはもうチームが出ています",
         .midway = Midway::Nothing,
         .command =
             [](Purse& p) {
                 // A team holding only the quest name is enough for SetQuest. The refused run is
                 // this command's second, after the first has sent a team.
                 clsUnitData team;
                 team.QuestName(kQuest);
                 return p.data.SetQuest(team);
             }},
    };
}

TEST(CheckedCommands, WhatThePurseDoesNotCoverIsRefusedWithTheReasonAndChangesNothing) {
    for (const Case& c : commands()) {
        SCOPED_TRACE(c.name);
        // Only the Goods cases get a purse without goods.
        Purse purse(c.lack != Lack::Goods);
        purse.unknownNames = c.lack == Lack::Name;
        // Only the lacking resource is zeroed, so the refusal can come from nothing else.
        purse.set(c.lack == Lack::Money ? 0 : kAmple, c.lack == Lack::KingdomPoints ? 0 : kAmple);
        // The FreeRequest case runs once first to send its team. That run belongs to the staging,
        // before the snapshot.
        if (c.lack == Lack::FreeRequest) ASSERT_TRUE(c.command(purse).ok());
        const Snapshot before(purse);
        // The count of sounds heard so far, so any sound made by the refused run would show.
        const auto sounds = purse.services->played().size();

        const CommandResult result = c.command(purse);

        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason(), c.reason);
        // Equal snapshots mean no save text, camp booking or building work changed.
        EXPECT_TRUE(Snapshot(purse) == before);
        EXPECT_EQ(purse.services->played().size(), sounds) << "nothing is heard";
    }
}

// The full purse holds goods and kAmple of both resources, so every case refused above must now go
// through.
TEST(CheckedCommands, WithAFullPurseEachGoesThroughAndChangesTheGame) {
    for (const Case& c : commands()) {
        SCOPED_TRACE(c.name);
        Purse purse(true);
        purse.set(kAmple, kAmple);
        // Three draws of 0.0 are scripted, so a command that draws gets set values.
        purse.services->scriptDraws(std::vector<float>(3, 0.0F));
        const Snapshot before(purse);

        const CommandResult result = c.command(purse);

        EXPECT_TRUE(result.ok()) << result.reason();
        EXPECT_TRUE(result.reason().empty());
        EXPECT_FALSE(Snapshot(purse) == before);
    }
}

// The speaker fails at the first sound and the dice after the first draw:
// each command fails after it has begun to change the game.
class FailingServices : public SilentServices {
  public:
    // Only one draw is scripted, so a command that needs a second draw fails there, after the
    // first has been used.
    FailingServices() { scriptDraws({0.0F}); }
    // Every sound throws, so a command fails at its first sound.
    void SoundPlay(const std::string&) override { throw std::runtime_error("the speaker failed"); }
};

TEST(CheckedCommands, AFailureMidwayLeavesTheGameAsItWas) {
    for (const Case& c : commands()) {
        // The Nothing cases are skipped: they make a single change once their checks pass, with no
        // sound or draw after it.
        if (c.midway == Midway::Nothing) continue;
        SCOPED_TRACE(c.name);
        Purse purse(true);
        purse.set(kAmple, kAmple);
        const Snapshot before(purse);
        // Installed after the snapshot, so the purse was built with working services; the install
        // ends with this scope.
        const host::runtime::ScopedInstall<GameServices, FailingServices> failing(
            installedServices, std::make_unique<FailingServices>());

        // The result is discarded; only the throw matters here.
        EXPECT_ANY_THROW(static_cast<void>(c.command(purse)));

        // The game is back at the snapshot taken before the failure.
        EXPECT_TRUE(Snapshot(purse) == before);
    }
}

TEST(CheckedCommands, TheCoinSoundClosesWhatMovedMoneyOnce) {
    for (const Case& c : commands()) {
        SCOPED_TRACE(c.name);
        Purse purse(true);
        purse.set(kAmple, kAmple);
        purse.services->scriptDraws(std::vector<float>(3, 0.0F));
        const auto sounds = purse.services->played().size();

        ASSERT_TRUE(c.command(purse).ok());

        // Only the sounds played by this command.
        const std::vector<std::string> heard(purse.services->played().begin() + static_cast<long>(sounds),
                                             purse.services->played().end());
        // A CoinSound case hears exactly one coin, and the Draw and Nothing cases hear no sound at
        // all.
        const bool paid = c.midway == Midway::CoinSound;
        EXPECT_EQ(heard, paid ? std::vector<std::string>{sound_name::kCoin} : std::vector<std::string>{});
    }
}

TEST(CheckedCommands, APriceOrAWordTheCataloguesLackIsNeverPaid) {
    Purse purse(true);
    // A thousand in money and no kingdom points, so any payment would show in GetMoney.
    purse.set(1000, 0);
    const std::string teacher = managers(purse.data).teachers().GetContractTeacherName().item(1).Name();
    const Snapshot before(purse);

    // The bonus kind is not in the catalogue, so the command is refused with a reason.
    const CommandResult bonus = purse.data.SetBonus(teacher, "特大");

    EXPECT_EQ(bonus.reason(), "「特大」という賞与はありません");
    // An unknown country gets no refusal: SetCamp throws RuntimeError instead.
    EXPECT_THROW(static_cast<void>(purse.data.SetCamp("無い国")), host::runtime::RuntimeError);
    EXPECT_TRUE(Snapshot(purse) == before);
    // Neither call took any money.
    EXPECT_EQ(purse.data.GetMoney(), 1000);
}

// Both prices come from the catalogue or the screen's list rather than from the caller, and the
// full listed price is paid.
TEST(CheckedCommands, TheCampAndTheBonusPriceThemselvesFromTheCatalogues) {
    struct PriceCase {
        const char* name;
        std::function<CommandResult(Purse&)> command;
        // The price the screen lists for it.
        std::function<std::int32_t(Purse&)> listed;
    };
    const PriceCase cases[] = {
        {.name = "the largest bonus",
         .command =
             [](Purse& p) {
                 const std::string teacher =
                     managers(p.data).teachers().GetContractTeacherName().item(1).Name();
                 return p.data.SetBonus(teacher, "極大");
             },
         .listed = [](Purse& p) { return host::runtime::CLng(p.data.GetBonusData().item(5).Data(1)); }},
        {.name = "a camp at the sponsors' discount",
         .command =
             [](Purse& p) {
                 // The camp menu makes GetGridData("") answer the camp list, where cell 1 names
                 // the camp and cell 2 gives its listed price.
                 p.data.SetMenu(menu_key::kCamp);
                 return p.data.SetCamp(p.firstRow(*p.data.GetGridData(""), 1));
             },
         .listed =
             [](Purse& p) {
                 p.data.SetMenu(menu_key::kCamp);
                 return host::runtime::CLng(p.firstRow(*p.data.GetGridData(""), 2));
             }},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Purse purse(false);
        purse.set(kAmple, 0);
        // Contracts every sponsor whose merit is the camp discount, so the camp price is a
        // discounted one.
        for (const clsCompany& company : managers(purse.data).companies().Companies())
            if (company.SponsorMerit() == sponsor_merit::kCampDiscount)
                managers(purse.data).companies().SponsorContract(company.CompanyName());
        // Without a discount the camp case would not check a discounted price.
        ASSERT_GT(managers(purse.data).companies().GetCampDiscount(), 0);
        // Read before the command, from what the screen lists.
        const std::int32_t listed = c.listed(purse);

        ASSERT_TRUE(c.command(purse).ok());

        // The command paid exactly the listed price: kAmple less that amount.
        EXPECT_EQ(purse.data.GetMoney(), kAmple - listed);
    }
}

TEST(CheckedCommands, WhatCostsNothingGoesThroughWithThePurseInDebt) {
    Purse purse(true);
    // Money of -1 puts the purse in debt.
    purse.set(-1, 0);

    // A job and a sale cost nothing, so the debt does not stop them.
    EXPECT_TRUE(purse.data.SetArbeit(kJob).ok());
    EXPECT_TRUE(purse.data.SetItemChange("薬草", "売却", 5).ok());
}

// The commands free of charge that change the game and meet the speaker
// or the dice on the way: one that fails there leaves the game as it was.
TEST(CheckedCommands, AFreeCommandFailingMidwayLeavesTheGameAsItWas) {
    struct FreeCase {
        const char* name;
        std::function<void(Purse&)> stage;
        std::function<void(Purse&)> command;
    };
    constexpr const char* kStudent = "試験一郎";
    const FreeCase cases[] = {
        {.name = "course guidance, failing at its chime",
         .stage =
             [](Purse& p) {
                 clsCreateStudentData student;
                 student.StudentName(kStudent);
                 // The student is created and then made the new student, so its course can be
                 // changed.
                 managers(p.data).students().CreateStudent(student);
                 p.data.SetNewStudent(kStudent);
             },
         .command =
             [](Purse& p) {
                 // Picks a course other than the student's current one (the last such row), so
                 // SetCourse has a change to make.
                 std::string course;
                 for (const clsGetGridData& row : p.data.GetCourse())
                     if (row.Data(1) != p.data.GetStudentCourse(kStudent)) course = row.Data(1);
                 p.data.SetCourse(kStudent, course);
             }},
        {.name = "the sponsor money, failing at its coin",
         .stage =
             [](Purse& p) {
                 for (const clsCompany& company : managers(p.data).companies().Companies())
                     if (company.SponsorMoney() > 0) return p.data.SetSponsorContract(company.CompanyName());
             },
         .command = [](Purse& p) { p.data.SetSponsorMoney(); }},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Purse purse(false);
        purse.set(kAmple, kAmple);
        c.stage(purse);
        const Snapshot before(purse);
        const host::runtime::ScopedInstall<GameServices, FailingServices> failing(
            installedServices, std::make_unique<FailingServices>());

        // The command must throw at the chime or at the coin.
        EXPECT_ANY_THROW(c.command(purse));

        // Whatever the command changed before the throw is gone.
        EXPECT_TRUE(Snapshot(purse) == before);
    }
}

// The facade's members that answer a CommandResult, however their
// declarations are laid out.
std::set<std::string> declaredCheckedCommands() {
    // Names come from facadescan::facadeMembers, which reads the declarations; the set keeps each
    // name once, however many overloads it has.
    std::set<std::string> names;
    for (const facadescan::Member& m : facadescan::facadeMembers())
        if (m.returns == "CommandResult") names.insert(m.name);
    return names;
}

TEST(CheckedCommands, EveryCommandAnsweringACommandResultHasItsCase) {
    std::set<std::string> cased;
    for (const Case& c : commands())
        cased.insert(c.facade);
    const std::set<std::string> declared = declaredCheckedCommands();
    // Gives a clear message when the scan found nothing.
    ASSERT_TRUE(declared.contains("SetItemChange")) << "the facade's headers were not read";

    // Equal sets: every member answering a CommandResult has a case, and every case names such a
    // member.
    EXPECT_EQ(declared, cased);
}

// The facade's commands that answer nothing or a bool and go through the
// door free of charge; those answering a CommandResult have their cases above.
const std::set<std::string> kFreeCheckedCommands{"SetDate",
                                                 "SetTeacherCanceled",
                                                 "SetCourse",
                                                 "SetNewStudent",
                                                 "SetUseConsumeItem",
                                                 "SetSponsorMoney",
                                                 "SetSponsorContract",
                                                 "SetUnitSave",
                                                 "SetRemoveConstructItem",
                                                 "SetClassTypeAsNumber",
                                                 "SetStudentSchedule"};

// Every facade member not declared const may change the game: it is a
// checked command, or it is listed outside the door with why, never both.
TEST(CheckedCommands, EveryFacadeMemberThatMayChangeTheGameIsOnOneOfTheDoorsLists) {
    std::set<std::string> cased;
    for (const Case& c : commands())
        cased.insert(c.facade);
    std::set<std::string> outside;
    for (const outside_the_door::Member& m : outside_the_door::kMembers)
        outside.insert(std::string(m.name));
    std::set<std::string> changing;
    // Non-const members are taken as the ones that may change the game.
    for (const facadescan::Member& m : facadescan::facadeMembers())
        if (!m.isConst) changing.insert(m.name);
    // The same guard against a scan that found nothing.
    ASSERT_TRUE(changing.contains("SetUnitSave")) << "the facade's headers were not read";

    for (const std::string& name : changing) {
        // Each list adds 1 when it holds the name, and the count must be exactly 1.
        const int lists = static_cast<int>(cased.contains(name)) +
                          static_cast<int>(kFreeCheckedCommands.contains(name)) +
                          static_cast<int>(outside.contains(name));
        EXPECT_EQ(lists, 1) << name << " may change the game and is on " << (lists == 0 ? "neither" : "both")
                            << " of the checked commands and outside_the_door::kMembers";
    }
    // The other way round: every name in the free list or outside the door must be a non-const
    // facade member, so a stale entry fails.
    for (const std::set<std::string>& listed : {kFreeCheckedCommands, outside})
        for (const std::string& name : listed)
            EXPECT_TRUE(changing.contains(name))
                << name << " is listed but no facade member that may change the game";
}

} // namespace
