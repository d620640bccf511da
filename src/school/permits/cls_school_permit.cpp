/*
 * Keeps the school's permit state in one RunningState. PermitWord is a packed word whose bit
 * ranges hold the rank, the eight-period flag, the building scales, the school years and the
 * sponsor slots; alongside it is one building work that counts down by day. Every packed read and
 * write goes through field and setField with the range constants below, and each step-up stops at
 * its cap. NextDay finishes the work and raises CompleteConst, then Report; rank moves raise
 * Report, then StatusRefresh. The save text is six ':' fields, in the order GetSaveData writes
 * them and SetSaveData reads them.
 */
#include "school/permits/cls_school_permit.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/rules/cls_method.h"
#include "school/permits/permit_codes.h"

#include <array>

using host::runtime::CStr;

namespace {

// These are the low and high ends of each bit range of PermitWord, as RangeBITWORD and
// SetRangeBITWORD take them.
constexpr std::int16_t kRankLow = 1, kRankHigh = 3;
constexpr std::int16_t kFullTimeBit = 4;
constexpr std::int16_t kSchoolLow = 5, kSchoolHigh = 6;
constexpr std::int16_t kSchoolhouseLow = 7, kSchoolhouseHigh = 8;
constexpr std::int16_t kDormitoryLow = 9, kDormitoryHigh = 10;
constexpr std::int16_t kYearsLow = 11, kYearsHigh = 14;
constexpr std::int16_t kSponsorLow = 15, kSponsorHigh = 17;

// These are the caps for the step-up methods; a value already at its cap is left unchanged.
constexpr std::int16_t kTopScale = 3;
constexpr std::int16_t kMostYears = 6;
constexpr std::int16_t kMostSponsors = 6;

} // namespace

void clsSchoolPermit::SetDataInit() {
    // Resets to the default RunningState, which holds the new-game values.
    running_ = {};
}

void clsSchoolPermit::SetSaveData(std::string_view strData) {
    auto fields = host::runtime::Split(strData, ":");
    // Extra fields are ignored, and fewer than six raise the subscript error.
    if (fields.size() < 6)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "permit text \"" + std::string(strData) + "\"");
    std::int32_t word = host::runtime::CLng(fields[0]);
    std::int16_t work = host::runtime::CInt(fields[1]);
    // A negative count would never finish and block every permit.
    if (work < 0)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                          "permit text \"" + std::string(strData) + "\": negative work days");
    std::int32_t type = host::runtime::CLng(fields[2]);
    std::int16_t flag = host::runtime::CInt(fields[3]);
    // Every field is converted into a local before any member is set, so a bad field leaves the
    // previous state whole.
    bool wait = host::runtime::CBool(fields[5]);
    running_.PermitWord = word;
    running_.Work = work;
    running_.ConstType = type;
    running_.ConstFLG = flag;
    running_.ConstName = host::text::toWide(fields[4]);
    running_.FullTimeWait = wait;
}

std::string clsSchoolPermit::GetSaveData() const {
    return CStr(running_.PermitWord) + ":" + CStr(running_.Work) + ":" + CStr(running_.ConstType) + ":" +
           CStr(running_.ConstFLG) + ":" + running_.ConstName + ":" + CStr(running_.FullTimeWait);
}

void clsSchoolPermit::NextMonth() {
    // Sets the eight-period bit while a wait is pending; FullTimeWait itself is left as it is.
    if (running_.FullTimeWait) running_.PermitWord = Method().BitOn(running_.PermitWord, kFullTimeBit);
}

void clsSchoolPermit::NextDay() {
    if (running_.Work == 1) {
        // Work reaches 0 before the events fire, so a handler sees no work under way and may start
        // the next one with SetConstruct. For example, Work 3 finishes on the third call.
        running_.Work = 0;
        std::int32_t type = running_.ConstType;
        std::int16_t flag = running_.ConstFLG;
        CompleteConst.raise(type, flag);
        std::string message = running_.ConstName + "が完成しました";
        Report.raise(message);
    } else if (running_.Work > 1) {
        --running_.Work;
    }
}

std::string clsSchoolPermit::GetConstruct(bool blPlane) const {
    if (blPlane) return running_.ConstName;
    // Work 3 on "Library" gives "建設:Library(3)". With blPlane, the bare name comes back even after
    // the work is done.
    if (running_.Work != 0) return "建設:" + running_.ConstName + "(" + CStr(running_.Work) + ")";
    return "建設:なし";
}

