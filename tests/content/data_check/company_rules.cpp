// Rules for the companies and their sponsor rows, played out on the real
// company manager, item manager and school.
#include "content/data_check/data_check.h"
#include "content/data_check/no_school_hooks.h"
#include "content/data_check/played_items.h"

#include "economy/cls_mng_item.h"
#include "economy/companies/cls_mng_company.h"
#include "economy/companies/company_codes.h"
#include "economy/item_codes.h"
#include "host/text/width.h"
#include "platform/rules/cls_method.h"
#include "school/permits/permit_codes.h"
#include "school/system/cls_system.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

// The companies as the game loads them; nullptr (with a finding) when a
// section does not load.
std::unique_ptr<clsMngCompany> companiesOf(const MasterData& data, Findings& findings) {
    // Company rows are loaded, then sponsor rows, into one manager. An exception from either load
    // becomes a single finding and a nullptr, and every rule below returns at once on that
    // nullptr.
    auto companies = std::make_unique<clsMngCompany>();
    try {
        companies->SetCompanyData(data.sections.section[GameDataSection::Companies]);
        companies->SetSponsorData(data.sections.section[GameDataSection::Sponsors]);
    } catch (const std::exception& e) {
        findings.add(std::string("sections 16 and 17 do not load: ") + e.what());
        return nullptr;
    }
    return companies;
}

// The permits of one type in the permit section.
long permitsOf(const MasterData& data, std::int32_t type) {
    // Only rows with at least three fields whose third field parses to `type` are counted.
    // `numberOf` yields an optional, and an empty one never equals `type`, so unparsable rows
    // count as nothing.
    long count = 0;
    for (const auto& row : data.rows(GameDataSection::Permits))
        if (row.size() >= 3 && numberOf(row[2]) == type) ++count;
    return count;
}

// Every building of a section built.
std::int32_t allBuilt(const MasterData& data, int section) {
    // Sets one bit through `BitOn` for each row's fourth field and ORs them into one mask. Rows
    // with fewer than four fields are skipped, and an unparsable field falls back to 0 and still
    // sets a bit.
    std::int32_t bits = 0;
    for (const auto& row : data.rows(section))
        if (row.size() >= 4)
            bits = Method().BitOn(bits, static_cast<std::int16_t>(numberOf(row[3]).value_or(0)));
    return bits;
}

// The school at its largest: top rank, every school building level the
// permits allow, every building built and graduates on every career line.
clsSponsorCondition fullSchool(const MasterData& data) {
    clsSponsorCondition school;
    school.Rank = school_rank::kS;
    // Schoolhouse scale counts from 1 with one more level per schoolhouse permit, so two permits
    // give 3. Dormitory scale starts at 0, so a section without dormitory permits gives 0.
    school.SchoolhouseScale = static_cast<std::int16_t>(1 + permitsOf(data, permit_type::kSchoolhouse));
    school.DormitoryScale = static_cast<std::int16_t>(permitsOf(data, permit_type::kDormitory));
    school.Construct = allBuilt(data, GameDataSection::Constructions);
    school.Classroom = allBuilt(data, GameDataSection::Classrooms);
    school.Facilities = allBuilt(data, GameDataSection::Facilities);
    // A thousand graduates on every line is far above any count a condition is expected to ask
    // for, so only the rank, scales and built masks can make the full school fail.
    constexpr std::int32_t kMany = 1000;
    school.LineLeader(kMany);
    school.Knight(kMany);
    school.Soldier(kMany);
    school.Gambler(kMany);
    school.Ninja(kMany);
    school.Merchant(kMany);
    school.Traverer(kMany);
    school.Adventurer(kMany);
    school.Engineer(kMany);
    school.Hunter(kMany);
    school.Scholar(static_cast<std::int16_t>(kMany));
    return school;
}

// The battle items of the item section by name.
std::set<std::string> battleItemsOf(const MasterData& data) {
    // A row counts only when it has a second field that parses to the battle type. Names pass
    // through `toWide` so they compare with the names that other code yields.
    std::set<std::string> names;
    for (const auto& row : data.rows(GameDataSection::Items))
        if (row.size() > 1 && numberOf(row[1]) == item_type::kBattle)
            names.insert(host::text::toWide(row[0]));
    return names;
}

// The shop rows a sponsor can open: item name and price by shop code.
std::multimap<long, std::pair<std::string, long>> sponsorShelves(const MasterData& data) {
    // Keyed by shop code, so `equal_range` on one code gives that shelf. Rows without exactly
    // three fields and permanent-stock rows are left out. An unparsable code files the row under
    // 0, and an unparsable price reads as 0.
    std::multimap<long, std::pair<std::string, long>> shelves;
    for (const auto& row : data.rows(GameDataSection::ItemShop))
        if (row.size() == 3 && numberOf(row[0]) != sponsor_merit::kPermanentStockBit)
            shelves.emplace(numberOf(row[0]).value_or(0),
                            std::pair{host::text::toWide(row[1]), numberOf(row[2]).value_or(0)});
    return shelves;
}

