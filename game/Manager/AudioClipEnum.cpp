/*
 * Turns a sound's enum value into the name of its clip by using the value as an index into a fixed
 * table; AudioManager builds the resource path from that name.
 */
#include "game/Manager/AudioClipEnum.h"

#include <array>

namespace {

// The entry at index n names the enumerator with value n, so both lists must keep the same order;
// an entry slipped in midway shifts the names after it. The spelling is part of the asset path and
// can change only together with the asset.
constexpr std::array<std::string_view, 55> Names{
    "none",
    "sfx_button_click_1",
    "sfx_pipe_completed_1",
    "sfx_pour_1",
    "sfx_pour_2",
    "sfx_pour_3",
    "sfx_victory_1",
    "sfx_collect_coins_1",
    "sfx_reward_1",
    "sfx_dc_alarm",
    "sfx_dc_beep",
    "sfx_dc_failed",
    "sfx_dogBarking_normal",
    "sfx_dogBarking_powerless",
    "sfx_dogBarking_fast",
    "sfx_dogBarking_wuwu",
    "sfx_dogBarking_wang",
    "sfx_dogFeed",
    "sfx_dog_bonePop",
    "sfx_dog_fadeout",
    "sfx_dog_popUp",
    "sfx_dog_gift",
    "sfx_victory_happy",
    "sfx_reward_slider",
    "sfx_button_click_2",
    "sfx_special_bgm1",
    "sfx_special_bgm2",
    "sfx_special_victory",
    "sfx_special_giftProgress",
    "sfx_special_giftCollect",
    "sfx_button_click_3",
    "sfx_button_click_4",
    "sfx_special_pipeComplete",
    "sfx_special_corkPop",
    "sfx_pipe_click",
    "sfx_bonus_pipeCoinPop",
    "sfx_bonus_levelComplete",
    "sfx_bonus_timeOut1",
    "sfx_bonus_timeOut2",
    "sfx_bonus_timeOut3",
    "sfx_bonus_enter",
    "sfx_bonus_quit",
    "sfx_bonus_end2",
    "sfx_bonus_recordOut",
    "sfx_pipeComplete_cork",
    "sfx_pipeComplete_star",
    "sfx_normal_victoryStreamers",
    "sfx_special_hintPage",
    "sfx_pipe_clothPop",
    "sfx_pipe_clothDissolve",
    "sfx_pipeComplete_fullScreenLight",
    "sfx_newPour_1and2",
    "sfx_newPour_3above",
    "sfx_pipeComplete_crokUpAndDown",
    "sfx_pipeComplete_firework",
};

} // namespace

std::string_view AudioClipName(AudioClipEnum clip) {
    auto index = static_cast<size_t>(clip);
    // An index past the table, such as 55, gives an empty view, which TryGetAudioClip treats as no
    // clip.
    return index < Names.size() ? Names[index] : std::string_view{};
}
