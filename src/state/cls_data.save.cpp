/*
 * Saves the game to slots and loads it back. Saving writes the system header and the parts
 * gathered from the nine managers, and any failure is shown in a message box. Loading reads the
 * slot, sets its parts into a staged clsData and checks the saved names there. Only then does it
 * set the parts into the running game, with events muted, and puts the previous parts back if that
 * fails. Every load refusal is shown and appended to the error log.
 */
#include "state/cls_data.h"

#include "state/muted_events.h"
#include "state/owned_managers.h"
#include "state/save/save_managers.h"

#include "platform/files/error_log.h"
#include "platform/files/gfile.h"
#include "platform/masterdata/game_data_sections.h"
#include "platform/services/game_services.h"
#include "state/save/save_slots.h"

#include "host/sys/paths.h"

#include <exception>
#include <memory>
#include <utility>

namespace {

// The refusal is told in a box and kept in the error log; a log that cannot
// be written is told in the same box.
bool refuseLoad(std::int16_t Index, const std::string& reason) {
    std::string message = loadFailureMessage(Index, reason);
    // If the log cannot be appended, the message shown says so and gives the log's full game path.
    if (!File().FileWriteAppend(kErrorLogPath, message, true, true))
        message +=
            "\r\n(The error log " + host::sys::gamePath(kErrorLogPath).string() + " could not be written.)";
    Services().MsgBox(message);
    return false;
}

} // namespace

SaveManagers clsData::saveManagers() {
    // The order of these managers fixes which manager fills which SaveManagers slot; the running
    // game and the staged game both use it.
    return {*cSystem, *cMngScout,   *cTrade,   *cMngCompany, *cMngArbeit,
            *cLines,  *cMngTeacher, *cMngItem, *cMngStudent};
}

std::string clsData::GetUnitSaveDataSystem() const {
    return cSystem->GetUnitSaveData();
}

clsGetGridData clsData::GetSaveDataDetail(std::int16_t Index) const {
    return saveSlotDetail(Index);
}

bool clsData::CheckSaveData() const {
    return anySaveSlot();
}

host::runtime::Collection<clsGetGridData> clsData::GetSaveData() const {
    return saveSlotRows();
}

bool clsData::SaveSaveData(std::int16_t Index) {
    const std::string failed =
        writeSaveSlot(Index, cSystem->GetSaveDataHeader(), getSaveParts(saveManagers()));
    // An empty failure text means every part was written.
    if (failed.empty()) return true;
    Services().MsgBox(saveFailureMessage(Index, failed));
    return false;
}

bool clsData::LoadSaveData(std::int16_t Index) {
    const ReadSaveParts read = readSaveSlot(Index);
    if (!read.parts) return refuseLoad(Index, read.error);

    // A refusal from the staged game stops the load before the running game is touched.
    const std::string refused = stagedRefusal(*read.parts);
    if (!refused.empty()) return refuseLoad(Index, refused);

    // Every part loads: the running game takes them. Should it refuse one
    // all the same, it is put back.
    SaveManagers running = saveManagers();
    std::string failed;
    {
        // The muted scope closes before SchoolScaleUp is raised, so that event is not muted.
        MutedEvents muted(*this);
        // The parts are taken before setting so that they can be put back; a failure while
        // restoring is appended to the message.
        const SaveParts before = getSaveParts(running);
        failed = setSaveParts(running, *read.parts);
        if (!failed.empty()) {
            const std::string restored = setSaveParts(running, before);
            if (!restored.empty()) failed += "\r\n" + restored;
        }
    }
    if (!failed.empty()) return refuseLoad(Index, failed);
    std::string image = cSystem->GetClassImageName();
    SchoolScaleUp.raise(image);
    return true;
}

clsData& clsData::stagedGame() const {
    // Built on first use from the kept master data and cached across loads until SetGameData
    // resets it.
    if (!stagedGame_) {
        auto staged = std::make_unique<clsData>(Host);
        staged->loadMasterData(*masterData_);
        stagedGame_ = std::move(staged);
    }
    return *stagedGame_;
}

std::string clsData::stagedRefusal(const SaveParts& parts) const {
    std::unique_ptr<clsData> fromDisk;
    clsData* staged = nullptr;
    try {
        // Without kept master data, a fresh clsData loads the game data through
        // mdlQuorvel::LoadGameData; any exception becomes the refusal text.
        if (masterData_) {
            staged = &stagedGame();
        } else {
            fromDisk = std::make_unique<clsData>(Host);
            mdlQuorvel::LoadGameData(*fromDisk);
            staged = fromDisk.get();
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    SaveManagers managers = staged->saveManagers();
    const std::string refused = setSaveParts(managers, parts);
    // The saved-name check runs only after every part has been set without refusal.
    return refused.empty() ? staged->brokenSavedReference() : refused;
}