// A school of fighters alone: top rank, no building beyond the first
// schoolhouse, graduates only as tacticians, knights and soldiers.
clsSponsorCondition fighterSchool() {
    // Rank and the first schoolhouse are the only settings besides the three career lines. The
    // built masks, dormitory scale and other lines keep whatever a default-constructed condition
    // holds.
    clsSponsorCondition school;
    school.Rank = school_rank::kS;
    school.SchoolhouseScale = 1;
    constexpr std::int32_t kMany = 1000;
    school.LineLeader(kMany);
    school.Knight(kMany);
    school.Soldier(kMany);
    return school;
}

} // namespace

// The count of 10 to 20 is inclusive. A row without exactly ten fields is reported and skipped,
// because the checks below read fields up to index 9.
QUORVEL_DATA_RULE(
    "10 to 20 companies with numbers in their ranges and a merit they can give",
    [](const MasterData& data, Findings& findings) {
        const auto rows = data.rows(GameDataSection::Companies);
        if (rows.size() < 10 || rows.size() > 20) findings.add(std::to_string(rows.size()) + " companies");
        for (const auto& row : rows) {
            if (row.size() != 10) {
                findings.add("company " + row[0] + ": " + std::to_string(row.size()) + " fields");
                continue;
            }
            const std::string name = host::text::toWide(row[0]);
            struct Range {
                std::size_t field;
                long low, high;
                const char* what;
            };
            // Each entry gives a field index and inclusive bounds, and a field that does not parse
            // also fails. For example, a dividend of 12 is above 10 and is reported with its raw
            // text.
            for (const Range& r :
                 {Range{1, company_stability::kLowest, company_stability::kHighest, "stability"},
                  Range{2, 1, 5, "dependancy"}, Range{3, 0, 10, "dividend"},
                  Range{7, 100, 100000, "initial price"}, Range{8, 1, 3, "merit"}}) {
                const auto v = numberOf(row[r.field]);
                if (!v || *v < r.low || *v > r.high) findings.add(name + ": " + r.what + " " + row[r.field]);
            }
            // An unparsable value falls back to 0 here. The range loop above has already reported
            // it.
            const long merit = numberOf(row[8]).value_or(0);
            const long code = numberOf(row[9]).value_or(0);
            // A shop sponsor's field 9 is a shop code, which must lie in the sponsor code range
            // and must not be the permanent-stock code. For any other merit, field 9 is a discount
            // that must be 1 to 50 percent, so 60 is reported as "60%".
            if (merit == sponsor_merit::kShopItems &&
                (code < sponsor_merit::kFirstShopCode || code > sponsor_merit::kLastShopCode ||
                 code == sponsor_merit::kPermanentStockBit))
                findings.add(name + ": shop code " + row[9] + " is no sponsor shop code");
            if (merit != sponsor_merit::kShopItems && (code < 1 || code > 50))
                findings.add(name + ": discount " + row[9] + "%");
        }
    });

// Exact set equality catches both a value that is missing and one that lies outside 1 to 3 or 1 to
// 8.
QUORVEL_DATA_RULE("merits 1 to 3 and condition kinds 1 to 8 are all used, one sponsor row a company",
                  [](const MasterData& data, Findings& findings) {
                      const auto companies = companiesOf(data, findings);
                      if (!companies) return;
                      std::set<long> merits, kinds;
                      for (const clsCompany& c : companies->Companies()) {
                          merits.insert(c.SponsorMerit());
                          kinds.insert(c.SponsorCondType());
                          if (c.SponsorPeriod() < 1 || c.SponsorMoney() < 1 || c.ToolTip().empty())
                              findings.add(c.CompanyName() + ": no sponsor row with years, money and a tip");
                      }
                      if (merits != std::set<long>{1, 2, 3})
                          findings.add("the merits used are not 1, 2 and 3");
                      if (kinds != std::set<long>{1, 2, 3, 4, 5, 6, 7, 8})
                          findings.add("the condition kinds used are not 1 to 8");
                      std::set<std::string> named;
                      // A name that `insert` finds already present in the set is a second sponsor
                      // row for that company.
                      for (const auto& row : data.rows(GameDataSection::Sponsors))
                          if (!named.insert(host::text::toWide(row[0])).second)
                              findings.add(host::text::toWide(row[0]) + ": two sponsor rows");
                  });

