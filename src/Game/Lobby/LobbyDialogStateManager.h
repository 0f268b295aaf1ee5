#pragma once
// Which conversation the lobby hero offers now: at most one per half-day (midnight to noon, noon to midnight
// in server time) counted from the last completed one, chosen among the rows of the hero's skin (or of its
// default skin), never the same row twice in a row. The time of the last conversation is asked of the server
// once per process; completing one moves it to now at once, whatever the reply.

#include <functional>

#include "Game/Hero/HeroInfo.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

struct LobbyGirlDialogConfig;

class LobbyDialogStateManager : public Singleton<LobbyDialogStateManager>, public engine::Object {
  public:
    static constexpr int kHalfDay = 12 * 3600;
    using Answer = engine::Callback<void(LobbyGirlDialogConfig*)>;

    // Answers with the row to offer, or null; does not answer when the player owns no such hero, or when the
    // hero's skin offers nothing and the hero has no default skin.
    void GetState(int hero_cid, Answer answer);
    // Reports the completed conversation of the row last offered.
    void TryGetAward(const HeroInfo* hero);
    // The current row becomes the previous one.
    void ClearState();
    // Offers a row at the next check.
    void ResetState() { _timestamp = 0; }

    int timestamp() const { return _timestamp; }
    void _OnChatInfo(const int32_t& timestamp);
    // Picks for a skin under the half-day rule; exposed for the tests.
    void _CheckState(int skin_id, int now);
    LobbyGirlDialogConfig* current() const { return _config; }
    // The row offered now and the one offered before it, which the next pick avoids: kept and put back together.
    struct Choice {
        LobbyGirlDialogConfig* current = nullptr;
        LobbyGirlDialogConfig* previous = nullptr;
    };
    Choice choice() const { return {_config, _prev_config}; }
    void restoreChoice(Choice kept) {
        _config = kept.current;
        _prev_config = kept.previous;
    }

  private:
    void _LoadData(std::function<void()> next);

    int _timestamp = 0;
    LobbyGirlDialogConfig* _config = nullptr;
    LobbyGirlDialogConfig* _prev_config = nullptr;
    bool _data_loaded = false;
    std::function<void()> _waiting;
};