void clsSchoolPermit::SetConstruct(std::int32_t pConstType, std::int16_t pConstFLG, std::int16_t pWork,
                                   std::string pConstName) {
    running_.ConstType = pConstType;
    running_.ConstFLG = pConstFLG;
    running_.Work = pWork;
    running_.ConstName = std::move(pConstName);
}

void clsSchoolPermit::ShoolScaleUp() {
    std::int16_t scale = GetSchoolScale();
    // Scale 2 becomes 3, and at 3 nothing changes; the two methods below behave the same way.
    if (scale < kTopScale) setField(kSchoolLow, kSchoolHigh, scale + 1);
}

void clsSchoolPermit::SchoolhouseScaleUp() {
    std::int16_t scale = GetSchoolhouseScale();
    if (scale < kTopScale) setField(kSchoolhouseLow, kSchoolhouseHigh, scale + 1);
}

void clsSchoolPermit::DormitoryScaleUp() {
    std::int16_t scale = GetDormitoryScale();
    if (scale < kTopScale) setField(kDormitoryLow, kDormitoryHigh, scale + 1);
}

// Years and sponsor slots stop at 6 in the same way.
void clsSchoolPermit::SchoolYearincrease() {
    std::int16_t years = GetSchoolYear();
    if (years < kMostYears) setField(kYearsLow, kYearsHigh, years + 1);
}

void clsSchoolPermit::SponserIncrease() {
    std::int16_t slots = GetSponserCount();
    if (slots < kMostSponsors) setField(kSponsorLow, kSponsorHigh, slots + 1);
}

void clsSchoolPermit::RankUp() {
    std::int16_t rank = GetRank();
    // At the top rank there is no change and no report.
    if (rank >= school_rank::kS) return;
    setField(kRankLow, kRankHigh, rank + 1);
    raiseRankReport("に上がりました");
}

void clsSchoolPermit::RankDown() {
    std::int16_t rank = GetRank();
    if (rank <= 0) return;
    setField(kRankLow, kRankHigh, rank - 1);
    raiseRankReport("に下がりました");
}

void clsSchoolPermit::raiseRankReport(const char* movement) {
    // The rank is read after setField, so the message names the new rank.
    std::string message = "学園のランクが" + GetRankString(GetRank()) + movement;
    Report.raise(message);
    StatusRefresh.raise();
}

void clsSchoolPermit::SetFullTimeClass(std::int16_t tDay) {
    if (tDay == 1)
        running_.PermitWord = Method().BitOn(running_.PermitWord, kFullTimeBit);
    else
        running_.FullTimeWait = true;
}

std::int16_t clsSchoolPermit::GetSchoolScale() const {
    return field(kSchoolLow, kSchoolHigh);
}
std::int16_t clsSchoolPermit::GetSchoolhouseScale() const {
    return field(kSchoolhouseLow, kSchoolhouseHigh);
}
std::int16_t clsSchoolPermit::GetDormitoryScale() const {
    return field(kDormitoryLow, kDormitoryHigh);
}
std::int16_t clsSchoolPermit::GetRank() const {
    return field(kRankLow, kRankHigh);
}
std::int16_t clsSchoolPermit::GetSchoolYear() const {
    return field(kYearsLow, kYearsHigh);
}
std::int16_t clsSchoolPermit::GetSponserCount() const {
    return field(kSponsorLow, kSponsorHigh);
}

bool clsSchoolPermit::GetFullTimeClass() const {
    return Method().BitCheck(running_.PermitWord, kFullTimeBit);
}

bool clsSchoolPermit::GetFullTimeClassAsWait() const {
    // True while the eight periods are on, or while they wait for the next month step.
    return GetFullTimeClass() || running_.FullTimeWait;
}

std::int16_t clsSchoolPermit::GetFullTimeNumber() const {
    // Periods per class day: 8 with the eight-period bit on, 4 without it.
    return GetFullTimeClass() ? 8 : 4;
}

std::string clsSchoolPermit::GetRankString(std::int16_t intRank) {
    static constexpr std::array<const char*, 8> kLetters = {"G", "F", "E", "D", "C", "B", "A", "S"};
    // An out-of-range rank gives "" rather than indexing past the table.
    if (intRank < 0 || intRank > school_rank::kS) return "";
    return kLetters[static_cast<std::size_t>(intRank)];
}

std::int16_t clsSchoolPermit::field(std::int16_t low, std::int16_t high) const {
    return static_cast<std::int16_t>(Method().RangeBITWORD(running_.PermitWord, low, high));
}

void clsSchoolPermit::setField(std::int16_t low, std::int16_t high, std::int16_t value) {
    running_.PermitWord = Method().SetRangeBITWORD(running_.PermitWord, low, high, value);
}