QUORVEL_DATA_RULE("a school can meet every sponsor condition, and a new school some",
                  [](const MasterData& data, Findings& findings) {
                      const auto companies = companiesOf(data, findings);
                      if (!companies) return;
                      const clsSponsorCondition full = fullSchool(data);
                      // Builds one save entry for each company, each ending in ';', that holds the
                      // hold cap and the initial price in several fields. It is loaded before any
                      // condition is tested, so the companies are in the state this string
                      // describes.
                      std::string saved;
                      for (const clsCompany& c : companies->Companies()) {
                          const std::string price = std::to_string(c.GetStockPriceInit());
                          saved += c.CompanyName() + ":" + std::to_string(share_rule::kHoldCap) + ":" +
                                   price + ":" + price + ":False:0:0:0:" + price + ";";
                      }
                      companies->SetSaveData(saved);
                      for (const clsCompany& c : companies->Companies()) {
                          if (!c.SponsorCondition(full))
                              findings.add(c.CompanyName() + ": no school meets condition " +
                                           std::to_string(c.SponsorCondType()) + " " +
                                           std::to_string(c.SponsorCondValue()));
                          // Only graduate-point conditions pack career lines as bits and points as
                          // words, so only they get the checks below.
                          if (c.SponsorCondType() != sponsor_condition::kGraduatePoints) continue;
                          const std::int32_t v = c.SponsorCondValue();
                          // For each career bit k from 1 to the last line that is set, the full
                          // school must have graduates on line k. A set bit whose line has zero
                          // graduates there names no career line.
                          for (std::int16_t k = 1; k <= sponsor_condition::kLastCareerLine; ++k)
                              if (Method().BitCheck(v, k) && full.GetOccupationNumber(k) == 0)
                                  findings.add(c.CompanyName() + ": career bit " + std::to_string(k) +
                                               " is no career line");
                          // The high word must be at least 1 and the low word nonzero, otherwise
                          // the condition asks for nothing.
                          if (Method().HIWORD(v) < 1 || Method().LOWORD(v) == 0)
                              findings.add(c.CompanyName() + ": career condition without lines or points");
                      }

                      // A fresh school with no hooks, initialised, gives the condition a brand-new
                      // school presents. The companies are re-initialised too, after the save
                      // loaded above, before they are asked.
                      NoHooks hooks;
                      clsSystem school{hooks};
                      school.SetDataInit();
                      companies->SetDataInit();
                      const clsSponsorCondition start = school.GetSponsorCondition();
                      long offered = 0;
                      for (const clsCompany& c : companies->Companies())
                          if (c.OpenSponsor() && c.SponsorCondition(start)) ++offered;
                      if (offered < 2)
                          findings.add("a new school meets " + std::to_string(offered) +
                                       " sponsor conditions");
                  });

QUORVEL_DATA_RULE(
    "every shareholder item exists and a full holding's benefit can be given",
    [](const MasterData& data, Findings& findings) {
        const auto companies = companiesOf(data, findings);
        if (!companies) return;
        playOnItems(data, findings, [&](clsMngItem& items, SilentServices&) {
            for (const clsCompany& c : companies->Companies()) {
                // A company without a shareholder item gives no benefit and is skipped.
                if (c.StockTreatmentItem().empty()) continue;
                // The need must lie between 1 and the hold cap, and at least one item must be
                // given per step. A need of 0 is stopped here before the division below.
                if (c.StockTreatmentNeed() < 1 || c.StockTreatmentNeed() > share_rule::kHoldCap ||
                    c.StockTreatmentItemNumber() < 1) {
                    findings.add(c.CompanyName() + ": a benefit a holding of 100 shares never gives");
                    continue;
                }
                // Integer division counts whole steps of the need within the cap, and each step
                // gives the item count. With a cap of 100, a need of 30 and 2 items a step, 100 /
                // 30 = 3 steps, so 6 units.
                const auto units = static_cast<std::int16_t>(share_rule::kHoldCap / c.StockTreatmentNeed() *
                                                             c.StockTreatmentItemNumber());
                // The item store is reset before each company, so only this company's items are
                // held when it is checked.
                items.SetDataInit();
                items.ItemAdd(c.StockTreatmentItem(), units);
                // Storage is expected to stop at 100 units, so giving 150 should leave 100 held.
                if (items.ItemStorage(c.StockTreatmentItem()) != std::min<std::int16_t>(units, 100))
                    findings.add(c.CompanyName() + ": " + c.StockTreatmentItem() +
                                 " is not held after it is given");
            }
        });
    });

