/*
 * Manages the school's teachers as three name-keyed collections: the catalogue loaded by
 * SetTeacherData, this month's offers, and the contracts with age, years left and dissatisfaction.
 * SetContract turns an offer into a contract. SetNewComer refills the offers each month, after the
 * April passage has aged every contract by a year and either retired or re-offered each teacher
 * whose contract ended. Offers and contracts round-trip through the "offers/contracts" save text,
 * and messages go out through Report.
 */
#include "students/teachers/cls_mng_teacher.h"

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

namespace {

// The number of new offers per month, on top of any teachers re-offered by the April passage.
constexpr long kOffers = 4;
// A teacher whose contract ends above this age retires. One at exactly 60 is offered again.
constexpr std::int16_t kRetirementAge = 60;

struct StartingTeacher {
    const char* name;
    std::int16_t age;
};
constexpr StartingTeacher kStartingTeachers[] = {{"シオドア", 32}, {"マリオン", 54}, {"ロスコウ", 57}};

// One saved list: a line per entry, "name:age:period:dissatisfaction"; an
// offer keeps name and age only.
Collection<clsPassageData> listFromText(const std::string& text, bool contracted) {
    using host::runtime::CInt;
    const std::size_t fields = contracted ? 4 : 2;
    Collection<clsPassageData> list;
    // An empty list loads from empty text without parsing any line.
    if (text.empty()) return list;
    for (const std::string& line : host::runtime::Split(text, "\r\n")) {
        const auto f = host::runtime::SplitFields(line, ":", fields, "teacher save line");
        clsPassageData entry;
        entry.Name(host::text::toWide(f[0]));
        entry.Age(CInt(std::string_view(f[1])));
        if (contracted) {
            entry.Period(CInt(std::string_view(f[2])));
            entry.Dissatisfaction(CInt(std::string_view(f[3])));
        }
        std::string key = entry.Name();
        list.add(std::move(entry), std::move(key));
    }
    return list;
}

} // namespace

clsMngTeacher::clsMngTeacher() {
    InitBonusTable();
}

void clsMngTeacher::SetDataInit() {
    contracts_.clear();
    offers_.clear();
}

void clsMngTeacher::SetSaveData(std::string_view text) {
    // Only the first two parts are read: offers first, then contracts.
    const auto parts = host::runtime::Split(text, "/");
    if (parts.size() < 2)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "teacher save text has no \"/\"");
    // Both lists and the catalogue check are completed on locals before offers_ and contracts_ are
    // replaced. So a failure leaves both untouched.
    Collection<clsPassageData> offers = listFromText(parts[0], false);
    Collection<clsPassageData> contracts = listFromText(parts[1], true);
    // A teacher the catalogue does not hold would fail the next screen.
    for (const auto* list : {&offers, &contracts})
        for (const clsPassageData& entry : *list)
            if (!catalogue_.contains(entry.Name()))
                throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                                  "saved teacher \"" + entry.Name() +
                                                      "\" is not in the catalogue");
    offers_ = std::move(offers);
    contracts_ = std::move(contracts);
}

std::string clsMngTeacher::GetSaveData() const {
    return mdlZRDFunc::GetPassageText(offers_, ":") + "/" + mdlZRDFunc::GetPassageText(contracts_, ":");
}

std::int32_t clsMngTeacher::GetContractMoney(const std::string& name) const {
    const clsTeacherData& teacher = GetTeacher(name);
    // The product is taken in 64 bits and saturated to 32. For example, a salary of 50000 for 3
    // years costs 150000.
    return host::runtime::saturate32(std::int64_t{teacher.Salary()} * teacher.Period());
}

void clsMngTeacher::SetCanceled(const std::string& name) {
    contracts_.remove(name);
}

void clsMngTeacher::SetContract(const std::string& name) {
    const clsTeacherData& teacher = GetTeacher(name);
    // The age comes from the offer and the period from the catalogue. The offer is removed only
    // after the contract has been added.
    const clsPassageData& offer = offers_.item(name);
    clsPassageData entry;
    entry.Name(teacher.Name());
    entry.Age(offer.Age());
    entry.Period(teacher.Period());
    contracts_.add(std::move(entry), teacher.Name());
    offers_.remove(name);
}

