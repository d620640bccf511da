/*
 * Loads the quest table, lists the quests open to the school, settles quest outcomes and saves and
 * restores each quest's completion count. Quests are held in the Quests collection, keyed by quest
 * name for the lookups by name and searched in order by numeric ID for save data and
 * prerequisites. GetQuest filters by rank, month, one-shot status, prerequisite counts and teams
 * already sent. ResetMonthlyQuests runs at a month change and clears counts so repeatable quests
 * and prerequisite chains open again.
 */
#include "school/system/cls_system.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "platform/rules/mdl_zrd_func.h"
#include "school/quests/monster_regions.h"

#include <unordered_map>
#include <utility>
#include <vector>

using host::runtime::CInt;
using host::runtime::Collection;
using host::runtime::CStr;
using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

void clsSystem::SetQuest(std::string_view strData) {
    // Each non-empty CRLF-separated line is one quest record, parsed by SetData and stored under
    // its own quest name.
    for (const std::string& line : host::runtime::Split(strData, "\r\n")) {
        if (line.empty()) continue;
        clsQuest quest;
        quest.SetData(line);
        std::string key = quest.QuestName();
        Quests.addNamed(std::move(quest), std::move(key), "quest");
    }
}

Collection<clsGetGridData> clsSystem::GetQuest(const Collection<clsGetGridData>& clContractQuest,
                                               bool BattleGameFLG, const clsGetGridData& cBattleGame) const {
    Collection<clsGetGridData> rows;
    // The battle row, when offered, always comes first, ahead of every quest row.
    if (BattleGameFLG) rows.add(cBattleGame);
    const std::int16_t rank = GetRankAsNumber();
    for (const clsQuest& quest : Quests) {
        // A one-shot quest disappears once it has been completed at least once.
        if (quest.Once() && quest.Count() != 0) continue;
        if (quest.Rank() > rank) continue;
        if (!quest.openInMonth(KingdomMonth)) continue;
        // A quest with a prerequisite (TargetID not 0) is listed only once the quest with that ID
        // has reached TargetCount completions.
        if (quest.TargetID() != 0 && !IsQuestCountReached(quest.TargetID(), quest.TargetCount())) continue;
        bool sent = false;
        // A quest is hidden while any contracted team's first column already names it.
        for (const clsGetGridData& team : clContractQuest)
            sent = sent || team.Data(0) == quest.QuestName();
        if (sent) continue;
        clsGetGridData row;
        row.SetCols(4);
        // Each row is "0", the quest name, the level derived from the quest rank, its money reward
        // and its point reward.
        row.Data(0, "0");
        row.Data(1, quest.QuestName());
        row.Data(2, CStr(mdlZRDFunc::CalcLevelValue(quest.Rank())));
        row.Data(3, CStr(quest.Money()));
        row.Data(4, CStr(quest.Point()));
        rows.add(std::move(row));
    }
    return rows;
}

const std::string& clsSystem::GetQuestTips(const std::string& QuestName) const {
    return Quests.item(QuestName).Tips();
}

std::int16_t clsSystem::GetQuestRank(const std::string& QuestName) const {
    return Quests.item(QuestName).Rank();
}

const std::string& clsSystem::GetQuestImageName(const std::string& QuestName) const {
    return Quests.item(QuestName).Image();
}

bool clsSystem::GetQuestBattle(const std::string& QuestName) const {
    const clsQuest& quest = Quests.item(QuestName);
    // Higher Battle values make a battle likelier: the quest battles when its Battle value is at
    // least the number drawn from 0 to 100.
    return quest.Battle() >= mdlZRDFunc::RandomInt(0, 100);
}

std::string clsSystem::GetMonsterNameFromQuest(const std::string& QuestName) const {
    const std::string& monster = Quests.item(QuestName).Monster();
    const MonsterRegions::Region* region = MonsterRegions::findRegion(monster);
    // A monster name that names no region is returned as is; a region name becomes a random
    // monster name from that region's first..last index range.
    if (!region) return monster;
    const std::int16_t index = mdlZRDFunc::RandomInt(region->first, region->last);
    return std::string(MonsterRegions::MonsterNames[static_cast<std::size_t>(index)]);
}