QUORVEL_DATA_RULE("a shop sponsor's contract opens shop rows beyond the permanent stock",
                  [](const MasterData& data, Findings& findings) {
                      const auto companies = companiesOf(data, findings);
                      if (!companies) return;
                      playOnItems(data, findings, [&](clsMngItem& items, SilentServices&) {
                          // The count of shop rows open under the flag before any contract, which
                          // each sponsor's contract must exceed.
                          const long permanent = items.GetItemShopData(companies->GetItemShopFLG()).count();
                          for (const clsCompany& c : companies->Companies()) {
                              if (c.SponsorMerit() != sponsor_merit::kShopItems) continue;
                              // Resetting before each contract leaves only this sponsor's contract
                              // in the shop flag.
                              companies->SetDataInit();
                              companies->SponsorContract(c.CompanyName());
                              if (items.GetItemShopData(companies->GetItemShopFLG()).count() <= permanent)
                                  findings.add(c.CompanyName() + ": shop code " +
                                               std::to_string(c.SponsorData()) + " opens no shop row");
                          }
                      });
                  });

// The tip is all the player reads before signing: it names goods the
// contract opens, and none that another sponsor's contract opens instead.
QUORVEL_DATA_RULE("each shop sponsor's tip names rows its contract opens and no other sponsor's",
                  [](const MasterData& data, Findings& findings) {
                      const auto companies = companiesOf(data, findings);
                      if (!companies) return;
                      // Maps item name to shop code. A name on several sponsor shelves keeps the
                      // code of the last row read.
                      std::map<std::string, long> codeOfItem;
                      for (const auto& row : data.rows(GameDataSection::ItemShop))
                          if (row.size() == 3 && numberOf(row[0]) != sponsor_merit::kPermanentStockBit)
                              codeOfItem[host::text::toWide(row[1])] = numberOf(row[0]).value_or(0);
                      for (const clsCompany& c : companies->Companies()) {
                          if (c.SponsorMerit() != sponsor_merit::kShopItems) continue;
                          bool namesOwn = false;
                          for (const auto& [item, code] : codeOfItem) {
                              // Plain substring search, so a name held inside a longer name in the
                              // tip also counts as named.
                              if (c.ToolTip().find(item) == std::string::npos) continue;
                              if (code == c.SponsorData())
                                  namesOwn = true;
                              else
                                  findings.add(c.CompanyName() + ": its tip names " + item +
                                               " of shop code " + std::to_string(code));
                          }
                          // Reported when no item of the sponsor's own code appears anywhere in
                          // its tip.
                          if (!namesOwn)
                              findings.add(c.CompanyName() + ": its tip names nothing shop code " +
                                           std::to_string(c.SponsorData()) + " opens");
                      }
                  });

// A weapon is worth a contract to a player only when the tip says it comes.
QUORVEL_DATA_RULE("each shop sponsor's tip names every battle item its contract opens",
                  [](const MasterData& data, Findings& findings) {
                      const auto companies = companiesOf(data, findings);
                      if (!companies) return;
                      const std::set<std::string> battleItems = battleItemsOf(data);
                      const auto shelves = sponsorShelves(data);
                      for (const clsCompany& c : companies->Companies()) {
                          if (c.SponsorMerit() != sponsor_merit::kShopItems) continue;
                          // The rows of the shelf this sponsor's shop code opens.
                          const auto [from, to] = shelves.equal_range(c.SponsorData());
                          for (auto row = from; row != to; ++row)
                              if (battleItems.count(row->second.first) &&
                                  c.ToolTip().find(row->second.first) == std::string::npos)
                                  findings.add(c.CompanyName() + ": its tip does not name " +
                                               row->second.first);
                      }
                  });

// The top rank's second ending asks for the strongest weapon: a school that
// only fights, and builds nothing for it, still meets a sponsor who sells it.
QUORVEL_DATA_RULE(
    "the dearest battle item on a sponsor's shelf is sold by a sponsor a school of fighters meets",
    [](const MasterData& data, Findings& findings) {
        const auto companies = companiesOf(data, findings);
        if (!companies) return;
        const std::set<std::string> battleItems = battleItemsOf(data);
        std::string dearest;
        long code = 0;
        long price = 0;
        // The strict comparison keeps the first row at the top price in ascending shop-code order.
        // Because the price starts at 0, a battle item priced 0 is never chosen.
        for (const auto& [shelf, row] : sponsorShelves(data))
            if (battleItems.count(row.first) && row.second > price)
                std::tie(dearest, code, price) = std::tuple{row.first, shelf, row.second};
        // With no battle item on any sponsor shelf there is nothing to sell, so nothing is
        // checked.
        if (dearest.empty()) return;
        const clsSponsorCondition fighters = fighterSchool();
        // The first sponsor of that shop code whose condition the fighter school meets ends the
        // rule with no finding.
        for (const clsCompany& c : companies->Companies())
            if (c.SponsorMerit() == sponsor_merit::kShopItems && c.SponsorData() == code &&
                c.SponsorCondition(fighters))
                return;
        // Reached only when no sponsor of the dearest item's code signs with the fighter school.
        findings.add(dearest + " of shop code " + std::to_string(code) +
                     ": no sponsor of that code signs with a school of fighters");
    });