void clsMngTeacher::SetContractContinue(const std::string& name) {
    clsPassageData& entry = contracts_.item(name);
    // Only the years are reset; age and dissatisfaction stay as they were.
    entry.Period(GetTeacher(name).Period());
}

void clsMngTeacher::SetNewComer(bool isApril) {
    // Offers are cleared before the April passage, so only teachers whose contract just ended
    // carry into this month's offers.
    offers_.clear();
    if (isApril) YearlyContractPassage();
    long free = 0;
    for (const clsTeacherData& teacher : catalogue_)
        if (IsFreeContractName(teacher.Name()) && IsFreeNewComerName(teacher.Name())) ++free;
    // Example: two re-offered teachers and ten free ones give a target of 2 + min(4, 10) = 6
    // offers. With no free teacher, the draw loop never runs.
    const long wanted = offers_.count() + std::min(kOffers, free);
    // Draw over the whole catalogue and redraw a teacher who is not free, so
    // every free teacher keeps the same odds.
    const std::int16_t last = host::runtime::saturate16(std::int64_t{catalogue_.count()} - 1);
    while (offers_.count() < wanted) {
        // RandomInt(0, last) + 1 maps the draw onto the catalogue's 1-based index. The free count
        // ensures enough free teachers exist to reach the target, and each one stops being free
        // once offered.
        const clsTeacherData& teacher = catalogue_.item(long{mdlZRDFunc::RandomInt(0, last)} + 1);
        if (IsFreeContractName(teacher.Name()) && IsFreeNewComerName(teacher.Name()))
            addOffer(teacher.Name(), teacher.Age());
    }
}

void clsMngTeacher::SetTeacherData(std::string_view text) {
    for (const std::string& line : host::runtime::Split(text, "\r\n")) {
        if (line.empty()) continue;
        clsTeacherData teacher;
        teacher.SetData(line);
        std::string key = teacher.Name();
        catalogue_.addNamed(std::move(teacher), std::move(key), "teacher");
    }
}

void clsMngTeacher::SetInitTeacher() {
    // Every starting name is looked up before anything changes. Each is then offered at its listed
    // age and contracted, which removes the offer again.
    for (const auto& start : kStartingTeachers)
        GetTeacher(start.name);
    for (const auto& start : kStartingTeachers)
        addOffer(start.name, start.age);
    for (const auto& start : kStartingTeachers)
        SetContract(start.name);
}

void clsMngTeacher::YearlyContractPassage() {
    // Reports may pump messages: go by name, never hold an entry across one.
    for (const std::string& name : contractNames()) {
        clsPassageData* entry = contracts_.find(name);
        if (!entry) continue;
        // Example: age 60 with 1 year left becomes 61 with 0 years and retires. Age 59 becomes 60
        // and is offered again.
        entry->Age(host::runtime::saturate16(std::int64_t{entry->Age()} + 1));
        entry->Period(host::runtime::saturate16(std::int64_t{entry->Period()} - 1));
        if (entry->Period() != 0) continue;
        // The age is copied before remove, because entry no longer points into contracts_
        // afterwards.
        const std::int16_t age = entry->Age();
        contracts_.remove(name);
        if (age > kRetirementAge) {
            say(name + "は引退しました");
        } else {
            addOffer(name, age);
            say(name + "との契約が終了しました");
            say("4月の間は「契約」から再び契約できます");
        }
    }
}

std::vector<std::string> clsMngTeacher::contractNames() const {
    std::vector<std::string> names;
    for (const clsPassageData& entry : contracts_)
        names.push_back(entry.Name());
    return names;
}

// Keyed by name, like every other offers_ entry, so IsFreeNewComerName can find it.
void clsMngTeacher::addOffer(const std::string& name, std::int16_t age) {
    clsPassageData entry;
    entry.Name(name);
    entry.Age(age);
    offers_.add(std::move(entry), name);
}

void clsMngTeacher::say(std::string text) {
    Report.raise(text);
}
