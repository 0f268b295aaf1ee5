/*
 * Decides which conversation row the lobby hero offers. GetState fetches the last conversation's
 * time if it is not yet known, lets _CheckState pick a row into _config, and answers with it.
 * TryGetAward moves that time forward, which closes the current half-day, and ClearState turns the
 * offered row into the one the next pick avoids.
 */
#include "Game/Lobby/LobbyDialogStateManager.h"

#include "Game/Hero/Heroes.h"
#include "Game/Lobby/LobbyGirlDialogConfig.h"
#include "Game/Login/ServerCommonPaths.h"
#include "Game/Player/UserSession.h"
#include "engine/core/Random.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

void LobbyDialogStateManager::_LoadData(std::function<void()> next) {
    // Once the time is known, the continuation runs at once, inside the caller's GetState.
    if (_data_loaded) return next();
    _waiting = std::move(next);
    GameService::HttpPost<int32_t>(std::string(ServerCommonPaths::LOBBY_SERVER_API__GET_LOBBY_GIRL_CHAT_INFO),
                                   UserSession::packHttpParam(), {this, &LobbyDialogStateManager::_OnChatInfo}, {},
                                   true, false, true);
}

void LobbyDialogStateManager::_OnChatInfo(const int32_t& timestamp) {
    _timestamp = timestamp;
    // Set before the continuation runs, so a GetState made from inside it does not post again.
    _data_loaded = true;
    if (auto next = std::move(_waiting)) next();
}

void LobbyDialogStateManager::GetState(int hero_cid, Answer answer) {
    HeroRef hero = Heroes::find(hero_cid);
    if (!hero) return;
    // Copied out now, because the answer may come after a server round trip.
    int skin_id = hero->skin_cid;
    _LoadData([this, hero_cid, skin_id, answer = std::move(answer)] {
        int now = Tavrel::TimeUtil::now();
        _CheckState(skin_id, now);
        if (!_config) {
            int fallback = Heroes::defaultSkin(hero_cid);
            if (fallback == 0) return;
            _CheckState(fallback, now);
        }
        answer(_config);
    });
}

void LobbyDialogStateManager::_CheckState(int skin_id, int now) {
    int day_start = Tavrel::TimeUtil::today();
    int noon = day_start + kHalfDay;
    int bound = now < noon ? day_start : noon;
    // Noon starts a new half: a talk at 11:00 allows another at 12:30, while one at 13:00 blocks
    // 15:00. A time of 0 passes, which is what ResetState relies on.
    if (_timestamp > bound) return;
    if (_config && _config->skin_id == skin_id) return;
    const auto* rows = LobbyGirlDialogConfig::getManager().Get(skin_id);
    if (!rows || rows->empty()) return;
    // A lone row is taken even if it was the previous one; the loop below could never get past it.
    if (rows->size() == 1) {
        _config = rows->front();
        return;
    }
    LobbyGirlDialogConfig* pick = nullptr;
    do {
        pick = (*rows)[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(rows->size())))];
    } while (pick == _prev_config);
    _config = pick;
}

void LobbyDialogStateManager::TryGetAward(const HeroInfo* hero) {
    if (!hero) return;
    _timestamp = Tavrel::TimeUtil::now();
    int cfg_id = _config ? _config->idx : 0;
    GameService::HttpPost(std::string(ServerCommonPaths::LOBBY_SERVER_API__DO_LOBBY_GIRL_CHAT),
                          UserSession::packHttpParam({{"hid", hero->hid}, {"cfg_id", cfg_id}}), {}, {}, true, false,
                          true);
}

void LobbyDialogStateManager::ClearState() {
    _prev_config = _config;
    _config = nullptr;
}
