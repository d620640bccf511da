/*
 * Starts, saves, loads and snapshots the school's own record. GetSaveData writes sixteen
 * '/'-separated fields, and SetSaveData reads them back by the same positions. SetSaveData parses
 * and checks everything first and keeps the old date if a check fails. Play time is the stored
 * PlayTime plus the wall-clock stretch since PlayStart, and PlayStart is reset on each start and
 * load. Each path that changes the buildings ends by raising SchoolScaleUp with the class image
 * name.
 */
#include "school/system/cls_system.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "host/sys/clock.h"
#include "host/text/width.h"
#include "platform/records/cls_app_info.h"
#include "platform/rules/cls_method.h"
#include "platform/rules/mdl_zrd_func.h"

#include <algorithm>
#include <chrono>
#include <limits>

using host::runtime::CBool;
using host::runtime::CInt;
using host::runtime::CLng;
using host::runtime::CStr;
using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

namespace {

// In the year:month:day form that SetDate reads.
constexpr const char* kNewGameDate = "25:4:1";
// Matches the number of fields GetSaveData joins.
constexpr std::size_t kRecordFields = 16;

} // namespace

void clsSystem::SetDataInit() {
    SetDate(kNewGameDate);
    StartPlayTime();
    Money = 0;
    KingdomPoint = 0;
    BattlePoint = 0;
    // A new game starts with construction bits 1 and 3 set and classroom bit 1 set.
    ConstructBits = Method().BitOn(Method().BitOn(0, 1), 3);
    ClassroomBits = Method().BitOn(0, 1);
    FacilitiesBits = 0;
    ClassCounter = 0;
    LibraryItem.clear();
    MuseumItem.clear();
    ChapelItem.clear();
    EndingFLG = false;
    Ending2FLG = false;
    cSchoolPermit.SetDataInit();
    // Every quest becomes available again, one-shot quests included.
    for (clsQuest& quest : Quests)
        quest.CountClear();
    std::string image = GetClassImageName();
    SchoolScaleUp.raise(image);
}

void clsSystem::StartPlayTime() {
    PlayTime.SetInitTime("0:0:0");
    PlayStart = host::sys::wallClock().now();
}

// PlayTime plus the whole seconds played since PlayStart, as "H:M:S".
std::string clsSystem::playTimeText() const {
    const auto played =
        std::chrono::duration_cast<std::chrono::seconds>(host::sys::wallClock().now() - PlayStart);
    // A negative stretch becomes 0 and a very long one is capped, so the narrowing to 32 bits
    // cannot wrap.
    const auto seconds =
        std::clamp<std::int64_t>(played.count(), 0, std::numeric_limits<std::int32_t>::max());
    return PlayTime.AddSecond(static_cast<std::int32_t>(seconds));
}

std::string clsSystem::GetSaveData() const {
    return host::runtime::Join(
        {
            CStr(KingdomYear) + ":" + CStr(KingdomMonth) + ":" + CStr(KingdomDay) + ":" + CStr(Money),
            CStr(Money),
            CStr(KingdomPoint),
            playTimeText(),
            CStr(ClassCounter),
            CStr(BattlePoint),
            CStr(ConstructBits),
            CStr(FacilitiesBits),
            CStr(ClassroomBits),
            LibraryItem,
            MuseumItem,
            ChapelItem,
            cSchoolPermit.GetSaveData(),
            GetQuestSaveData(),
            CStr(EndingFLG),
            CStr(Ending2FLG),
        },
        "/");
}

