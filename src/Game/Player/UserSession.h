#pragma once
// The player's session as every game-server request carries it: the ids and token the login hands over, and the
// form that starts with them. A command that needs no more of the player includes this, not the whole record
// (Game/Player/User.h, whose User is a UserSession):
//
//   GameService::HttpPost("lobby/out/sell_goods", UserSession::packHttpParam({{"cfg_id", cfg_id}}));

#include <string>

#include "framework/net/HttpForm.h"

struct UserSession {
    inline static std::string pid;
    inline static std::string uid;
    inline static std::string token;

    // The common fields "pid", "uid" and "token", then the caller's name/value pairs in their order. A name
    // occurs once in a form: callers never repeat a common name.
    static Tavrel::HttpForm packHttpParam(Tavrel::HttpForm fields = {});
};
