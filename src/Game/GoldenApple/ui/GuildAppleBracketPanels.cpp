/*
 * Draws the knockout and schedule panels of the golden-apple scene from one source, the match map
 * in GuildAppleManager, which views() turns into the form the shared brackets read. Each panel
 * builds its bracket once in OnAwake, listens for the match-list event from OnShow to OnHide, and
 * redraws from the whole map in _UpdateInfo. The knockout also keeps a chosen area, where zero
 * means none yet, and runs a countdown each second while shown. OnAwake has to come first, as
 * drawing uses the bracket without a null check.
 */
#include "Game/GoldenApple/ui/GuildAppleBracketPanels.h"

#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/GoldenApple/ui/AppleUi.h"
#include "Game/GoldenApple/ui/GuildAppleMatchWidgets.h"
#include "Game/GuildBattle/widgets/GuildWarSelectItemUITpl.h"
#include "Game/GuildBattle/widgets/KnockoutBracket.h"
#include "Game/GuildBattle/widgets/WholeSeasonBracket.h"
#include "engine/layout/LayoutKeys.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
using namespace appleui;

const Tavrel::ScreenClass<GuildAppleKnockoutUITpl> kKnockout{"GuildApple/Tpl/GuildAppleKnockoutUITpl"};
const Tavrel::ScreenClass<GuildAppleScheduleUITpl> kSchedule{"GuildApple/Tpl/GuildAppleScheduleUITpl"};
const Tavrel::ScreenClass<GuildAppleDuizhanUITpl> kTile{"GuildApple/Tpl/GuildAppleDuizhanUITpl"};

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }
// Without a season the step is 0, which _UpdateInfo draws as no bracket.
int32_t step() { return apple().season ? apple().season->step() : 0; }

// A keyed child of the panel's layout.
engine::Node* keyed(engine::Node* root, std::string_view key) {
    return root ? root->findDeep(std::string(key)) : nullptr;
}
}  // namespace

// Builds a fresh list at each call, so the result follows the map as it stands now and an empty
// map gives an empty list.
std::vector<GuildBattle::MatchView> GuildAppleBracket::views() {
    std::vector<GuildBattle::MatchView> out;
    for (const auto& [no, pk] : apple().pk_maps) out.push_back(GuildBattle::ViewOf(pk));
    return out;
}

// ---- knockout ----

GuildAppleKnockoutUITpl::GuildAppleKnockoutUITpl() = default;
// Defined here, where KnockoutBracket is a complete type; the header has a forward declaration,
// which is not enough for unique_ptr to delete it.
GuildAppleKnockoutUITpl::~GuildAppleKnockoutUITpl() = default;

void GuildAppleKnockoutUITpl::OnAwake() {
    GuildAppleKnockoutUITplGen::OnAwake();
    engine::Node* root = node();
    // The bracket finds its parts by key through these two lookups. A key that the layout lacks
    // yields null.
    _bracket = std::make_unique<GuildBattle::KnockoutBracket>(
        [root](std::string_view key) { return keyed(root, key); },
        [this, root](std::string_view key) -> GuildBattle::IBracketTile* {
            engine::Node* at = keyed(root, key);
            if (!at) return nullptr;
            auto* tile = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildAppleDuizhanUITpl>(at);
            // The bracket may ask for the same tile again, so the handler is bound just while the
            // tile has none.
            if (tile && !tile->on_play) tile->on_play = {this, &GuildAppleKnockoutUITpl::_OnPlay};
            return tile;
        });
    int32_t area = 1;
    for (auto* bound : {&c_guildwarselectitemuitpl_1, &c_guildwarselectitemuitpl_2, &c_guildwarselectitemuitpl_3,
                        &c_guildwarselectitemuitpl_4}) {
        auto* row = attach<GuildWarSelectItemUITpl>(*bound);
        if (row)
            row->SetInfo(area, Lang::get("DIVISION_" + std::to_string(area)),
                         {this, &GuildAppleKnockoutUITpl::_SelectAreaCallback});
        // A row that failed to attach is pushed as null too, so that area n stays at index n - 1.
        _select_item_list.push_back(row);
        ++area;
    }
    setText(c_text_area, Lang::get("DIVISION_1"));
}

void GuildAppleKnockoutUITpl::OnShow() {
    GuildAppleKnockoutUITplGen::OnShow();
    // Listens before asking for the list, so the answer cannot arrive unheard.
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST,
                            {this, &GuildAppleKnockoutUITpl::_UpdateInfo}, false);
    apple().RequestPKList();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &GuildAppleKnockoutUITpl::_OnUpdateTime});
    // Fills the countdown at once instead of leaving it blank until the first tick.
    _OnUpdateTime();
}

void GuildAppleKnockoutUITpl::OnHide() {
    GuildAppleKnockoutUITplGen::OnHide();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST,
                            {this, &GuildAppleKnockoutUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GuildAppleKnockoutUITpl::_OnUpdateTime});
    // Forgets the chosen area, so the next showing starts from the player's own area again.
    _select_area_id = 0;
}

void GuildAppleKnockoutUITpl::_OnPlay(const std::string& pk_id) {
    const GuildAppleManager::PK* found = nullptr;
    // The map is not keyed by match id, hence the walk through its values. With no match,
    // PlayReport gets null.
    for (const auto& [no, pk] : apple().pk_maps)
        if (pk.pk_id() == pk_id) {
            found = &pk;
            break;
        }
    GuildAppleUtils::PlayReport(found);
}