void clsSystem::SetSaveData(std::string_view strData) {
    // Sixteen '/'-separated fields are expected.
    const auto fields = host::runtime::SplitFields(strData, "/", kRecordFields, "system record");
    const auto date = host::runtime::Split(fields[0], ":");
    if (date.size() < 3)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "system record date \"" + fields[0] + "\"");

    // Everything is read before anything changes.
    const std::int32_t money = CLng(fields[1]);
    const std::int32_t kingdomPoint = CLng(fields[2]);
    clsTime playTime;
    playTime.SetInitTime(fields[3]);
    const std::int16_t classCounter = CInt(fields[4]);
    const std::int16_t battlePoint = CInt(fields[5]);
    const std::int32_t constructBits = CLng(fields[6]);
    const std::int32_t facilitiesBits = CLng(fields[7]);
    const std::int32_t classroomBits = CLng(fields[8]);
    const bool endingFLG = CBool(fields[14]);
    const bool ending2FLG = CBool(fields[15]);
    clsSchoolPermit staged;
    // The permit field is parsed into a scratch permit first, so a bad permit field throws before
    // anything has changed.
    staged.SetSaveData(fields[12]);

    // The current date is kept so it can be put back if a later check fails.
    const std::string today = CStr(KingdomYear) + ":" + CStr(KingdomMonth) + ":" + CStr(KingdomDay);
    // The new date must be set before the checks because CheckClassToday judges the loaded day.
    SetDate(date[0] + ":" + date[1] + ":" + date[2]);
    try {
        // Only a day without lessons (a new game's first) has period 0.
        if (classCounter < 0)
            throw RuntimeError(ErrorNumber::InvalidCall,
                               "system record: period counter " + fields[4] + " is below 0");
        if (classCounter == 0 && CheckClassToday())
            throw RuntimeError(ErrorNumber::InvalidCall,
                               "system record: period counter 0 on a lesson day, whose periods count from 1");
        // Quest save data is applied here so that a malformed quest field also restores the old
        // date.
        SetQuestSaveData(fields[13]);
    } catch (...) {
        SetDate(today);
        throw;
    }
    cSchoolPermit.SetSaveData(fields[12]);

    // Play time since the load counts from now, on top of the saved PlayTime.
    PlayStart = host::sys::wallClock().now();
    Money = money;
    KingdomPoint = kingdomPoint;
    PlayTime = playTime;
    ClassCounter = classCounter;
    BattlePoint = battlePoint;
    ConstructBits = constructBits;
    FacilitiesBits = facilitiesBits;
    ClassroomBits = classroomBits;
    // The item lists are converted by toWide on load.
    LibraryItem = host::text::toWide(fields[9]);
    MuseumItem = host::text::toWide(fields[10]);
    ChapelItem = host::text::toWide(fields[11]);
    EndingFLG = endingFLG;
    Ending2FLG = ending2FLG;
    std::string image = GetClassImageName();
    SchoolScaleUp.raise(image);
}

std::string clsSystem::GetSaveDataHeader() const {
    std::string header;
    // Six fields, each followed by a backslash, including the last.
    for (const std::string& field : {
             host::runtime::FormatDateTime(host::sys::localNow(), "yyyy/mm/dd hh:mm:ss"),
             CStr(KingdomYear) + ":" + CStr(KingdomMonth) + ":" + CStr(KingdomDay),
             CStr(Money),
             CStr(KingdomPoint),
             playTimeText(),
             CStr(clsAppInfo::kMajor) + ":" + host::runtime::FormatZeros(clsAppInfo::kMinor, "00"),
         })
        header += field + "\\";
    return header;
}

std::string clsSystem::GetUnitSaveData() const {
    return host::runtime::Join(
        {
            CStr(KingdomYear) + ":" + CStr(KingdomMonth) + ":" + CStr(KingdomDay) + ":" + CStr(Money),
            CStr(cSchoolPermit.GetRank()),
            playTimeText(),
            CStr(clsAppInfo::kMajor) + ":" + CStr(clsAppInfo::kMinor) + ":" + CStr(clsAppInfo::kRevision),
        },
        "/");
}

void clsSystem::SetName(std::string_view strData) {
    StudentNames.clear();
    for (auto& name : host::runtime::Split(strData, "\r\n"))
        if (!name.empty()) StudentNames.push_back(std::move(name));
}

std::string clsSystem::GetName() const {
    // An empty list throws rather than drawing an index.
    if (StudentNames.empty()) throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "no student names");
    const auto last = static_cast<std::int16_t>(
        std::min<std::size_t>(StudentNames.size() - 1, std::numeric_limits<std::int16_t>::max()));
    return StudentNames[static_cast<std::size_t>(mdlZRDFunc::RandomInt(0, last))];
}

clsSystem::Snapshot clsSystem::snapshot() const {
    // Copies every running field through the SystemRunningState base, plus the permit and the
    // quest counts.
    Snapshot taken{.running = *this, .permit = cSchoolPermit.snapshot(), .questCounts = {}};
    taken.questCounts.reserve(static_cast<std::size_t>(Quests.count()));
    // Counts are stored in collection order; restore relies on the same quests in the same order.
    Quests.forEach([&](const clsQuest& quest) { taken.questCounts.push_back(quest.Count()); });
    return taken;
}

void clsSystem::restore(const Snapshot& taken) {
    // Assigning through the base overwrites only the running fields.
    static_cast<SystemRunningState&>(*this) = taken.running;
    cSchoolPermit.restore(taken.permit);
    auto count = taken.questCounts.begin();
    for (clsQuest& quest : Quests)
        quest.SetSaveData(*count++);
    std::string image = GetClassImageName();
    SchoolScaleUp.raise(image);
}
