/*
 * Reads and writes the whole company section of the save text and takes in-memory snapshots.
 * GetSaveData joins each company's part with ";". SetSaveData parses and checks every part into a
 * staging list before restoring any, so an error leaves all companies as they were. snapshot and
 * restore copy each company's SavedState in list order.
 */
#include "economy/companies/cls_mng_company.h"

#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"

#include <set>
#include <vector>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

std::string clsMngCompany::GetSaveData() const {
    std::vector<std::string> parts;
    for (const clsCompany& c : Companies_)
        parts.push_back(c.GetSaveData());
    return host::runtime::Join(parts, ";");
}

void clsMngCompany::SetSaveData(std::string_view text) {
    struct Saved {
        clsCompany* company;
        clsCompany::SavedState state;
    };
    std::vector<Saved> staged;
    std::set<const clsCompany*> named;
    for (const std::string& part : host::runtime::Split(text, ";")) {
        // Empty parts, such as those after a trailing ";", are skipped.
        if (part.empty()) continue;
        // Only the name before the first ":" is widened for the lookup, matching the full-width
        // names Companies_ folds by.
        const std::string name = host::text::toWide(host::runtime::Split(part, ":", 2)[0]);
        clsCompany* company = Companies_.find(name);
        if (!company)
            throw RuntimeError(ErrorNumber::InvalidCall, "saved company \"" + name + "\" is not listed");
        // Comparing company pointers catches two spellings that fold to the same company.
        if (!named.insert(company).second)
            throw RuntimeError(ErrorNumber::DuplicateKey, "company save names " + name + " twice");
        staged.push_back({company, company->ReadSaveData(part)});
    }
    // Restoring starts only after every part has passed, so nothing is applied partially.
    for (const Saved& saved : staged)
        saved.company->Restore(saved.state);
}

std::vector<clsCompany::SavedState> clsMngCompany::snapshot() const {
    std::vector<clsCompany::SavedState> states;
    states.reserve(static_cast<std::size_t>(Companies_.count()));
    Companies_.forEach([&](const clsCompany& company) { states.push_back(company.State()); });
    return states;
}

void clsMngCompany::restore(const std::vector<clsCompany::SavedState>& states) {
    // This expects the order and at least the count of the states that snapshot returned.
    auto state = states.begin();
    for (clsCompany& company : Companies_)
        company.Restore(*state++);
}
