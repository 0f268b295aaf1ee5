// The update flow's screens as drawn: the start-up loading bar with its figure and what its progress shows and
// hides, and the lobby's download progress dialog, where it is shown and what a tap on its mask does.

#include <gtest/gtest.h>

#include "engine/assets/AssetCodec.h"
#include "engine/core/Factory.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/UITestKit.h"
#include "update/UpdateScreens.h"
#include "update/UpdateViews.h"

namespace {

using Tavrel::PopUpManager;
using Tavrel::SystemPopUpManager;

// Empty methods are enough to satisfy the hero interface, so the loading bar can hold a figure
// without any skeleton data or animation.
struct Figure : engine::Cloneable<Figure>, Tavrel::ISpineHero {
    void setMaterial(Tavrel::SpineMaterialType) override {}
    void playIdle() override {}
};
// Registered under the component name that the encoded template in the first test lists, which is
// how loading that template ends up creating a Figure.
const engine::Registered<engine::Component, Figure> kFigure{"SpineHero"};

// The loading bar's template, keyed as its layout keys it.
engine::Node* loadingBarTemplate() {
    engine::Node* root = engine::Node::create("VersionLoadingBar");
    auto* binder = root->addComponent<Tavrel::UIBinder>();
    // The pointer argument carries nothing but a type: callers pass a typed null, and T is deduced
    // from it. Each key serves both as the child's node name and as its binder key, so the test
    // can find by name the same nodes the view gets through the binder.
    auto add = [&]<class T>(const char* key, T*) {
        binder->bind(key, engine::Node::create(key, root)->addComponent<T>());
    };
    for (const char* key : {"txt_tips", "txt_state", "txt_progress", "txt_client_version", "txt_res_version"})
        add(key, static_cast<engine::Text*>(nullptr));
    add("slider", static_cast<engine::Slider*>(nullptr));
    add("hero_holder", static_cast<engine::RectTransform*>(nullptr));
    add("button_customer_service", static_cast<engine::Button*>(nullptr));
    return root;
}

TEST(LoadingBar, StandsItsFigureAndHidesTheBarAndTheStateLineButNotThePercentage) {
    testcontent::Content content;
    // The asset's path is put together from the high folder and the figure's file name, and the
    // content is written out before the asset manager is initialised in bundle mode.
    content.asset(std::string(Tavrel::SpineManager::kHighFolder) + "Spine_HELLO.objecttemplate",
                  engine::AssetKind::Template, engine::encodeTemplate({"hello", true, {{"SpineHero", {}}}, {}}));
    content.write();
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    uitest::setUp();
    Tavrel::UITemplateSource::add(Tavrel::UIManager::fullTemplatePath("Login/VersionLoadingBarUIScene"),
                                  [] { return loadingBarTemplate(); });
    auto& state = Tavrel::VersionLoadingBar::Instance();
    state.OnShowScene();
    uitest::frames(2);
    auto* bar = Tavrel::UIManager::instance().GetUI<Tavrel::views::VersionLoadingBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->hero());
    EXPECT_EQ(bar->hero()->spine_name, Tavrel::views::VersionLoadingBar::kHeroFigure);
    // Reads the node's own active flag, not whether its parents are active too.
    auto shown = [bar](const char* key) { return bar->node()->find(key)->activeSelf(); };

    state.HideProgress();
    // Setting the text after hiding shows that the percentage has its own path: 0.5 becomes "50%"
    // while the slider and the state line stay off.
    state.SetProgressText(0.5f);
    uitest::frames(1);
    EXPECT_FALSE(shown("slider"));
    EXPECT_FALSE(shown("txt_state"));
    EXPECT_TRUE(shown("txt_progress"));
    EXPECT_EQ(uitest::childOf<engine::Text>(bar, "txt_progress")->text(), "50%");
    state.Init(Tavrel::LoadType::Download);
    state.ShowProgress();
    state.SetFileCount(2, 5);
    // The figures agree with each other: 1 of 2.5 is 0.4.
    state.UpdateProgress(0.4f, 1, 2.5f);
    uitest::frames(1);
    EXPECT_TRUE(shown("slider"));
    EXPECT_TRUE(shown("txt_state"));
    // Just the ending is compared, since the words before the file count come from the language
    // texts.
    EXPECT_TRUE(uitest::childOf<engine::Text>(bar, "txt_state")->text().ends_with(" (2/5)"));

