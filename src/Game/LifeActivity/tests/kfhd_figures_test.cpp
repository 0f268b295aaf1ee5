// The server-opening tabs that show a hero with the packed sample figures: the charge streak's hero over its bar
// and the QMKH skin's hero under its head, one figure each time the tab shows, none once it is hidden.

#include <gtest/gtest.h>

#include <string>

#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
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
};

TEST_F(KFHDFigures, TheStreakAndQmkhTabsShowTheirHeroWhileShown) {
    showsOneFigure<PanelKFHDChargeKeepUITpl>("PanelKFHDChargeKeepUITpl", "Transform_hero", 0.9f);
    showsOneFigure<PanelQMKHUITpl>("PanelQMKHUITpl", "SceneObject_hero_skin", 0.4f);
}

}  // namespace
