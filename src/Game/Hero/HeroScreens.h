#pragma once
// The hero screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The shared lineup dialog for a team another feature keeps: the hero ids by slot to start from (empty for an
// empty slot), the config ids that may not be placed (listed last, masked, when `show_ignored` is set), the
// commit and each change with the ids by slot. Nothing is sent by the dialog itself. While it is open,
// `fight_value`, when given, is filled with what shows a text as the lineup's fight value; it does nothing once
// the dialog is gone.
struct HeroLineupScreen {
    static constexpr std::string_view kClass = "CommonHeroArrayUIDialog";
    using FightValueSink = std::function<void(const std::string&)>;
    std::vector<std::string> hero_ids;
    std::vector<int32_t> ignore_cids;
    bool show_ignored = true;
    std::string title;  // shown as it is
    engine::Callback<void(const std::vector<std::string>&)> commit;
    engine::Callback<void(const std::vector<std::string>&)> changed;
    std::shared_ptr<FightValueSink> fight_value;
};
