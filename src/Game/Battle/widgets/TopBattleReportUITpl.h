#pragma once
// The log strip at the top of the monster fight scene: plain lines, the newest 50 kept, collapsed to 128 units
// high or expanded to a tall, scrollable view. Collapsing jumps back to the newest line.

#include <string>
#include <vector>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/widgets/AutoScrollViewRect.h"
#include "Game/Battle/widgets/BattleReportLines.h"
#include "TopBattleReportUITplGen.h"
#include "engine/text/Text.h"

class TopBattleReportUITpl : public UICodeGenerate::TopBattleReportUITplGen, public IBattleReport {
  public:
    static constexpr float kCollapsedHeight = 128;
    static constexpr float kLevelTime = 0.5f;
    // The tall view is 1000 units on a 20:9 upright screen and scales with the screen's aspect.
    static constexpr float kTallAspect = 2.2222223f;
    static constexpr float kTallHeight = 1000;

    void reset() override;
    engine::Node* append(const std::string& content, const std::vector<std::string>& report_info = {}) override;
    void show();
    void hide();
    int level() const { return _level; }
    // The strip's height at a level on the current screen.
    static float levelHeight(int level);
    std::vector<engine::Text*> lines() const { return _lines.lines(); }
    AutoScrollViewRect* autoScroll() const { return _auto_scroll.get(); }

  protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void _OnClickbtn_plus() override;
    void _OnClickbtn_minus() override;

  private:
    void _showLevel(engine::Callback<void()> done, bool animate);

    BattleReportLines<engine::Text> _lines;
    engine::Ref<AutoScrollViewRect> _auto_scroll;
    engine::Ref<engine::Node> _content_rect_transform;
    engine::Ref<engine::Node> _scroll_view_rect_transform;
    int _level = 1;
};