    // Covered by the next page: the figure goes, and a later download starts with no stale file count.
    Tavrel::SceneManager::instance().popAllScene();
    uitest::frames(1);
    EXPECT_EQ(state.max_file_count, 0);
}

TEST(ConfirmDialog, ItsMaskHoldsEveryTouchButDarkensNothingAndATapOnItClosesNothing) {
    uitest::setUp();
    uitest::addTemplate("Login/VersionConfirmUIDialog", {{"Button_cancel"},
                                                         {"Button_close"},
                                                         {"Button_confirm"},
                                                         {"Text_Cancel"},
                                                         {"Text_Confirm"},
                                                         {"Text_content"},
                                                         {"Text_title"}});
    Tavrel::UIManager::instance().Initialize(5);
    // Both callbacks are empty, so whatever happens to the dialog below comes from the mask and
    // not from an answer.
    auto& dialog = Tavrel::VersionConfirmUIDialog::ShowConfirm("Try again?", {}, {}, true, "", "", "ALERT");
    auto& system = SystemPopUpManager::instance();
    const auto* shown = system.container().GetTopLayerData();
    // The mask has to be active to catch touches even though nothing of it is seen; the alpha of 0
    // checked next is what keeps the screen behind it bright.
    ASSERT_TRUE(shown && shown->mask_gameobject && shown->mask_gameobject->activeSelf());
    EXPECT_FLOAT_EQ(shown->mask_gameobject->getComponent<engine::Image>()->color().a, 0.f);
    // Calls the mask's click handler directly, so no touch position or hit test takes part.
    shown->mask_gameobject->getComponent<Tavrel::UIMaskClick>()->click();
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_TRUE(system.IsShow(Tavrel::UIManager::instance().GetUI<Tavrel::views::VersionConfirmUIDialog>()));
    // The tap left the dialog open, so the test takes it away itself.
    dialog.remove();
}

TEST(DownloadDialog, ShowsAboveFeatureDialogsAndItsMaskClosesItUntilTheProgressIsAskedForAgain) {
    uitest::setUp();
    uitest::addTemplate("Version/ExtraVersionDownloadUIDialog",
                        {{"Button_cancel"}, {"Button_close"}, {"Button_confirm"}, {"Text_content"}, {"Text_title"}});
    Tavrel::UIManager::instance().Initialize(5);
    auto& state = Tavrel::ExtraVersionDownloadUIDialog::Instance();
    state.Init(Tavrel::LoadType::Download);
    state.ShowProgress();
    auto* view = Tavrel::UIManager::instance().GetUI<Tavrel::views::ExtraVersionDownloadUIDialog>();
    ASSERT_TRUE(view);
    auto& system = SystemPopUpManager::instance();
    ASSERT_TRUE(system.IsShow(view));
    // Being in the system manager and not in the feature one is what puts the dialog above feature
    // dialogs, whatever order they were opened in.
    EXPECT_FALSE(PopUpManager::instance().IsShow(view));
    const auto* shown = system.container().GetTopLayerData();
    // One above the base depth, as this is the first layer in the system container.
    EXPECT_EQ(shown->depth(), SystemPopUpManager::kSystemDepth + 1);
    ASSERT_TRUE(shown->mask_gameobject->activeSelf());
    // Half dark, unlike the confirm dialog, whose mask is fully transparent.
    EXPECT_FLOAT_EQ(shown->mask_gameobject->getComponent<engine::Image>()->color().a, 0.5f);

    shown->mask_gameobject->getComponent<Tavrel::UIMaskClick>()->click();
    EXPECT_FALSE(system.IsShow(view));
    // Closing by the mask has to clear the state's flag as well as the view. If it stayed set, a
    // later ShowProgress would take the dialog for open and add nothing.
    EXPECT_FALSE(state.shown);

    // The next feature that asks for the progress brings it back, once.
    state.ShowProgress();
    state.ShowProgress();
    // Looked up again, because the pointer from before the close need not be the view that is open
    // now.
    view = Tavrel::UIManager::instance().GetUI<Tavrel::views::ExtraVersionDownloadUIDialog>();
    EXPECT_TRUE(system.IsShow(view));
    // Three ShowProgress calls add two layers: the first one, and the one after the tap. The last
    // call finds the dialog already shown, so a single pop-up is left in the container.
    EXPECT_EQ(state.addedToLayer, 2);
    EXPECT_EQ(system.container().getPopUpTplCount(), 1);
}

}  // namespace
