/*
 * Turns one lesson into experience for a student. ClassEffect walks the ability bits of the effect
 * mask and scales Count for each ability, first by the student's traits and then by a random
 * percent chosen by condition_. It then hands two shares of the result to
 * clsStudentData::GetExperience, one for the nature level and one for the present level, weighted
 * by PresentValue.
 */
#include "students/student/cls_student.h"

#include "host/runtime/saturate.h"
#include "platform/rules/mdl_zrd_func.h"
#include "students/abilities.h"
#include "students/traits.h"

#include <bit>

using host::runtime::saturate16;
using mdlZRDFunc::AddPercent;
using mdlZRDFunc::RandomInt;
using mdlZRDFunc::SubPercent;

namespace {

// points / 100 * share for a share in percent, truncated toward zero (the
// product stays far inside 64 bits).
std::int16_t shareOf(std::int16_t points, std::int64_t share) {
    // Example: 57 points at a 30 percent share give 0.57 × 30 = 17.1, which is stored as 17.
    return saturate16(static_cast<std::int64_t>(points / 100.0 * static_cast<double>(share)));
}

} // namespace

void clsStudent::ClassEffect(std::int32_t StudentEffect, std::int16_t Count, std::int16_t PresentValue) {
    // The abilities in the mask, lowest first.
    for (std::uint32_t bits = static_cast<std::uint32_t>(StudentEffect) & ability::kAllBits; bits != 0;
         bits &= bits - 1) {
        // Bit k stands for ability k + 1, so the bits 0b101 teach abilities 1 and 3. Bits outside
        // ability::kAllBits are dropped before the loop.
        const auto n = static_cast<std::int16_t>(std::countr_zero(bits) + 1);
        std::int16_t points = ApplyConditionModifier(ApplyTraitModifier(n, Count));
        // With PresentValue 3, the nature level gets (11 − 3) × 10 = 80 percent and the present
        // level gets 3 × 10 = 30 percent, so 100 points become 80 and 30.
        cStudentData_.GetExperience(clsStudentData::NatureLevelBlock, n,
                                    shareOf(points, (11 - std::int64_t{PresentValue}) * 10));
        cStudentData_.GetExperience(clsStudentData::LevelBlock, n,
                                    shareOf(points, std::int64_t{PresentValue} * 10));
    }
}

// The percentages compound in the order written: each step works on the previous result rather
// than on points. So Gifted followed by Lazy is not simply a net zero.
std::int16_t clsStudent::ApplyTraitModifier(std::int32_t n, std::int16_t points) const {
    std::int16_t v = points;
    if (HoldSkill(trait::kGifted)) v = AddPercent(v, 25);
    if (HoldSkill(trait::kLazy)) v = AddPercent(v, -25);
    if (HoldSkill(trait::kDeft) && n == ability::kTechnique) v = AddPercent(v, 30);
    if (HoldSkill(trait::kGrit) && n == ability::kIntention) v = AddPercent(v, 30);
    if (HoldSkill(trait::kGoodLooking) && n == ability::kCharm) v = AddPercent(v, 30);
    if (HoldSkill(trait::kWildInstinct) && n == ability::kLuck) v = AddPercent(v, 30);
    if (HoldSkill(trait::kClumsy) && n == ability::kTechnique) v = AddPercent(v, -25);
    if (HoldSkill(trait::kMeathead)) {
        if (n >= ability::kPhysical && n <= ability::kQuickness)
            v = AddPercent(v, 50);
        else if (n == ability::kPropriety || n == ability::kHistory || ability::isFormation(n))
            v = AddPercent(v, -50);
    }
    return v;
}

// Conditions 0 to 2 raise the points by a random percent within the listed bounds, and 3 to 4
// lower them. Any other condition yields 0 points, so the lesson adds zero to both shares.
std::int16_t clsStudent::ApplyConditionModifier(std::int16_t points) const {
    switch (condition_) {
    case 0:
        return AddPercent(points, RandomInt(25, 40));
    case 1:
        return AddPercent(points, RandomInt(10, 25));
    case 2:
        return AddPercent(points, RandomInt(0, 10));
    case 3:
        return SubPercent(points, RandomInt(20, 35));
    case 4:
        return SubPercent(points, RandomInt(35, 50));
    default:
        return 0;
    }
}
