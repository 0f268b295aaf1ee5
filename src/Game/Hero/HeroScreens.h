#pragma once
// The hero screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/ui/ScreenEntry.h"
#include "protocol/ServerShared.h"

struct HeroLevelConfig;
struct HeroGroupConfig;
namespace ProtoMessage {
class MsgCoreUserInfo;
class MsgOtherUserHeroInfoResult;
}  // namespace ProtoMessage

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

// The lineup dialog of a mode that keeps a lineup of its own. The mode hands over its lineup as hero ids by slot;
// nothing is sent: on OK `commit` gets one id per slot in use (the empty text for an empty slot), and the mode
// saves it as it likes.
//
//   Tavrel::openScreen(HeroLineupScreen{.heroes = team, .lock_main_hero = true, .commit = {this, &X::onCommit}});
struct HeroLineupScreen {
    static constexpr std::string_view kClass = "CommonHeroArrayUIDialog";
    static constexpr const char* kDefaultTitle = "布阵";
    // The keys of `legend`: the owned hero a trial hero stands in for, and the trial hero itself. The trial hero
    // leaves the hero store when the dialog closes without a commit.
    static constexpr const char* kRemoveHid = "remove_hid";
    static constexpr const char* kReplaceHid = "replace_hid";
    using TeamCallback = engine::Callback<void(const std::vector<std::string>&)>;
    // The mode's remaining HP of a hero in permille (0 to 1000); heroes at 0 or less cannot join.
    using HpGetter = std::function<int32_t(const HeroInfo&)>;
    // Filled, while the dialog is open, with what shows a text as the lineup's fight value (for modes that compute
    // it themselves from `changed`); it does nothing once the dialog is gone.
    using FightValueSink = std::function<void(const std::string&)>;

    std::optional<std::vector<std::string>> heroes;  // hero ids by slot
    bool lock_main_hero = false;
    TeamCallback commit;
    HpGetter hp;
    bool substitutes = false;  // with the substitute slots (twelve in all)
    bool lock_main_hero_drag = false;
    std::optional<std::vector<int32_t>> ignored_cids;  // heroes of these config ids cannot join
    bool name_by_cid = false;
    TeamCallback changed;  // every change of the lineup, for modes that show their own fight value
    std::optional<std::map<std::string, std::string>> legend;
    bool show_ignored = true;            // list the ignored heroes last, masked
    std::string title = kDefaultTitle;   // a text key
    std::string desc;                    // a text key; empty shows none
    engine::Callback<void()> not_shown;  // runs instead when the dialog cannot be made
    std::shared_ptr<FightValueSink> fight_value;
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
    std::shared_ptr<const ProtoMessage::MsgOtherUserHeroInfoResult> reply;
    std::shared_ptr<const ProtoMessage::MsgCoreUserInfo> owner;
};

// Giving an owned hero a name of the player's own; a tap beside it does not close it.
struct SetHeroPrivateNameScreen {
    static constexpr std::string_view kClass = "SetHeroPrivateNameUIDialog";
    std::string hero_id;
};

// The guild league's lineup dialog: the shared one under the league's own name.
struct GuildASPLLineupScreen : HeroLineupScreen {
    static constexpr std::string_view kClass = "GuildASPLHeroArrayUIDialog";
};

// The floating tip of a hero job: the job of the hero of that config id, or else the job named.
struct JobTipScreen {
    static constexpr std::string_view kClass = "TipsJobUIFlow";
    int32_t hero = 0;
    ServerShared::JobType job{};
};

// Below, the hero growth's screens that the hero's own pages open; the screens are the hero growth's
// (Game/HeroGrowth/ui), their addresses the hero's, so that the hero needs nothing of the growth.

// The celebration of a hero's awakening step.
struct HeroAwakenCompleteScreen {
    static constexpr std::string_view kClass = "HeroAwakenCompleteUIScene";
    std::string hero_id;  // the owned hero's id
};

// The inheritance of one hero's growth by another.
struct HeroInheritScreen {
    static constexpr std::string_view kClass = "HeroInheritUIDialog";
};

// The offer to inherit, shown when a hero just placed in the lineup could take a bench hero's growth.
struct HeroInheritTipsScreen {
    static constexpr std::string_view kClass = "HeroInheritTipsUIDialog";
    std::vector<std::string> hids;  // the hero just placed, then the bench hero to inherit from
};
