#pragma once
// The replay scene of a guild-against-guild match over the shared layout GuildWarFightUIScene: two columns of
// four member rows (red on "HongUITpl_1".."_4", blue on "LanUITpl_1".."_4"), the round banner, the strike
// effect, the two member counts in digit pictures and the battle log, on which a ReplayEngine plays. The guild
// war's replay, the country war's guild battle and the league's replay are scenes of this class.
//
//   class GuildWarFightUIScene : public GuildBattle::FightStage<HongUITpl, LanUITpl> {
//       GuildWarFightUIScene() : FightStage(GuildBattle::kGuildWarReplay) {}
//   };

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Battle/StoredReport.h"
#include "Game/Battle/widgets/BattleReportUITpl.h"
#include "Game/GuildBattle/GuildBattleReplay.h"
#include "Game/GuildBattle/widgets/GuildFightRows.h"
#include "GuildWarFightUISceneGen.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace GuildBattle {

// The digit picture of 0..9.
engine::Shared<engine::Sprite> LoadDigit(int32_t digit, int64_t owner_key);
// Writes a count as one or two digit pictures: the tens image only from 10 on.
void ShowCount(engine::Image* tens, engine::Image* ones, int32_t count, int64_t owner_key);

template <class RedRow, class BlueRow>
class FightStage : public UICodeGenerate::GuildWarFightUISceneGen, public IReplayStage {
  public:
    explicit FightStage(const ReplayVariant& variant) : _engine(variant, *this) {}

    IReplayRow* redRow(int i) override { return i >= 0 && i < 4 ? _red[i].get() : nullptr; }
    IReplayRow* blueRow(int i) override { return i >= 0 && i < 4 ? _blue[i].get() : nullptr; }
    RedRow* redRowOf(int i) { return _red[i].get(); }
    BlueRow* blueRowOf(int i) { return _blue[i].get(); }
    void ShowRoundBanner(int32_t round_number) override {
        c_text_round->setText(std::to_string(round_number));
        // Hidden and shown again, so that its appearing starts over.
        c_group_round->node()->setActive(false);
        c_group_round->node()->setActive(true);
    }
    void ShowStrike(bool shown) override { c_guildwar_daji_effect->node()->setActive(shown); }
    void AppendLine(const std::string& text, const std::vector<std::string>& link) override {
        if (auto* log = _battle_report.get()) log->append(text, link);
    }
    // The counts of the side named "attack" in the layout (image_count1, 2) and the other (11, 22).
    void ShowCounts(int32_t attack, int32_t defend) {
        ShowCount(c_image_count1.get(), c_image_count2.get(), attack, ownerKey());
        ShowCount(c_image_count11.get(), c_image_count22.get(), defend, ownerKey());
    }
    ReplayEngine& engine() { return _engine; }
    BattleReportUITpl* battleReport() { return _battle_report.get(); }

  protected:
    void OnAwake() override {
        GuildWarFightUISceneGen::OnAwake();
        engine::Node* red[4] = {hongNode(1), hongNode(2), hongNode(3), hongNode(4)};
        engine::Node* blue[4] = {lanNode(1), lanNode(2), lanNode(3), lanNode(4)};
        for (int i = 0; i < 4; ++i) {
            if (red[i]) _red[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<RedRow>(red[i]);
            if (blue[i]) _blue[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<BlueRow>(blue[i]);
        }
        if (engine::Node* log = c_battlereportuitpl ? c_battlereportuitpl->node() : nullptr) {
            _battle_report = Tavrel::SceneObjectEx::AddComponentIfNeeded<BattleReportUITpl>(log);
            // The log wakes now, though hidden, so that it keeps the lines of a replay before it is first opened.
            log->setActive(true);
            _battle_report->hide();
        }
    }
    // Unpacks a match's packed report into `report` and loads it into the engine. An empty or damaged one says
    // the report has expired and loads an empty match instead, so no row, guild or outcome of the match shown
    // before stays; false then.
    template <class Report>
    bool LoadStoredReport(const std::string& packed, Report& report, const std::string& my_guild_id) {
        if (DecodeStoredReport(packed, report)) {
            _engine.Load(ReplayReportOf(report), my_guild_id);
            return true;
        }
        _engine.Load({}, my_guild_id);
        _engine.FillRound(0);
        Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
        return false;
    }
    // Every row back at its place, none counted.
    void ResetRows(const ReplayVariant& v) {
        for (int k = 0; k < 4; ++k) {
            if (auto* row = _red[k].get()) row->node()->setLocalPosition({0, v.red_y[k]});
            if (auto* row = _blue[k].get()) row->node()->setLocalPosition({0, v.blue_y[k]});
        }
    }

    ReplayEngine _engine;
    std::array<engine::Ref<RedRow>, 4> _red;
    std::array<engine::Ref<BlueRow>, 4> _blue;
    engine::Ref<BattleReportUITpl> _battle_report;

  private:
    engine::Node* hongNode(int i) {
        auto& ref = i == 1 ? c_honguitpl_1 : i == 2 ? c_honguitpl_2 : i == 3 ? c_honguitpl_3 : c_honguitpl_4;
        return ref ? ref->node() : nullptr;
    }
    engine::Node* lanNode(int i) {
        auto& ref = i == 1 ? c_lanuitpl_1 : i == 2 ? c_lanuitpl_2 : i == 3 ? c_lanuitpl_3 : c_lanuitpl_4;
        return ref ? ref->node() : nullptr;
    }
};

}  // namespace GuildBattle
