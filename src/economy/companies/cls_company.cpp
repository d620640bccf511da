/*
 * Implements a company's catalogue loading, its daily share-price move, bankruptcy and delisting,
 * share trades and save text. SetFluctuation is the daily path. A delisted company counts down its
 * term. A listed one has reaction adjust the cycle percent by Stability and Dependancy, then
 * pullBack nudge it toward the band between GetLowPrice and GetHighPrice. The result is applied
 * and clamped to GetMinPrice..GetMaxPrice, and in a slump a low price may call Bankrupt. All
 * running state lives in state_, which ReadSaveData builds and checks in full before Restore
 * replaces it. Intermediate sums are widened to 64 bits and saturated back.
 */
#include "economy/companies/cls_company.h"

#include "economy/companies/company_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/rounding.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/rules/mdl_zrd_func.h"

#include <algorithm>

using host::runtime::CInt;
using host::runtime::CLng;
using host::runtime::CStr;
using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;
using host::runtime::saturate16;
using host::runtime::saturate32;
using mdlZRDFunc::RandomInt;

namespace {

// Both the bubble and boom words count as a boom, and both the panic and recession words as a
// slump. Any other word is neutral.
bool isBoom(const std::string& word) {
    return word == boom_level::kBubbleWord || word == boom_level::kBoomWord;
}

bool isSlump(const std::string& word) {
    return word == boom_level::kPanicWord || word == boom_level::kRecessionWord;
}

// RandomInt over bounds worked out in Integer arithmetic.
std::int16_t draw(int lo, int hi) {
    return RandomInt(saturate16(std::int64_t{lo}), saturate16(std::int64_t{hi}));
}

// The sum is taken in 64 bits, so two large 16-bit terms cannot overflow before saturate16 narrows
// the result.
std::int16_t add16(int a, int b) {
    return saturate16(std::int64_t{a} + b);
}

} // namespace

void clsCompany::SetCompanyData(std::string_view row) {
    const std::string what = "company row \"" + std::string(row) + "\"";
    const auto f = host::runtime::SplitFields(row, ",", 10, what);
    // Every check runs before the assignments below, so a rejected row leaves the company as it
    // was.
    if (f[0].empty()) throw RuntimeError(ErrorNumber::InvalidCall, what + " has no name");
    const std::string item = host::text::toWide(f[4]);
    const std::int16_t need = CInt(f[6]);
    // The shares-per-unit rule applies only when a shareholder item is named. An empty item
    // accepts any need.
    if (!item.empty() && need < 1)
        throw RuntimeError(ErrorNumber::InvalidCall,
                           what + ": a shareholder item needs at least one share per unit");
    const std::int32_t initial = CLng(f[7]);
    if (initial < 1) throw RuntimeError(ErrorNumber::InvalidCall, what + ": the initial price is below 1");
    const std::int16_t stability = CInt(f[1]);
    if (stability < company_stability::kLowest || stability > company_stability::kHighest)
        throw RuntimeError(ErrorNumber::InvalidCall, what + ": stability " + f[1] + " is outside " +
                                                         std::to_string(company_stability::kLowest) + " to " +
                                                         std::to_string(company_stability::kHighest));

    CompanyName_ = host::text::toWide(f[0]);
    Stability_ = stability;
    Dependancy_ = CInt(f[2]);
    Divvy_ = CInt(f[3]);
    StockTreatmentItem_ = item;
    StockTreatmentItemNumber_ = CInt(f[5]);
    StockTreatmentNeed_ = need;
    StockPriceInit_ = initial;
    SponsorMerit_ = CLng(f[8]);
    SponsorData_ = CInt(f[9]);
    // Only HoldStock and the two prices are reset here. The other running fields keep their
    // values, unlike SetDataInit, which resets them all.
    state_.HoldStock = 0;
    state_.StockPrice = state_.PrevStockPrice = StockPriceInit_;
}

