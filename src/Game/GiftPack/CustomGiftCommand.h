#pragma once
// The custom-gift service: the client reports what the player does, and the server may answer with an offer
// later. Reports carry no reply.

#include "Game/Player/User.h"
#include "framework/net/GameService.h"

enum class CustomGiftPlayerAction {
    OPEN_LOBBY = 2,
    CLOSE_MONEY_GET_DIALOG = 8,
    CLOSE_GOODS_GET_DIALOG = 9,
    GEM_UPGRADE = 10,
    HERO_AWAKE = 12,
};

class CustomGiftCommand {
  public:
    static void sendPlayerAction(CustomGiftPlayerAction action, int value) {
        GameService::HttpPost(
            "lobby/out/custom_gift_client_player_action",
            User::packHttpParam({{"client_action", static_cast<int>(action)}, {"action_value", value}}), {}, {}, false);
    }
};
