#pragma once

#include "monkey_player.h"

#include "app/shell/headless_game.h"

#include <cstdint>
#include <optional>
#include <vector>

class clsData;

namespace monkeytest {

// The steps a player takes on purpose rather than at random, so that a run
// reaches the rest of the game: back to the school's main menu by the
// screens' ways back, then time passed in bulk (to the next Saturday, or
// Saturday by Saturday into the next month) or, on a Saturday, the week's
// request taken (a tournament when one is offered) with a unit of students
// picked at random; the new year's lists on the way are answered with what
// is marked on them. A plan is one click a step; whatever else comes in
// front (a battle, a screen without a way back) is left to the random
// player, and a plan that meets a screen it does not expect is given up.
class PlannedSteps {
  public:
    explicit PlannedSteps(MonkeyPlayer& player) : player_(player) {}

    // The plan's next click, or, with no plan under way, a new plan now and
    // then at the school's main menu; nothing when the player acts at random.
    std::optional<MonkeyPlayer::Action> next(host::ui::Form& form, apptest::WatchedWindow& window,
                                             const clsData& data);

    // After the player sent time on, true while the days run: the player
    // waits for the school's main menu or the new year's lists, acting only
    // now and then (a battle or a question on the way may need an answer).
    bool waitingForDays(host::ui::Form& form);

  private:
    enum class Stage {
        None,
        BackToSchool,
        ToNextMonth,
        MarkRequest,
        Accept,
        PickMember,
        PlaceMember,
        Confirm
    };

    std::optional<MonkeyPlayer::Action> backToSchool(host::ui::Form& form, apptest::WatchedWindow& window,
                                                     const clsData& data);
    std::optional<MonkeyPlayer::Action> begin(host::ui::Form& form, apptest::WatchedWindow& window,
                                              const clsData& data);
    std::optional<MonkeyPlayer::Action> passTime(host::ui::Form& form, apptest::WatchedWindow& window,
                                                 const clsData& data);
    std::optional<MonkeyPlayer::Action> clickDays(host::ui::Form& form, apptest::WatchedWindow& window,
                                                  const clsData& data);
    std::optional<MonkeyPlayer::Action> answerList(host::ui::Form& form, apptest::WatchedWindow& window);
    std::optional<MonkeyPlayer::Action> markRequest(host::ui::Form& form, apptest::WatchedWindow& window);
    std::optional<MonkeyPlayer::Action> pickMember(host::ui::Form& form, apptest::WatchedWindow& window);
    std::optional<MonkeyPlayer::Action> giveUp();

    MonkeyPlayer& player_;
    Stage stage_ = Stage::None;
    std::int16_t startMonth_ = 0;
    // The day of the last bulk click: a day that stays shows time cannot pass.
    std::int32_t lastDay_ = -1;
    int member_ = 0;
    std::vector<std::int16_t> picked_;
    int looksAway_ = 0;
    // Looks waited for the days sent on, or -1 when not waiting.
    int looksWaited_ = -1;
};

} // namespace monkeytest
