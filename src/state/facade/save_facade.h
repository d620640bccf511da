#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"

#include <cstdint>
#include <string>

// A new game, the save slots and the save file.
class SaveFacade {
  public:
    virtual ~SaveFacade() = default;

    // Resets the game state to the start of a new game; catalogues, the menu
    // state and the winner text stay.
    virtual void SetDataInit() = 0;
    // The first offers of a new game: four scouts, the three starting
    // teachers under contract and four teachers on offer.
    virtual void TestPlay() = 0;
    // The system part of an exported team.
    virtual std::string GetUnitSaveDataSystem() const = 0;
    // The slot-list row of slot Index read without the header check (the slot just saved).
    virtual clsGetGridData GetSaveDataDetail(std::int16_t Index) const = 0;
    // True when at least one of the 20 slot files exists.
    virtual bool CheckSaveData() const = 0;
    // The slot-list rows of slots 1 to 20.
    virtual host::runtime::Collection<clsGetGridData> GetSaveData() const = 0;
    // Writes the running game to slot Index. False when it could not be
    // written: the player has been told and the slot keeps its old file.
    virtual bool SaveSaveData(std::int16_t Index) = 0;
    // Replaces the running game with slot Index's once all nine parts have
    // loaded into a staged game; the facade's events stay silent meanwhile and
    // SchoolScaleUp follows the change. False when the slot cannot be loaded:
    // the player has been told and the running game goes on unchanged.
    virtual bool LoadSaveData(std::int16_t Index) = 0;
};
