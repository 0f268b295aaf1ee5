#pragma once
// The hero screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "CommonProtocol.pb.h"
#include "Game/Hero/HeroInfo.h"
#include "UserProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/ui/ScreenEntry.h"

struct HeroLevelConfig;
struct HeroGroupConfig;

// The hero page of the hero shown last (the main hero when none was).
struct HeroScreen {
    static constexpr std::string_view kClass = "HeroUIScene";
    std::string tab;  // a HeroConst tab number; empty opens the armor tab
};

// The level-up confirmation: the level rows before and after, what it costs, and the request it sends on OK.
struct HeroLevelUpScreen {
    static constexpr std::string_view kClass = "HeroLevelUpUIDialog";
    const HeroLevelConfig* now = nullptr;
    const HeroLevelConfig* target = nullptr;
    int64_t exp_need = 0;
    int64_t goods_need = 0;
    engine::Callback<void()> confirm;
};

// The floating report of an attribute gain (kind, type, change), or of a bond that became active (group).
struct AttributeChangeScreen {
    static constexpr std::string_view kClass = "AttributeChangeUIDialog";
    int32_t kind = 0;
    int32_t attr_type = 0;
    int32_t change = 0;
    const HeroGroupConfig* group = nullptr;
};

// The lineup of the player's main team.
struct HeroArrayScreen {
    static constexpr std::string_view kClass = "HeroArrayUIScene";
};

// The celebration of a hero just composed from its fragments.
struct HeroComposeSuccessScreen {
    static constexpr std::string_view kClass = "HeroComposeSuccessUIScene";
    int32_t hero = 0;  // the hero's config id
};

// The group (faction bond) dialog of one hero kind.
struct HeroGroupScreen {
    static constexpr std::string_view kClass = "HeroGroupUIDialog";
    int32_t hero = 0;  // the hero's config id
};

// The skills a hero brings: a hero config id (int32_t) or an event summon's fragment offer
// (ProtoMessage::MsgEventSummonDebrisConfig); empty lists the hero of the current limited summon.
struct HeroSkillItemsScreen {
    static constexpr std::string_view kClass = "HeroSkillItemsUIDialog";
    engine::Any subject;
};

// Choosing the main hero's figure.
struct ChangeSpineScreen {
    static constexpr std::string_view kClass = "ChangeSpineUIDialog";
};

// How many heroes of a kind a lineup needs, before a fight that asks for them.
struct BattleArrayInfoScreen {
    static constexpr std::string_view kClass = "BattleArrayInfoUIDialog";
    int32_t kind = 0;
    int32_t hero_count = 0;
};

// Every attribute of a hero, the player's own or another player's.
struct HeroAttributeScreen {
    static constexpr std::string_view kClass = "HeroAttributeUIDialog";
    HeroRef hero;
    bool is_self = true;
};

// Another player's hero, as the server sent it, with its owner.
struct OtherHeroInfoScreen {
    static constexpr std::string_view kClass = "HeroInfoUIDialog";
    ProtoMessage::MsgOtherUserHeroInfoResult reply;
    ProtoMessage::MsgCoreUserInfo owner;
};

// Giving an owned hero a name of the player's own; a tap beside it does not close it.
struct SetHeroPrivateNameScreen {
    static constexpr std::string_view kClass = "SetHeroPrivateNameUIDialog";
    std::string hero_id;
};
