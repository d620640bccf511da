#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// The key of a scratch value: its number and the type the value is kept as
// (std::string, std::int16_t, std::int32_t or bool). Only scratch_key names
// keys, so a bare number is no key.
template <class T> class ScratchKey {
  public:
    using Value = T;
    constexpr std::int32_t id() const { return id_; }

  private:
    constexpr explicit ScratchKey(std::int32_t id) : id_(id) {}
    friend struct scratch_key;

    std::int32_t id_;
};

// The key of the turn-end log, whose stores append lines.
class ScratchLogKey {
  private:
    constexpr ScratchLogKey() = default;
    friend struct scratch_key;
};

// The values the screens, the dialogs and the report box hand on to each
// other, each named once.
struct scratch_key {
    static constexpr ScratchLogKey kTurnEndLog{};
    // The stock shop's checked company, its row in the list, its share price
    // and the shares held of it.
    static constexpr ScratchKey<std::string> kCompany{1};
    static constexpr ScratchKey<std::int16_t> kCompanyRow{2};
    static constexpr ScratchKey<std::int32_t> kSharePrice{4};
    static constexpr ScratchKey<std::int16_t> kSharesHeld{5};
    // The checked row of the list in use: the town's other places, the school
    // screen's list, the save slots.
    static constexpr ScratchKey<std::int16_t> kCheckedRow{6};
    // The processing shop's recipe and its price.
    static constexpr ScratchKey<std::string> kRecipe{7};
    static constexpr ScratchKey<std::int32_t> kProcessingPrice{8};
    // The ticket exchange's ticket and the tickets held of it.
    static constexpr ScratchKey<std::string> kTicket{9};
    static constexpr ScratchKey<std::int16_t> kTicketsHeld{10};
    // The point exchange's goods.
    static constexpr ScratchKey<std::string> kExchangeLine{11};
    // A building: the permit office's or the school's building list's.
    static constexpr ScratchKey<std::string> kBuilding{12};
    // An item: the item shop's or the consumable picked to use.
    static constexpr ScratchKey<std::string> kItem{13};
    // The marked newcomers, their number.
    static constexpr ScratchKey<std::int16_t> kNewcomerCount{14};
    // The marked teacher or scout (on offer or under contract).
    static constexpr ScratchKey<std::string> kPersonName{15};
    // The chosen ability gauge, 0 the first.
    static constexpr ScratchKey<std::int16_t> kChosenGauge{16};
    // The marked new sponsors, their number and their contract money together.
    static constexpr ScratchKey<std::int16_t> kSponsorCount{17};
    static constexpr ScratchKey<std::int32_t> kSponsorMoney{36};
    // The marked student.
    static constexpr ScratchKey<std::string> kStudentName{18};
    // The timetable slot being edited, 0 to 39.
    static constexpr ScratchKey<std::int16_t> kEditedSlot{19};
    // The open timetable pick's kind (0 lesson, 1 teacher, 2 item) and what was picked.
    static constexpr ScratchKey<std::int16_t> kPickerKind{20};
    static constexpr ScratchKey<std::string> kPickedSlotEntry{21};
    // The least physical strength a member of the unit being formed needs.
    static constexpr ScratchKey<std::int16_t> kNeedPhysical{22};
    // The unit screen's selected slot (-1 for none) and student (empty for none).
    static constexpr ScratchKey<std::int16_t> kSelectedSlot{23};
    static constexpr ScratchKey<std::string> kSelectedName{24};
    // The line and the battle item picked for the unit.
    static constexpr ScratchKey<std::string> kPickedFormation{25};
    static constexpr ScratchKey<std::string> kPickedBattleItem{26};
    // The quest the unit is formed for; empty for none.
    static constexpr ScratchKey<std::string> kQuestName{27};
    // The marked part-time job and camp destination.
    static constexpr ScratchKey<std::string> kArbeitName{28};
    static constexpr ScratchKey<std::string> kCampName{29};
    // The building item picked.
    static constexpr ScratchKey<std::string> kPickedBuildingItem{31};
    // The effect of the bonus picked.
    static constexpr ScratchKey<std::string> kBonusEffect{33};
    // The course picked in the career guidance.
    static constexpr ScratchKey<std::string> kPickedCourse{34};
    // The answer to the opening question: true to watch it.
    static constexpr ScratchKey<bool> kWatchOpening{37};
    // The destination and the source slot of a timetable copy.
    static constexpr ScratchKey<std::int16_t> kCopyDestination{38};
    static constexpr ScratchKey<std::int16_t> kCopySource{39};

    // Every key's number.
    static constexpr std::array kNumbers{
        kCompany.id(),         kCompanyRow.id(),       kSharePrice.id(),
        kSharesHeld.id(),      kCheckedRow.id(),       kRecipe.id(),
        kProcessingPrice.id(), kTicket.id(),           kTicketsHeld.id(),
        kExchangeLine.id(),    kBuilding.id(),         kItem.id(),
        kNewcomerCount.id(),   kPersonName.id(),       kChosenGauge.id(),
        kSponsorCount.id(),    kSponsorMoney.id(),     kStudentName.id(),
        kEditedSlot.id(),      kPickerKind.id(),       kPickedSlotEntry.id(),
        kNeedPhysical.id(),    kSelectedSlot.id(),     kSelectedName.id(),
        kPickedFormation.id(), kPickedBattleItem.id(), kQuestName.id(),
        kArbeitName.id(),      kCampName.id(),         kPickedBuildingItem.id(),
        kBonusEffect.id(),     kPickedCourse.id(),     kWatchOpening.id(),
        kCopyDestination.id(), kCopySource.id(),
    };
};

consteval bool scratchNumbersDistinct() {
    auto sorted = scratch_key::kNumbers;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}
static_assert(scratchNumbersDistinct(), "two scratch keys share a number: give each its own");