void clsCompany::SetSponsor(std::string_view row) {
    // Fields are parsed into locals first, so a bad number throws before anything changes. Field
    // 0, the company name, is not read here.
    const auto f = host::runtime::SplitFields(row, ",", 6, "sponsor row \"" + std::string(row) + "\"");
    const std::int16_t period = CInt(f[1]);
    const std::int32_t money = CLng(f[2]);
    const std::int32_t type = CLng(f[3]);
    const std::int32_t value = CLng(f[4]);
    SponsorPeriod_ = period;
    SponsorMoney_ = money;
    SponsorCondType_ = type;
    SponsorCondValue_ = value;
    ToolTip_ = host::text::toWide(f[5]);
}

void clsCompany::SetDataInit() {
    // The designated initializer returns every other field to its default, clearing holdings, the
    // contract, the delisting term and the flag.
    state_ = {.StockPrice = StockPriceInit_, .PrevStockPrice = StockPriceInit_};
}

std::int32_t clsCompany::GetCompareStockPrice() const {
    // The day's move, e.g. 1200 - 1000 = 200. It is negative after a fall.
    return saturate32(std::int64_t{state_.StockPrice} - state_.PrevStockPrice);
}

std::int32_t clsCompany::GetHighPrice() const {
    // With an initial price of 1000 the bands are: min 200, low 500, high 2000, max 5000.
    return saturate32(std::int64_t{StockPriceInit_} * 2);
}

std::int16_t clsCompany::longestDelistTerm() const {
    // This uses the largest year draw, e.g. stability 3 gives 10 x 3 + 24 = 54 days. ReadSaveData
    // rejects any longer term.
    return saturate16(std::int64_t{kMostDelistYears} * Stability_ + kDelistBaseTerm);
}

std::int32_t clsCompany::GetMaxPrice() const {
    return saturate32(std::int64_t{StockPriceInit_} * 5);
}

std::int32_t clsCompany::GetBankruptcyLine(const std::string& strBoom) const {
    // With initial price 1000 and stability 2, a recession line is 10 x 4 x 10 = 400 and a panic
    // line is 10 x 8 x 10 = 800. Any other word gives 0, so no price falls below it.
    if (strBoom == boom_level::kRecessionWord)
        return saturate32(StockPriceInit_ / 100.0 * (6 - Stability_) * 10);
    if (strBoom == boom_level::kPanicWord)
        return saturate32(StockPriceInit_ / 100.0 * (10 - Stability_) * 10);
    return 0;
}

std::int16_t clsCompany::reaction(std::int16_t p, bool boom, bool slump) const {
    const int S = Stability_, D = Dependancy_;
    // In a boom a non-negative percent gains Dependancy. Once it reaches Stability, a random
    // 0..p-6+S is taken back, e.g. p 5, D 2, S 3 gives 7, less draw(0, 4).
    if (boom && p >= 0) {
        p = add16(p, D);
        if (p >= S) {
            const std::int16_t r = draw(0, p - 6 + S);
            p = add16(p, -r);
        }
    } else if (boom) {
        const std::int16_t down = draw(0, D);
        const std::int16_t up = draw(0, S);
        p = add16(p - down, up);
    } else if (slump && p < 0) {
        const std::int16_t down = draw(D - 1, 2 * D);
        const std::int16_t up = draw(0, S);
        p = add16(p - down, up);
    } else if (slump) {
        const std::int16_t first = draw(0, D);
        const std::int16_t second = draw(0, S);
        p = add16(p + first, second);
    }
    return p;
}

std::int16_t clsCompany::pullBack(std::int16_t p, bool boom, bool slump) const {
    const int S = Stability_, D = Dependancy_;
    // Below the low band the percent is pushed up: by D-based draws in a boom and by S-based draws
    // in a slump. Above the high band the roles swap. Inside the band the parity of a 1..100 draw
    // picks a move of +0..2 or -0..2.
    if (state_.StockPrice < GetLowPrice()) {
        if (boom) return add16(p, draw(D - 1, 2 * D));
        if (slump) return add16(p, draw(S - 1, 2 * S));
        return add16(p, draw(0, 2));
    }
    if (state_.StockPrice > GetHighPrice()) {
        if (slump) return add16(p, -draw(D - 1, 2 * D));
        if (boom) return add16(p, -draw(S - 1, 2 * S));
        return add16(p, -draw(0, 2));
    }
    const std::int16_t t = draw(1, 100);
    if (t % 2 == 0) return add16(p, draw(0, 2));
    return add16(p, -draw(0, 2));
}

