/*
 * Saves the running game to a slot, loads that slot back, then compares each save part taken
 * before the save with the same part after the load, naming the first part that differs.
 */
#include "save_round_trip.h"

#include "state/save/save_managers.h"
#include "support/facade_managers.h"

namespace monkeytest {

std::string saveAndLoadBack(clsData& data, std::int16_t slot) {
    const SaveParts saved = getSaveParts(managers(data).saveManagers());
    // A failed save or a refused load returns its message at once, before any part is compared.
    if (!data.SaveSaveData(slot)) return "the game could not be saved to slot " + std::to_string(slot);
    if (!data.LoadSaveData(slot)) return "the save in slot " + std::to_string(slot) + " was refused";
    const SaveParts loaded = getSaveParts(managers(data).saveManagers());
    for (SavePart part : kSavePartOrder)
        if (partOf(loaded, part) != partOf(saved, part))
            return "the save in slot " + std::to_string(slot) + " loaded back with another 「" +
                   std::string(savePartLabel(part)) + "」 part";
    return "";
}

} // namespace monkeytest
