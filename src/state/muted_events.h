#pragma once

#include "state/cls_data.h"

#include <utility>

// The facade's events held aside for as long as it lives, then put back:
// while a load replaces the running game, so the main form hears of it only
// once it is complete, and while days are played that no handler may hear.
class MutedEvents {
  public:
    explicit MutedEvents(clsData& data) : data_(data) { swapAll(); }
    ~MutedEvents() { swapAll(); }
    MutedEvents(const MutedEvents&) = delete;
    MutedEvents& operator=(const MutedEvents&) = delete;

  private:
    void swapAll() {
        std::swap(data_.DateChenge, held_.DateChenge);
        std::swap(data_.Report, held_.Report);
        std::swap(data_.ClassEnd, held_.ClassEnd);
        std::swap(data_.DayEnd, held_.DayEnd);
        std::swap(data_.ForwordEnd, held_.ForwordEnd);
        std::swap(data_.ClassImage, held_.ClassImage);
        std::swap(data_.NewYear, held_.NewYear);
        std::swap(data_.SchoolScaleUp, held_.SchoolScaleUp);
        std::swap(data_.StatusRefresh, held_.StatusRefresh);
        std::swap(data_.Ending, held_.Ending);
        std::swap(data_.Ending2, held_.Ending2);
    }

    clsData& data_;
    struct {
        decltype(clsData::DateChenge) DateChenge;
        decltype(clsData::Report) Report;
        decltype(clsData::ClassEnd) ClassEnd;
        decltype(clsData::DayEnd) DayEnd;
        decltype(clsData::ForwordEnd) ForwordEnd;
        decltype(clsData::ClassImage) ClassImage;
        decltype(clsData::NewYear) NewYear;
        decltype(clsData::SchoolScaleUp) SchoolScaleUp;
        decltype(clsData::StatusRefresh) StatusRefresh;
        decltype(clsData::Ending) Ending;
        decltype(clsData::Ending2) Ending2;
    } held_;
};