void clsCompany::SetFluctuation(std::int16_t intFluctuation, const std::string& strBoom) {
    const bool boom = isBoom(strBoom);
    const bool slump = isSlump(strBoom);
    // The term counts down only outside a slump, and no price move happens while it stays above 0.
    // When it reaches 0 the company relists at its initial price, reports type 2, and still takes
    // this day's move.
    if (state_.DelistTerm > 0) {
        if (!slump) --state_.DelistTerm;
        if (state_.DelistTerm > 0) return;
        state_.StockPrice = state_.PrevStockPrice = StockPriceInit_;
        std::int32_t type = 2;
        std::string message = CompanyName_ + "が株式市場に登場しました";
        Report.raise(type, message);
    }

    std::int16_t p = reaction(intFluctuation, boom, slump);
    p = pullBack(p, boom, slump);
    // The old price is kept so that GetCompareStockPrice reports the day's move.
    state_.PrevStockPrice = state_.StockPrice;
    // For example p 5 on 1000 gives 1.05 x 1000 = 1050. A percent of -100 or lower gives zero or
    // less, which the clamp lifts to the minimum.
    state_.StockPrice = saturate32((1.0 + p / 100.0) * state_.StockPrice);
    state_.StockPrice = std::clamp(state_.StockPrice, GetMinPrice(), GetMaxPrice());

    // Bankruptcy is possible only in a slump with the price under the line. The odds are 4 x (6 -
    // S) in a panic or 2 x (6 - S) in a recession, e.g. panic with S 2 fails when r < 16.
    if (!slump || state_.StockPrice >= GetBankruptcyLine(strBoom)) return;
    const int odds = (strBoom == boom_level::kPanicWord ? 4 : 2) * (6 - Stability_);
    const std::int16_t r = RandomInt(0, 100);
    if (r < odds) Bankrupt();
}

void clsCompany::Bankrupt() {
    // Type 1 carries the bare name. The lost shares are reported before HoldStock is cleared, so
    // the message holds the real count.
    std::int32_t type = 1;
    std::string message = CompanyName_;
    Report.raise(type, message);
    if (state_.HoldStock > 0) {
        type = 3;
        message = CStr(state_.HoldStock) + "枚の株券が紙くずになりました";
        Report.raise(type, message);
        state_.HoldStock = 0;
        state_.AverageStockPrice = 0;
    }
    state_.StockPrice = 0;
    state_.PrevStockPrice = 0;
    const std::int16_t years = RandomInt(kFewestDelistYears, kMostDelistYears);
    // For example a draw of 5 years at stability 2 gives 5 x 2 + 24 = 34 share-price days.
    state_.DelistTerm = saturate16(std::int64_t{years} * Stability_ + kDelistBaseTerm);
    // A running contract is cancelled and reported with type 3, which leaves OpenSponsor false
    // only through DelistTerm.
    if (state_.PassagePeriod > 0) {
        state_.PassagePeriod = 0;
        type = 3;
        message = "スポンサー契約が白紙になりました";
        Report.raise(type, message);
    }
}

void clsCompany::SetStockAcquisition(std::int16_t& count) {
    // count is clamped to 0..kHoldCap minus held, e.g. 95 held and 10 asked gives 5. The caller
    // sees the adjusted count.
    count = std::max<std::int16_t>(count, 0);
    if (state_.HoldStock + count > share_rule::kHoldCap)
        count = static_cast<std::int16_t>(share_rule::kHoldCap - state_.HoldStock);
    // Returning on zero keeps the average untouched and avoids dividing by a zero holding.
    if (count == 0) return;
    const std::int64_t total =
        std::int64_t{state_.HoldStock} * state_.AverageStockPrice + std::int64_t{count} * state_.StockPrice;
    state_.HoldStock = static_cast<std::int16_t>(state_.HoldStock + count);
    // Weighted average, e.g. 10 held at 500 plus 10 bought at 700 gives 12000 / 20 = 600.
    state_.AverageStockPrice = saturate32(static_cast<double>(total) / state_.HoldStock);
}