void clsSystem::SetQuestSuccess(const std::string& QuestName) {
    clsQuest& quest = Quests.item(QuestName);
    // The completion count feeds the one-shot and prerequisite checks in GetQuest.
    quest.AddCount();
    AddMoney(quest.Money());
    AddKingdomPoint(quest.Point());
}

std::string clsSystem::GetQuestSaveData() const {
    std::vector<std::string> ids;
    std::vector<std::string> counts;
    for (const clsQuest& quest : Quests) {
        ids.push_back(CStr(quest.ID()));
        counts.push_back(CStr(quest.Count()));
    }
    // Two CRLF-separated lines in collection order, IDs then counts, each joined by ':'; quests
    // with IDs 3 and 7 and counts 1 and 0 give "3:7\r\n1:0".
    return host::runtime::Join(ids, ":") + "\r\n" + host::runtime::Join(counts, ":");
}

void clsSystem::SetQuestSaveData(std::string_view strData) {
    const auto lines = host::runtime::Split(strData, "\r\n");
    if (lines.size() < 2)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "quest counts \"" + std::string(strData) + "\"");
    const auto ids = host::runtime::Split(lines[0], ":");
    const auto counts = host::runtime::Split(lines[1], ":");
    // Extra counts past the last ID are ignored.
    if (counts.size() < ids.size())
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "fewer quest counts than quest IDs");
    // Every pair is read before any count changes.
    std::vector<std::pair<std::int16_t, std::int16_t>> saved;
    // CInt may throw here, and at that point no quest count has changed yet.
    for (std::size_t i = 0; i < ids.size(); ++i)
        saved.emplace_back(CInt(ids[i]), CInt(counts[i]));
    // The first quest of each ID, as firstQuest finds it, looked up once.
    std::unordered_map<std::int16_t, clsQuest*> byID;
    for (clsQuest& quest : Quests)
        byID.try_emplace(quest.ID(), &quest);
    for (const auto& [id, count] : saved)
        if (const auto quest = byID.find(id); quest != byID.end()) quest->second->SetSaveData(count);
}

std::int16_t clsSystem::GetQuestCount(std::int16_t ID) const {
    const clsQuest* quest = firstQuest(ID);
    return quest ? quest->Count() : 0;
}

void clsSystem::ClearQuestCount(std::int16_t ID) {
    if (clsQuest* quest = firstQuest(ID)) quest->CountClear();
}

bool clsSystem::IsQuestCountReached(std::int16_t ID, std::int16_t count) const {
    const clsQuest* quest = firstQuest(ID);
    return quest && quest->Count() >= count;
}

void clsSystem::ResetMonthlyQuests() {
    for (clsQuest& quest : Quests) {
        if (quest.Reset()) quest.CountClear();
        if (quest.TargetID() <= 0) continue;
        const std::int16_t monthAfter =
            quest.EndMonth() == 12 ? std::int16_t{1} : static_cast<std::int16_t>(quest.EndMonth() + 1);
        // In that month a fulfilled prerequisite count is cleared, so the dependent quest must be
        // earned again.
        if (KingdomMonth == monthAfter && GetQuestCount(quest.TargetID()) >= quest.TargetCount())
            ClearQuestCount(quest.TargetID());
    }
}

const clsQuest* clsSystem::firstQuest(std::int16_t ID) const {
    // Linear search in collection order, so the first quest with the ID wins.
    for (const clsQuest& quest : Quests)
        if (quest.ID() == ID) return &quest;
    return nullptr;
}

clsQuest* clsSystem::firstQuest(std::int16_t ID) {
    // Reuses the const search and drops const, since it starts from the non-const object.
    return const_cast<clsQuest*>(std::as_const(*this).firstQuest(ID));
}
