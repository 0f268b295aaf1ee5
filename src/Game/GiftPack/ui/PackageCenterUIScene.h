#pragma once
// The gift centre: a full-screen page with five tabs (skin gift bags, gold charge, summon packs, weekly and
// monthly limited packs), one panel each. Its entries gate themselves; the scene only decides which tabs are
// offered and which panel shows.
//
//   PackageCenterUIScene::Open();     // the default tab
//   PackageCenterUIScene::Open("10"); // the weekly limited packs

#include <string>
#include <vector>

#include "PackegeCenterUIDialogGen.h"
#include "engine/core/Any.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

class PackageCenterUIScene
    : public engine::FreshCloneable<PackageCenterUIScene, UICodeGenerate::PackegeCenterUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/PackegeCenterUIDialog";
    static constexpr int kGoldCharge = 1, kWeekLimit = 10, kMonthLimit = 11, kSkinGiftBag = 12;

    // The parameter is a tab number in decimal; empty or unreadable for the default tab.
    static void Open(const std::string& param = {});
    void OpenPanel(int panel);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    // The panel that shows now; none between tabs.
    engine::Node* shownPanel() const;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_skin_gift_bag(bool on) override;
    void _OnClickButton_gold_charge(bool on) override;
    void _OnClickButton_summon_package(bool on) override;
    void _OnClickButton_week_limit(bool on) override;
    void _OnClickButton_month_limit(bool on) override;

  private:
    void _CheckMenuItemState();
    void _hideAllPannel();
    void _switchTo(engine::Node* panel, const char* click_name, bool always);
    static bool skinTabOpen();

    engine::Node* _skin_gift_bag_panel = nullptr;
    engine::Node* _gold_charge_panel = nullptr;
    engine::Node* _summon_package_panel = nullptr;
    engine::Node* _week_limit_panel = nullptr;
    engine::Node* _month_limit_panel = nullptr;
    std::vector<engine::Node*> _pannel_list;
    bool _if_open_panel = false;
};