void clsCompany::SetSoldOff(std::int16_t& count) {
    // count is clamped to 0..held. A partial sale keeps the average, and it is cleared only when
    // no share remains.
    count = std::max<std::int16_t>(count, 0);
    if (state_.HoldStock < count) count = state_.HoldStock;
    state_.HoldStock = static_cast<std::int16_t>(state_.HoldStock - count);
    if (state_.HoldStock == 0) state_.AverageStockPrice = 0;
}

std::string clsCompany::GetSaveData() const {
    // Nine colon-separated fields in the exact order ReadSaveData reads them back.
    return CompanyName_ + ":" + CStr(state_.HoldStock) + ":" + CStr(state_.StockPrice) + ":" +
           CStr(state_.AverageStockPrice) + ":" + CStr(state_.ReservedFlag) + ":" +
           CStr(state_.PassagePeriod) + ":" + CStr(state_.Count) + ":" + CStr(state_.DelistTerm) + ":" +
           CStr(state_.PrevStockPrice);
}

clsCompany::SavedState clsCompany::ReadSaveData(std::string_view text) const {
    const std::string what = "company save \"" + std::string(text) + "\"";
    // The result is built in a local SavedState and only returned, so this object never changes.
    // f[0], the name, is not checked here.
    const auto f = host::runtime::Split(text, ":");
    if (f.size() != kSaveFields)
        throw RuntimeError(ErrorNumber::InvalidCall, what + " has " + std::to_string(f.size()) +
                                                         " fields, not " + std::to_string(kSaveFields));
    SavedState state;
    state.HoldStock = CInt(f[1]);
    state.StockPrice = CLng(f[2]);
    state.AverageStockPrice = CLng(f[3]);
    state.ReservedFlag = host::runtime::CBool(f[4]);
    state.PassagePeriod = CInt(f[5]);
    state.Count = CInt(f[6]);
    state.DelistTerm = CInt(f[7]);
    state.PrevStockPrice = CLng(f[8]);
    if (const char* fault = outOfRange(state))
        throw RuntimeError(ErrorNumber::InvalidCall, what + ": " + fault);
    return state;
}

const char* clsCompany::outOfRange(const SavedState& state) const {
    const auto priced = [this](std::int32_t price) {
        return price >= GetMinPrice() && price <= GetMaxPrice();
    };
    // Checks run in order: holding, contract against SponsorPeriod_, then the delisting term. A
    // delisted state must have zero shares, prices and contract (Count and ReservedFlag are not
    // checked). A listed one needs both prices in min..max, e.g. 200..5000 for an initial price of
    // 1000.
    if (state.HoldStock < 0 || state.HoldStock > share_rule::kHoldCap) return "shares held out of range";
    if (state.PassagePeriod < 0 || state.PassagePeriod > SponsorPeriod_)
        return "a contract longer than its period";
    if (state.DelistTerm < 0 || state.DelistTerm > longestDelistTerm())
        return "a delisting term out of range";
    if (state.DelistTerm > 0) {
        if (state.HoldStock != 0 || state.StockPrice != 0 || state.PrevStockPrice != 0 ||
            state.AverageStockPrice != 0 || state.PassagePeriod != 0)
            return "a delisted company with shares, a price or a contract";
        return nullptr;
    }
    if (!priced(state.StockPrice) || !priced(state.PrevStockPrice)) return "a share price out of its range";
    // With no shares the average must be 0. With shares it must lie in the price range.
    if (state.HoldStock == 0 ? state.AverageStockPrice != 0 : !priced(state.AverageStockPrice))
        return "an average price that does not fit the shares held";
    return nullptr;
}
