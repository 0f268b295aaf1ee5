/*
 * Collects the bracket's row widgets by composed name when it wakes, hands them to a
 * WholeSeasonBracket, and redraws that bracket from the match list a reply carries. Showing
 * attaches the handler and then asks the manager for a season's list; hiding detaches it again.
 */
#include "Game/GuildLeague/ui/GuildASPLLastSessionUITpl.h"

#include "Game/Guild/GuildProxy.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/render/Image.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<GuildASPLLastSessionUITpl> kPanel{"GuildASPL/Tpl/GuildASPLLastSessionUITpl"};

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

// Pads to two digits to match the widget names: 3 gives "03" and 12 gives "12".
std::string suffix(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

void GuildASPLLastSessionUITpl::OnAwake() {
    GuildASPLLastSessionUITplGen::OnAwake();
    auto* binder = _ui_binder.get();
    for (int n = 1; n <= 16; ++n) {
        if (!binder) break;
        // A row the layout lacks is skipped and the later ones move up: without number 05, row 06
        // lands at index 4.
        if (auto* left = binder->GetUIComponent<Tavrel::UIBinder>("LastSessionTeamUITpl01_" + suffix(n), false))
            _l_tpl_list.push_back(Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam01UITpl>(left->node()));
        if (auto* right = binder->GetUIComponent<Tavrel::UIBinder>("LastSessionTeamUITpl02_" + suffix(n), false))
            _r_tpl_list.push_back(Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam02UITpl>(right->node()));
    }
    std::vector<GuildBattle::ISeasonRow*> left(_l_tpl_list.begin(), _l_tpl_list.end());
    std::vector<GuildBattle::ISeasonRow*> right(_r_tpl_list.begin(), _r_tpl_list.end());
    // The bracket finds its lines through the captured this, so it must not outlive the panel;
    // being a member keeps it within that lifetime.
    _bracket = std::make_unique<GuildBattle::WholeSeasonBracket>(
        std::move(left), std::move(right),
        [this](std::string_view key) -> engine::Image* {
            return _ui_binder ? _ui_binder->GetUIComponent<engine::Image>(std::string(key), false) : nullptr;
        },
        c_panel_lines ? c_panel_lines->node() : nullptr);
}

engine::Image* GuildASPLLastSessionUITpl::line(int32_t key) const {
    // The key goes in unpadded, unlike the row names: 7 asks for "Image_line_red_7".
    return _ui_binder ? _ui_binder->GetUIComponent<engine::Image>("Image_line_red_" + std::to_string(key), false)
                      : nullptr;
}

void GuildASPLLastSessionUITpl::OnShow() {
    GuildASPLLastSessionUITplGen::OnShow();
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_LAST_SEASON_PK_LIST,
                             {this, &GuildASPLLastSessionUITpl::_UpdateInfo}, false);
    const auto& season = league().season;
    if (!season) return;
    // Steps 0 and 1 ask for pre_season(), step 2 onward for season(); the scene's tab label
    // switches at the same step.
    league().RequestLastSeasonPKList(season->step() < 2 ? season->pre_season() : season->season());
}

void GuildASPLLastSessionUITpl::OnHide() {
    GuildASPLLastSessionUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_LAST_SEASON_PK_LIST,
                             {this, &GuildASPLLastSessionUITpl::_UpdateInfo});
}

void GuildASPLLastSessionUITpl::_UpdateInfo(const engine::Any& reply) {
    // A payload of another type is ignored, and the bracket drawn before stays.
    const auto* list = reply.tryGet<ProtoMessage::MsgGuildASPLPKInfoList>();
    if (!list || !_bracket) return;
    const auto& g = GuildProxy::getInstance().Guild();
    _bracket->Draw(GuildBattle::ViewsOf(list->pk_list()), g ? g->gid() : std::string(), true);
}
