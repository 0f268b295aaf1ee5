// The server-opening tabs that show a hero with the packed sample figures: the charge streak's hero over its bar
// and the QMKH skin's hero under its head, one figure each time the tab shows, none once it is hidden; and the
// time left that a tab shows from its opening on.

#include <gtest/gtest.h>

#include <string>

#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/Player/User.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "engine/text/Text.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

class KFHDFigures : public shotkit::LayoutShots {
  protected:
    void SetUp() override { openWithLayoutsIn({"/src/Game/Item/ui/", "/src/Game/LifeActivity/ui/"}); }

    // The panel's layout on the UI layer, hidden until the test shows it.
    template <class T>
    T* panel(const std::string& layout) {
        engine::Node* root =
            engine::layout::instantiate(layout, Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
        root->setActive(false);
        return root->addComponent<T>();
    }

    static std::vector<engine::Node*> figures(engine::Node* holder) {
        std::vector<engine::Node*> shown;
        for (std::size_t i = 0; i < holder->childCount(); ++i)
            if (holder->child(i)->activeSelf()) shown.push_back(holder->child(i));
        return shown;
    }

    template <class T>
    void showsOneFigure(const std::string& layout, const char* holder_key, float scale) {
        SCOPED_TRACE(layout);
        T* tab = panel<T>(layout);
        engine::Node* holder = uitest::childOf<engine::RectTransform>(tab, holder_key)->node();
        for (int show = 0; show < 2; ++show) {
            tab->node()->setActive(true);
            uitest::frames(2);
            auto shown = figures(holder);
            ASSERT_EQ(shown.size(), 1u) << "show " << show;
            EXPECT_FLOAT_EQ(shown.front()->localScale().x, scale);
            tab->node()->setActive(false);
            uitest::frames(2);
            EXPECT_TRUE(figures(holder).empty()) << "show " << show;
        }
    }

    // A tab writes its time left as it shows, before the first second has passed.
    template <class T>
    void showsItsTime(const std::string& layout, const char* label, ServerShared::KFHDType type) {
        SCOPED_TRACE(layout);
        T* tab = panel<T>(layout);
        tab->node()->setActive(true);
        uitest::frames(1);
        auto left = KFHDCountDown::text(KFHDProxy::getInstance().GetTimeLeft(type));
        ASSERT_TRUE(left);
        EXPECT_EQ(uitest::childOf<engine::Text>(tab, label)->text(), *left);
        tab->node()->setActive(false);
    }
};

TEST_F(KFHDFigures, TheStreakAndQmkhTabsShowTheirHeroWhileShown) {
    showsOneFigure<PanelKFHDChargeKeepUITpl>("PanelKFHDChargeKeepUITpl", "Transform_hero", 0.9f);
    showsOneFigure<PanelQMKHUITpl>("PanelQMKHUITpl", "SceneObject_hero_skin", 0.4f);
}

TEST_F(KFHDFigures, TheStreakAndRaceTabsShowTheirTimeLeftAsTheyOpen) {
    // A server that opened an hour ago.
    User::is_kfhd_open = true;
    User::entry_open_time = static_cast<int32_t>(Tavrel::TimeUtil::now()) - 3600;
    showsItsTime<PanelKFHDChargeKeepUITpl>("PanelKFHDChargeKeepUITpl", "Text_activity_time",
                                           ServerShared::KFHDType::CHARGE_KEEP);
    showsItsTime<PanelTSHJUITpl>("PanelTSHJUITpl", "Text_count_down", ServerShared::KFHDType::TSHJ);
    User::is_kfhd_open = false;
    User::entry_open_time = 0;
}

}  // namespace
