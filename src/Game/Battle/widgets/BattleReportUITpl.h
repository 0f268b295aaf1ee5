#pragma once
// The battle log panel of the replay screens: rich lines, some carrying a link that opens the replay of one
// member duel. It keeps the newest 50 lines and glides to each new one while the player stays at the bottom.
//
//   report->show();                                     // on the float layer
//   report->append(line, {"guild_war", id, attacker, defender});
//   report->CloseCallBack = {this, [this] { ... }};     // after the close button hid it
//
// A link on a line opens its duel by the line's report info: [kind, report id, attacker name, defender name],
// kind "guild_war", "guild_aspl" or "country_war"; other kinds and lines without info do nothing.

#include <string>
#include <vector>

#include "BattleReportUITplGen.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/widgets/AutoScrollViewRect.h"
#include "Game/Battle/widgets/BattleReportLines.h"
#include "framework/ui/text/HyperlinkText.h"

// The duel behind one line's link.
class BattleReportUIText : public engine::Cloneable<BattleReportUIText> {
  public:
    engine::Ref<Tavrel::HyperlinkText> mHyperlinkText;
    std::vector<std::string> report_info;
    void OnHyperlinkTextInfo(const std::string& link);
    void remapRefs(const engine::CloneMap& map) override { map.remap(mHyperlinkText); }

  protected:
    void onEnable() override;
    void onDisable() override;
};

class BattleReportUITpl : public UICodeGenerate::BattleReportUITplGen, public IBattleReport {
  public:
    engine::Callback<void()> CloseCallBack;

    void reset() override;
    engine::Node* append(const std::string& content, const std::vector<std::string>& report_info = {}) override;
    void show();
    void hide();
    bool IsActive() const;
    // Destroys every line and empties the content.
    void Reset_DespawnAll();
    std::vector<Tavrel::HyperlinkText*> lines() const { return _lines.lines(); }
    AutoScrollViewRect* autoScroll() const { return _auto_scroll.get(); }

  protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void _OnClickButton_close() override;

  private:
    BattleReportLines<Tavrel::HyperlinkText> _lines;
    engine::Ref<AutoScrollViewRect> _auto_scroll;
    engine::Ref<engine::Node> _content_rect_transform;
    engine::Ref<engine::Node> _scroll_view_rect_transform;
};
