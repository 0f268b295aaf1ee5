#pragma once
// The custom-gift requests: the offer list, the player's slot choices, and the player actions that the server
// may answer later with a new offer (the push 100036, after which the list is asked for again).

#include <string>

enum class CustomGiftPlayerAction {
    NONE = 0,
    LOGIN_FIRST_TODAY = 1,
    OPEN_LOBBY = 2,
    GET_HERO = 3,
    HERO_TRAIN = 4,
    ARMOR_STRENGTHEN = 5,
    BOSS_FIGHT = 6,
    CLOSE_MONEY_GET_DIALOG = 8,
    CLOSE_GOODS_GET_DIALOG = 9,
    GEM_UPGRADE = 10,
    LEVEL_UP = 11,
    HERO_AWAKE = 12,
    SKY_TOWER_LAYER_WIN = 13,
    TRIAL_STAGE_CLEAR = 14,
    RELIC_STRENGTHEN = 15,
    SOLDIER_TOWER_LAYER_WIN = 16,
    ARCHER_TOWER_LAYER_WIN = 17,
    WIZARD_TOWER_LAYER_WIN = 18,
    HERO_FAVOR_VALUE_ADD = 19,
    ANIMAL_LEVEL_UP = 20,
};

namespace Tavrel {
class NetData;
}

class CustomGiftCommand {
  public:
    // Registers the new-offer push and asks for the offers (once).
    static void initialize();
    static void _requestCustomGiftInfo();
    static void _onCustomGiftHaveNew(Tavrel::NetData& data);
    // Reports carry no reply.
    static void sendPlayerAction(CustomGiftPlayerAction action, int value);
    static void RewardSelect(int32_t gift_id, const std::string& content_select);

  private:
    inline static bool _init = false;
};
