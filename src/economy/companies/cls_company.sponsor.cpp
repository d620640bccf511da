/*
 * Covers the sponsor side of a company: the tip text naming the merit, the test of whether the
 * school meets the sponsor condition, and the yearly countdown of a running contract.
 * SponsorCondition reads a clsSponsorCondition snapshot, apart from the held-shares case, which
 * uses the company's own state_. SponsorPassage raises Report type 4 once, in the year the
 * contract runs out.
 */
#include "economy/companies/cls_company.h"

#include "economy/companies/company_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/saturate.h"
#include "platform/rules/cls_method.h"

#include <array>

using host::runtime::CStr;
using host::runtime::saturate16;

namespace {

// The shop's item word by sponsor shop code; code 7 is the permanent stock.
constexpr std::array<const char*, 12> kShopItemWords = {
    "",     "馬(低)", "馬(高)",   "書物(低)",   "書物(中)",   "書物(高)",
    "鉱石", "",       "大物素材", "芸術品(低)", "芸術品(高)", "珍品",
};

} // namespace

std::string clsCompany::GetShopItemText(std::int16_t code) {
    // A code outside the table gives an empty word, so the text is still built without indexing
    // past the array.
    const char* word =
        code >= 0 && code < static_cast<std::int16_t>(kShopItemWords.size()) ? kShopItemWords[code] : "";
    return std::string("街のアイテム店で") + word + "が販売開始(スポンサー期間のみ)";
}

std::string clsCompany::SponsorTips() const {
    std::string merit;
    if (SponsorMerit_ == sponsor_merit::kShopItems)
        merit = "スポンサーメリット:" + GetShopItemText(SponsorData_);
    else if (SponsorMerit_ == sponsor_merit::kCampDiscount)
        merit = "スポンサーメリット:合宿費" + CStr(SponsorData_) + "%OFF";
    else if (SponsorMerit_ == sponsor_merit::kConstructionDiscount)
        merit = "スポンサーメリット:建設費" + CStr(SponsorData_) + "%OFF";
    // With no recognised merit only the tooltip is shown. Otherwise the merit line comes first,
    // then CRLF, then the tooltip.
    return merit.empty() ? ToolTip_ : merit + "\r\n" + ToolTip_;
}

bool clsCompany::SponsorCondition(const clsSponsorCondition& snapshot) const {
    const std::int32_t v = SponsorCondValue_;
    // The value is saturated to 16 bits for comparison with the snapshot's 16-bit fields.
    const std::int16_t small = saturate16(std::int64_t{v});
    switch (SponsorCondType_) {
    case sponsor_condition::kRank:
        return snapshot.Rank >= small;
    case sponsor_condition::kHoldStock:
        return state_.HoldStock >= small;
    case sponsor_condition::kGraduatePoints: {
        std::int64_t points = 0;
        for (std::int16_t k = 1; k <= sponsor_condition::kLastCareerLine; ++k)
            if (Method().BitCheck(v, k)) points += snapshot.GetOccupationNumber(k);
        return saturate16(points) >= Method().HIWORD(v);
    }
    case sponsor_condition::kSchoolhouseScale:
        return snapshot.SchoolhouseScale >= small;
    case sponsor_condition::kDormitoryScale:
        return snapshot.DormitoryScale >= small;
    case sponsor_condition::kClassroomBit:
        return Method().BitCheck(snapshot.Classroom, small);
    case sponsor_condition::kFacilityBit:
        return Method().BitCheck(snapshot.Facilities, small);
    case sponsor_condition::kConstructionBit:
        return Method().BitCheck(snapshot.Construct, small);
    // An unknown condition type counts as met.
    default:
        return true;
    }
}

void clsCompany::SponsorPassage() {
    // Without a contract nothing happens. A year that leaves time remaining is silent, and only
    // the step to zero reports.
    if (state_.PassagePeriod < 1) return;
    --state_.PassagePeriod;
    if (state_.PassagePeriod != 0) return;
    std::int32_t type = 4;
    std::string message = CompanyName_ + "との契約が終了しました";
    Report.raise(type, message);
}