void GuildAppleKnockoutUITpl::_UpdateInfo(const engine::Any&) {
    // Everything is hidden first, so a change of step leaves no panel of the former stage behind.
    // Outside steps 2 to 7 all four stay hidden.
    show(c_select_area, false);
    show(c_panel_04_01, false);
    show(c_panel_32_04, false);
    show(c_panel_area, false);
    const int32_t s = step();
    const auto matches = GuildAppleBracket::views();
    if (s >= 2 && s <= 4) {
        // The area must be settled before DrawArea, which is given _select_area_id.
        _SetDefaultAreaId();
        _bracket->DrawArea(matches, s, _select_area_id);
    } else if (s >= 5 && s <= 7) {
        _bracket->DrawTopFour(matches, s);
    }
}

void GuildAppleKnockoutUITpl::_SetDefaultAreaId() {
    // Picks a default just while the area is 0: the own guild's, or 1 without a guild. A player
    // who chose area 3 therefore keeps it when a new match list arrives.
    if (_select_area_id == 0)
        _select_area_id =
            apple().guild ? GuildBattle::KnockoutBracket::OwnArea(GuildAppleBracket::views(), apple().guild->gid()) : 1;
    for (auto* row : _select_item_list)
        if (row) row->SetDefault(false);
    setText(c_text_area, Lang::get("DIVISION_" + std::to_string(_select_area_id)));
    // Areas count from 1 and the list from 0, so area 3 marks the row at index 2.
    if (auto* row = _select_item_list[static_cast<size_t>(_select_area_id - 1)]) row->SetDefault(true);
}

void GuildAppleKnockoutUITpl::_OnClickButton_area() {
    GuildAppleKnockoutUITplGen::_OnClickButton_area();
    if (c_select_area) c_select_area->node()->setActive(!c_select_area->node()->activeSelf());
}

void GuildAppleKnockoutUITpl::_SelectAreaCallback(int32_t area) {
    if (c_select_area) c_select_area->node()->setActive(!c_select_area->node()->activeSelf());
    // Stored before the redraw, since _UpdateInfo keeps an area that is not zero.
    _select_area_id = area;
    _UpdateInfo();
}

void GuildAppleKnockoutUITpl::_OnUpdateTime() {
    GuildBattle::ShowNextRoundCountdown(c_text_remain_time.get(),
                                        apple().season ? apple().season->next_round_time() : 0);
}

void GuildAppleKnockoutUITpl::_OnClickButton_pk_list() {
    GuildAppleKnockoutUITplGen::_OnClickButton_pk_list();
    GuildApplePKUIDialog::Open();
}

// ---- schedule ----

GuildAppleScheduleUITpl::GuildAppleScheduleUITpl() = default;
GuildAppleScheduleUITpl::~GuildAppleScheduleUITpl() = default;

void GuildAppleScheduleUITpl::OnAwake() {
    GuildAppleScheduleUITplGen::OnAwake();
    engine::Node* root = node();
    std::vector<GuildBattle::ISeasonRow*> left, right;
    // Finds sixteen slots a side by name, with the number padded to two digits: 1 gives "01" and
    // 16 gives "16". A missing slot stays in both lists as null, which keeps the later ones at
    // their places.
    for (int i = 1; i <= 16; ++i) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%02d", i);
        auto* l = keyed(root, std::string("LastSessionTeamUITpl01_") + suffix);
        auto* r = keyed(root, std::string("LastSessionTeamUITpl02_") + suffix);
        _l_tpl_list.push_back(l ? Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam01UITpl>(l) : nullptr);
        _r_tpl_list.push_back(r ? Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam02UITpl>(r) : nullptr);
        left.push_back(_l_tpl_list.back());
        right.push_back(_r_tpl_list.back());
    }
    _bracket = std::make_unique<GuildBattle::WholeSeasonBracket>(
        left, right,
        [root](std::string_view key) -> engine::Image* {
            engine::Node* at = keyed(root, key);
            return at ? at->getComponent<engine::Image>().get() : nullptr;
        },
        keyed(root, "Lines"));
}

// Valid once OnAwake has built the bracket. The reference points into the bracket and must not
// outlive this panel.
const std::string& GuildAppleScheduleUITpl::winner() const { return _bracket->champion(); }

void GuildAppleScheduleUITpl::OnShow() {
    GuildAppleScheduleUITplGen::OnShow();
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST,
                            {this, &GuildAppleScheduleUITpl::_UpdateInfo}, false);
    // With matches at hand it draws at once and sends no request; otherwise the event draws when
    // the list arrives. The knockout panel, by contrast, asks anew at each showing.
    if (apple().pk_maps.empty())
        apple().RequestPKList();
    else
        _UpdateInfo();
}

void GuildAppleScheduleUITpl::OnHide() {
    GuildAppleScheduleUITplGen::OnHide();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST,
                            {this, &GuildAppleScheduleUITpl::_UpdateInfo});
}

void GuildAppleScheduleUITpl::_UpdateInfo(const engine::Any&) {
    // The golden apple shows no qualifying ranks in its bracket.
    _bracket->Draw(GuildAppleBracket::views(), myGuildId(), false);
}

void GuildAppleScheduleUITpl::_OnClickButton_pk_list() {
    GuildAppleScheduleUITplGen::_OnClickButton_pk_list();
    GuildApplePKUIDialog::Open();
}
