// The extended button's states and throttle, and the image and text helpers.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DecodedPictures.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/net/Picture.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/Observer.h"
#include "framework/core/Setting.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/ButtonEx.h"
#include "framework/ui/text/ButtonSelectHelper.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/widgets/InputControls.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// Clicks come at 0, 0.3 and 0.6 s. The middle one is refused and does not restart the wait: if it
// did, the last click would come only 0.3 s after it and be refused too. The default threshold
// therefore has to lie between 0.3 and 0.6 s.
TEST(ButtonEx, ThrottlesClicksInRealTime) {
    setUp();
    engine::Node* n = engine::Node::create("b");
    auto* button = n->addComponent<ButtonEx>();
    int clicks = 0, prevented = 0;
    button->onClick.add({[] {}});
    button->onClick.add({button, [&] { ++clicks; }});
    button->OnPrevent.add({button, [&] { ++prevented; }});
    button->click();
    frames(18);  // 0.3 s
    button->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(prevented, 1);
    frames(18);  // 0.6 s after the accepted one
    button->click();
    EXPECT_EQ(clicks, 2);

    // A threshold of zero turns the throttle off: both clicks land in the same frame as the
    // accepted one before them, and no further refusal is reported.
    button->_threshold = 0;
    button->click();
    button->click();
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(prevented, 1);
}

// A state decides two separate things: which look and caption key are used, and whether the button
// takes clicks. InActiveClick is therefore interactable with the inactive caption, and
// ActiveNoneClick is the reverse.
TEST(ButtonEx, StatesSetLookAndClickability) {
    setUp({{"GO", "Go"}, {"WAIT", "Wait"}});
    engine::Node* n = engine::Node::create("b");
    auto* button = n->addComponent<ButtonEx>();
    auto* label = engine::Node::create("t", n)->addComponent<engine::Text>();
    button->_text = label;
    button->_with_text = true;
    button->_active_key = "GO";
    button->_inactive_key = "WAIT";
    button->SetState(ButtonExState::InActiveClick);
    EXPECT_EQ(label->text(), "Wait");
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(EngineUIEx::CanClick(button)) << "only the active clickable state counts";
    button->SetState(ButtonExState::ActiveNoneClick);
    EXPECT_EQ(label->text(), "Go");
    EXPECT_FALSE(button->interactable());
    // The caption is altered behind the button's back so that a refresh would be visible. Setting
    // the current state again returns without touching the label, so code that edits the label
    // directly keeps its text until the state really changes.
    label->setText("changed");
    button->SetState(ButtonExState::ActiveNoneClick);
    EXPECT_EQ(label->text(), "changed") << "the same state does not refresh";
}

// A selected button shows its pressed picture at rest; pressing it, selected or not, leaves the look it rests in.
TEST(ButtonSelectHelper, SelectionSurvivesAPressAndIsGivenBack) {
    setUp();
    engine::Node* n = engine::Node::create("b");
    auto* image = n->addComponent<engine::Image>();
    // Both sprites use the same white texture, so the checks below tell them apart as sprite
    // objects and not by their pixels.
    auto normal = engine::Sprite::whole(engine::Texture::white(), "normal");
    auto pressed = engine::Sprite::whole(engine::Texture::white(), "pressed");
    image->setSprite(normal);
    auto* button = n->addComponent<engine::Button>();
    button->setTransition(engine::Transition::SpriteSwap);
    button->setSprites({.pressed = pressed});
    // The helper is made once the image shows its normal picture and the button has its pressed
    // one, since it works by exchanging these two.
    ButtonSelectHelper helper(button);
    // The pressed picture must show while the button is held, whether or not it is selected. What
    // shows after the release is left to the caller to check, because that depends on the
    // selection.
    auto tap = [&] {
        engine::PointerEventData e;
        button->onPointerDown(e);
        EXPECT_EQ(image->sprite(), pressed) << "held";
        button->onPointerUp(e);
    };
    EXPECT_FALSE(helper.getSelected());
    helper.setSelected(true);
    EXPECT_TRUE(helper.getSelected());
    tap();
    EXPECT_TRUE(helper.getSelected()) << "a press does not undo the selection";
    // Giving up the selection must bring back the picture from before it, even though a press and
    // a release came in between.
    helper.setSelected(false);
    EXPECT_EQ(image->sprite(), normal);
    tap();
    EXPECT_EQ(image->sprite(), normal);
    EXPECT_FALSE(helper.getSelected());

    // A button without a pressed picture keeps its own and is never seen as selected.
    engine::Node* plain = engine::Node::create("p");
    auto* plainImage = plain->addComponent<engine::Image>();
    plainImage->setSprite(normal);
    ButtonSelectHelper none(plain->addComponent<engine::Button>());
    none.setSelected(true);
    EXPECT_EQ(plainImage->sprite(), normal);
    EXPECT_FALSE(none.getSelected());
}

// A layout places the extended button as it places a button (backdrop, label, style), with each look's settings:
// a quick second tap is swallowed and reported, and a change of state switches the backdrop, caption and colour.
TEST(ButtonEx, LayoutsPlaceItWithItsLooksAndThrottle) {
    setUp({{"GO", "Go"}, {"WAIT", "Wait"}});
    // The binder has to be installed before the layout is loaded, because the loaded root is then
    // asked for its UIBinder and the buttons are found through it by key.
    UIBinder::installAsLayoutBinder();
    engine::Node* root = engine::layout::loadText(R"(<Template name="Cell">
  <ButtonEx key="Button_go" style="primary" text="GO" activeKey="GO" inactiveKey="WAIT" inactiveColor="#555555"
            inactiveTextColor="#AAAAAA" threshold="0.5"/>
  <ButtonEx key="Button_later" style="secondary" text="GO" activeKey="GO" inactiveKey="WAIT" state="InActiveNoneClick"/>
</Template>)",
                                                  "Cell.xml", LayerManager::instance().getLayer(LayerType::UI));
    ASSERT_TRUE(root);
    auto binder = root->getComponent<UIBinder>();
    ButtonEx* go = binder->GetUIComponent<ButtonEx>("Button_go");
    ASSERT_TRUE(go) << "the key binds an extended button";
    auto* backdrop = go->node()->getComponent<engine::Image>().get();
    ASSERT_TRUE(backdrop && go->_text);
    // The colours that the style gave are read before any change of state, so the return to the
    // active look can be compared with them further down.
    const engine::Color accent = backdrop->color();
    const engine::Color ink = go->_text->color();
    EXPECT_EQ(go->_text->text(), "Go");
    EXPECT_NEAR(go->_threshold, 0.5f, 1e-6);

    int clicks = 0, prevented = 0;
    go->onClick.add({go, [&] { ++clicks; }});
    go->OnPrevent.add({go, [&] { ++prevented; }});
    go->click();
    // Six frames are 0.1 s, well within the 0.5 s threshold set in the layout, so the next click
    // is refused and goes to OnPrevent instead of onClick.
    frames(6);  // 0.1 s
    go->click();
    EXPECT_EQ(clicks, 1) << "a quick second tap is swallowed";
    EXPECT_EQ(prevented, 1);

    go->SetState(ButtonExState::InActiveClick);
    EXPECT_EQ(go->_text->text(), "Wait");
    // The red part of #555555 is 0x55 = 85, so about 0.333, and that of #AAAAAA is 170, about
    // 0.667. The backdrop and the caption take their inactive colours from separate attributes.
    EXPECT_NEAR(backdrop->color().r, 0x55 / 255.f, 1e-3);
    EXPECT_NEAR(go->_text->color().r, 0xAA / 255.f, 1e-3);
    EXPECT_TRUE(go->interactable()) << "greyed, still clickable";
    go->SetState(ButtonExState::ActivateClick);
    EXPECT_EQ(go->_text->text(), "Go");
    EXPECT_EQ(backdrop->color(), accent) << "the active look is the colour it was built with";
    EXPECT_EQ(go->_text->color(), ink);

    ButtonEx* later = binder->GetUIComponent<ButtonEx>("Button_later");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->State(), ButtonExState::InActiveNoneClick) << "the state the layout starts it in";
    // Its text attribute says GO, but the starting state is an inactive one, so the caption comes
    // from inactiveKey.
    EXPECT_EQ(later->_text->text(), "Wait");
    EXPECT_FALSE(later->interactable());
}

TEST(EngineUIEx, ImagesTextsAndUserData) {
    setUp();
    engine::Node* n = engine::Node::create("i");
    auto* image = n->addComponent<engine::Image>();
    // Setting no sprite disables the image component, so it does not stay on as a plain coloured
    // rectangle.
    EngineUIEx::setImage(image, nullptr);
    EXPECT_FALSE(image->enabled());
    // The colour is given as hex digits without a leading '#'. FF in the green place is 1, and 80
    // in the blue place is 128 of 255.
    EngineUIEx::setColor(image, "00FF80");
    EXPECT_FLOAT_EQ(image->color().g, 1);
    EXPECT_FLOAT_EQ(image->color().b, 128 / 255.f);
    EngineUIEx::SetAlpha(image, std::uint8_t{0});
    EXPECT_FLOAT_EQ(image->alpha(), 0);
    // A byte is not scaled by 255 here: 1 means fully opaque, not 1/255. The explicit std::uint8_t
    // selects this form of SetAlpha.
    EngineUIEx::SetAlpha(image, std::uint8_t{1});
    EXPECT_FLOAT_EQ(image->alpha(), 1);
    // Reading a number that was never set gives 0 and also adds the UserDataComponent to the node,
    // so even a read changes the node's list of components.
    EXPECT_EQ(EngineUIEx::GetUserDataInt(image), 0);
    EXPECT_TRUE(n->getComponent<UserDataComponent>()) << "left on the object";
    EngineUIEx::SetUserDataInt(image, 7);
    EXPECT_EQ(EngineUIEx::GetUserDataInt(image), 7);

    auto* text = n->addComponent<engine::Text>();
    // The source string holds a backslash followed by the letter n, as text from a data table
    // would, and setText turns the pair into a real line break.
    EngineUIEx::setText(text, "a\\nb");
    EXPECT_EQ(text->text(), "a\nb");
}

// The first click records the image itself and the second records null, so the final list shows
// which action ran. The third click adds nothing because an empty action was set. Two components
// remain, the image and one receiver, which shows that setting an action again does not add
// another receiver and clearing it does not remove the one there.
TEST(EngineUIEx, AnImageMadeClickableCallsBackWithItselfUntilCleared) {
    setUp();
    auto* image = engine::Node::create("i")->addComponent<engine::Image>();
    std::vector<engine::Image*> clicked;
    EngineUIEx::onClick(image, [&](engine::Image* at) { clicked.push_back(at); });
    auto receiver = image->node()->getComponent<UIElementClickEvent>();
    ASSERT_TRUE(receiver);
    receiver->click();
    EngineUIEx::onClick(image, [&](engine::Image* at) { clicked.push_back(nullptr); });
    receiver->click();
    EngineUIEx::onClick(image, {});
    receiver->click();
    EXPECT_EQ(clicked, (std::vector<engine::Image*>{image, nullptr}))
        << "a new action replaces the old, none clears it";
    EXPECT_EQ(image->node()->componentCount(), 2u) << "one receiver, reused";
}

}  // namespace

#include "engine/anim/Clip.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "framework/ui/text/AnimatedText.h"

namespace {

// Five texts are appended in the same frame but appear one after another, and each new one pushes
// the earlier ones up by 30. The first text is therefore the highest, at 0, 30, 60, 90 and then
// 120.
TEST(HUDText, BurstsStartOneSpacingApartAndStackUp) {
    setUp();
    engine::Node* n = engine::Node::create("hud");
    auto* tpl = engine::Node::create("tpl", n)->addComponent<engine::Text>();
    auto* hud = n->addComponent<HUDText>();
    hud->tpl = tpl;
    int finished = 0;
    for (int i = 0; i < 5; ++i) hud->append("-" + std::to_string(i), engine::Color::white(), [&] { ++finished; });
    std::vector<float> heights;
    // One step is 1 + 5 = 6 frames, or 0.1 s, which matches the spacing between two texts of a
    // burst. The height is read after the first frame of the step, just when a new text has
    // joined.
    for (int step = 0; step < 5; ++step) {
        frames(1);
        // The start value of -1 lies below any expected height, so a step in which no text is
        // active shows up as -1 and not as a valid 0.
        float top = -1;
        for (std::size_t c = 0; c < n->childCount(); ++c)
            if (n->child(c)->activeSelf() && n->child(c) != tpl->node())
                top = std::max(top, n->child(c)->localPosition().y);
        heights.push_back(top);
        frames(5);
    }
    EXPECT_EQ(heights, (std::vector<float>{0, 30, 60, 90, 120}));
    // Two more seconds let all the texts run out and call their callbacks, after which they are
    // free for reuse. The append that follows must then not raise madeCount.
    frames(120);
    EXPECT_EQ(finished, 5);
    EXPECT_EQ(hud->madeCount(), 5u);
    hud->append("again", engine::Color::white());
    frames(1);
    EXPECT_EQ(hud->madeCount(), 5u) << "pooled texts are reused";
}

TEST(HUDText, ATextAuthoredBeneathIsTheTemplateWhicheverComesFirst) {
    setUp();
    // A layout may list the component before or after the text it floats; either way the text is the template.
    for (bool componentFirst : {true, false}) {
        engine::Node* n = engine::Node::create("hud");
        // A null hud marks the second order, in which the text is made first. In the first order
        // the component is added while it has no child, so the template can't be settled at that
        // moment and has to be found later.
        HUDText* hud = componentFirst ? n->addComponent<HUDText>() : nullptr;
        engine::Node* holder = engine::Node::create("tpl", n);
        holder->addComponent<engine::Text>();
        if (!hud) hud = n->addComponent<HUDText>();
        hud->append("Finish", engine::Color::white());
        frames(1);
        // Only active children are collected, so a template left visible would add its own entry
        // and fail the comparison.
        std::vector<std::string> shown;
        for (std::size_t c = 0; c < n->childCount(); ++c)
            if (n->child(c)->activeSelf())
                if (auto text = n->child(c)->getComponent<engine::Text>()) shown.push_back(text->text());
        EXPECT_EQ(shown, std::vector<std::string>{"Finish"}) << (componentFirst ? "component first" : "text first");
        EXPECT_FALSE(holder->activeSelf()) << "the template itself stays hidden";
    }
}

TEST(AnimTypeIn, TypesAndJumps) {
    setUp();
    engine::Node* n = engine::Node::create("type");
    auto* text = n->addComponent<engine::Text>();
    auto* typing = n->addComponent<AnimTypeIn>();
    // The message has a line break in the middle to show that typing and jumping carry it through
    // unchanged.
    typing->message = "ab\ncd";
    typing->start_delta = 0;
    int ends = 0;
    typing->type_in_end_callback = [&] { ++ends; };
    typing->startTyping();
    frames(1);
    EXPECT_EQ(text->text(), "a");
    // The jump comes after a single letter. The remaining frames let the end be reported, and they
    // run past it to show that the callback comes once and not on each later frame.
    typing->jumpToEnd();
    frames(3);
    EXPECT_EQ(text->text(), "ab\ncd");
    EXPECT_EQ(ends, 1);
}

// A row of children under an animated layout group: each child with a long clip, except those told otherwise.
struct Reveal : engine::Object {
    // The row parent is made together with the struct, so every Reveal has rows of its own and
    // setUp has to run before one is declared.
    engine::Node* group = engine::Node::create("rows");
    // Holds players only for the rows that got a clip, so its index is not a row number once a row
    // goes without one.
    std::vector<engine::ClipPlayer*> clips;
    // Has one entry for each row, with or without a clip, so here the index is the row number.
    std::vector<engine::CanvasGroup*> fades;
    int completes = 0;
    // Builds the rows first and adds the layout group last, so the group finds its children in
    // place. The default of -1 for withoutClip and inactive matches no row, which leaves all rows
    // with a clip and active.
    template <class G>
    G* make(int children, int withoutClip = -1, int inactive = -1) {
        std::string error;
        auto clip = engine::Clip::parse(R"({"name": "in", "length": 10, "curves": []})", error);
        for (int i = 0; i < children; ++i) {
            engine::Node* child = engine::Node::create("row" + std::to_string(i), group);
            fades.push_back(child->addComponent<engine::CanvasGroup>());
            if (i != withoutClip) {
                auto* player = child->addComponent<engine::ClipPlayer>();
                // Without this a player could start by itself, and playing() would count rows that
                // the group had not started. The clip is 10 s long so that none ends while a test
                // is still counting.
                player->setPlayOnEnable(false);
                player->addClip(clip);
                clips.push_back(player);
            }
            if (i == inactive) child->setActive(false);
        }
        return group->addComponent<G>();
    }
    int playing() const {
        int n = 0;
        for (auto* c : clips) n += c->isPlaying() ? 1 : 0;
        return n;
    }
};

TEST(AnimLayoutGroup, StartsItsChildrenAFixedNumberOfFramesApartThenCompletes) {
    setUp();
    struct Case {
        int count_once;
        float next_second;
        std::vector<int> playing;  // after each of the first frames
    };
    // An interval of 0.1 s is 6 frames, so with two at a time the counts become 2 at frame 6, 4 at
    // frame 12 and 5 at frame 18, where the last step has one row left. With an interval of zero
    // the steps take no time, so all five start in the first frame although only one is asked for
    // per step.
    for (const Case& c : {Case{2, 0.1f, {0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 5}}, Case{1, 0, {5}}}) {
        Reveal r;
        auto* group = r.make<AnimLayoutGroupBase>(5);
        group->play_count_once = c.count_once;
        group->anim_next_second = c.next_second;
        group->add_completeAction({&r, [&r] { ++r.completes; }});
        group->play();
        std::vector<int> seen;
        for (std::size_t f = 0; f < c.playing.size(); ++f) {
            frames(1);
            seen.push_back(r.playing());
        }
        EXPECT_EQ(seen, c.playing) << "two every 6 frames, or all at the first step";
        EXPECT_EQ(r.completes, 0);
        // Waits one interval and one frame more: 7 frames in the first case and 1 in the second.
        // Completion is a step of its own after the last start, which is why the count was still 0
        // just before.
        frames(static_cast<int>(c.next_second * 60) + 1);
        EXPECT_EQ(r.completes, 1) << "the step after the last start completes";
    }
}

TEST(AnimLayoutGroup, AlphaSkipsInactiveChildrenFadesThemAndRemovesOneHandler) {
    setUp();
    Reveal r;
    // Row 1 has a fade but no clip, and row 3 is inactive, so rows 0 and 2 are the ones that can
    // both fade and play.
    auto* group = r.make<AnimLayoutGroupAlpha>(4, /*withoutClip=*/1, /*inactive=*/3);
    group->alpha_default = 0.25f;
    int other = 0;
    // The handler is kept in a variable because the same callback has to be handed back to remove
    // it. Both handlers have the owner &r, so a removal that went by owner alone would also take
    // the second one.
    engine::Callback<void()> counted{&r, [&r] { ++r.completes; }};
    group->add_completeAction(counted);
    group->add_completeAction({&r, [&other] { ++other; }});
    group->play();
    // The starting alpha is set inside play() itself, before any frame has run, so the rows do not
    // flash at full strength first.
    EXPECT_FLOAT_EQ(r.fades[0]->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(r.fades[1]->alpha(), 0.25f) << "a child without a clip is faded all the same";
    EXPECT_FLOAT_EQ(r.fades[3]->alpha(), 1) << "an inactive child is left alone";
    frames(1);
    EXPECT_EQ(r.playing(), 2) << "the two active children with a clip";
    group->remove_completeAction(counted);
    frames(1);
    EXPECT_EQ(r.completes, 0) << "the removed handler is not raised";
    EXPECT_EQ(other, 1) << "the other handler still is";
    for (int i : {0, 1, 2}) EXPECT_FLOAT_EQ(r.fades[i]->alpha(), 1) << "row " << i;
}

}  // namespace

#include "engine/render/Canvas.h"
#include "engine/text/RichText.h"
#include "framework/ui/text/HyperlinkText.h"

namespace {

// Indices count vertices, four for each visible character. "Read the " is 9 characters, so the
// link starts at 36. "terms" covers characters 9 to 13, so it ends at 4 * 14 - 1 = 55, the last
// vertex of the 's'. The anchor tags are taken out of the text while the other markup stays.
TEST(HyperlinkText, StripsAnchorsAndReportsTheClickedTarget) {
    setUp();
    auto* link = onCanvas<HyperlinkText>("link", {600, 200});
    link->setFontSize(30);
    link->setHyperText("Read <b>the</b> <a href=terms><color=#3080ff>terms</color></a> now");
    EXPECT_EQ(link->text(), "Read <b>the</b> <color=#3080ff>terms</color> now");
    ASSERT_EQ(link->links().size(), 1u);
    EXPECT_EQ(link->links()[0].start_index, 4 * 9) << "bold markup makes no quads, spaces do";
    EXPECT_EQ(link->links()[0].end_index, 4 * 14 - 1);
    // The click boxes are measured when the mesh is built, so this has to come before any use of
    // boxes or clickLocal.
    link->mesh();
    ASSERT_EQ(link->links()[0].boxes.size(), 1u);
    std::vector<std::string> clicked;
    link->on_href_click = [&](const std::string& target) { clicked.push_back(target); };
    EXPECT_TRUE(link->clickLocal(link->links()[0].boxes[0].center()));
    // The node is 600 by 200 about its centre, so this point is one unit inside its corner: within
    // the text area but away from the link.
    EXPECT_FALSE(link->clickLocal({-299, -99}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms"}));
}

// Whatever markup comes before a link (a tag inside another, a value the layout does not take), the link
// starts at its own first letter as the layout reads the markup, and is measured.
TEST(HyperlinkText, ALinkAfterOddMarkupStartsAtItsOwnLetters) {
    setUp();
    auto* link = onCanvas<HyperlinkText>("link", {600, 200});
    link->setRichText(true);
    for (const char* source :
         {"<color=<b><a href=x>L</a>", "<color=zzz>a <a href=x>Lk</a>", "<size=>b</size><a href=x><b>L</b></a>",
          "<i><b>x</i></b> <a href=x>L</a> <a href=y>M</a>"}) {
        link->setHyperText(source);
        // The stripped text is read with the layout's own parser, so the expected position follows
        // what is really drawn, even where a tag is not accepted and stays visible as letters.
        const std::u16string visible = engine::richtext::parse(link->text()).text;
        ASSERT_FALSE(link->links().empty()) << source;
        for (std::size_t i = 0; i < link->links().size(); ++i) {
            const auto& info = link->links()[i];
            // Dividing by four turns a vertex index into a character index. The range is checked
            // with ASSERT first, because the lookup after it would otherwise read outside the
            // string.
            ASSERT_GE(info.start_index, 0) << source;
            ASSERT_LT(info.start_index / 4, static_cast<int>(visible.size())) << source;
            EXPECT_EQ(visible[info.start_index / 4], i == 0 ? u'L' : u'M') << source;
        }
        link->mesh();
        for (const auto& info : link->links()) EXPECT_EQ(info.boxes.size(), 1u) << source;
    }
}

// Anchors are found in one pass: a link's text of any length, and any number of openings never closed, cost
// their length (a pattern search recursed once per character and overflowed the stack on a long chat line).
TEST(HyperlinkText, AnchorsOfAnyLengthAreFoundInOnePass) {
    // GetOutputText needs no node, canvas or setUp: it works on the string alone and refills
    // links() on each call.
    HyperlinkText link;
    const std::string longText(200000, 'a');
    EXPECT_EQ(link.GetOutputText("<a href=x>" + longText + "</a>!"), longText + "!");
    ASSERT_EQ(link.links().size(), 1u);
    EXPECT_EQ(link.links()[0].name, "x");

    std::string opened;
    for (int i = 0; i < 20000; ++i) opened += "<a href=";
    // The last of the 20000 openings does get a target, x, but no closing tag follows, so the
    // whole string comes back unchanged. The link from the call before is gone as well.
    EXPECT_EQ(link.GetOutputText(opened + "x>y"), opened + "x>y");
    EXPECT_TRUE(link.links().empty()) << "never closed: plain text";

    // An empty target and one with a space are no links and keep their tags. In the third part the
    // outer opening fails at the next '<a href=' while the inner one is complete: "ok" loses its
    // own tags, and the outer opening and the last closing tag stay as text.
    EXPECT_EQ(link.GetOutputText("<a href=>e</a><a href=y z>w</a><a href=<a href=q>ok</a></a>"),
              "<a href=>e</a><a href=y z>w</a><a href=ok</a>");
    ASSERT_EQ(link.links().size(), 1u) << "a target is one or more characters, none of them '>' or white space";
    EXPECT_EQ(link.links()[0].name, "q");
}

}  // namespace

namespace {

TEST(UIManager, PictureLoadersPreferTheReviewVariantOnlyInReviewMode) {
    setUp();
    auto owned = std::make_unique<PictureHost>();
    // The raw pointer is taken before the host is moved away, since owned is empty afterwards and
    // the test still needs to read what was asked.
    PictureHost* host = owned.get();
    setUIHost(std::move(owned));
    const std::string pics = "Assets/Textures/UIResources/Common/~pictures/";
    EXPECT_TRUE(UIManager::GetPicTuresHero("h1", 3));
    EXPECT_EQ(host->asked, (std::vector<std::string>{pics + "Hero/h1"}));
    // In review mode the Teen folder is asked first. The face is found there, so no second path is
    // tried. The hero named "missing" is not, so the loader falls back to the plain folder and
    // still returns a picture.
    host->review = true;
    host->asked.clear();
    UIManager::GetPicTuresFace("f1", 3);
    EXPECT_EQ(host->asked, (std::vector<std::string>{pics + "Teen/Icon/Face/f1"}));
    host->asked.clear();
    EXPECT_TRUE(UIManager::GetPicTuresHero("missing", 3));
    EXPECT_EQ(host->asked, (std::vector<std::string>{pics + "Teen/Hero/missing", pics + "Hero/missing"}));
}

// The review flag the version server sets reaches the picture loaders without the host being told twice.
struct ReviewFlag : IReviewFlag {
    bool IsReview() const override { return true; }
};

TEST(UIManager, PictureLoadersReadTheVersionServersReviewFlag) {
    setUp();
    // Every path loads successfully here, so each call records just the first path the loader
    // tries, without a fallback.
    struct Pictures : uitest::RecordingHost {
        std::vector<std::string> asked;
        engine::Shared<engine::Sprite> loadSprite(const std::string& path, int) override {
            asked.push_back(path);
            return engine::Sprite::whole(engine::Texture::white(), path);
        }
    };
    auto owned = std::make_unique<Pictures>();
    Pictures* host = owned.get();
    setUIHost(std::move(owned));
    const ReviewFlag review;
    // The flag is a local object handed over by address, so it has to be unset before this test
    // returns. Unsetting it also shows that the loaders ask anew on each call: h1 comes from Teen
    // and h2 from the plain folder.
    AssetsHost::setReviewFlag(&review);
    UIManager::GetPicTuresHero("h1", 3);
    AssetsHost::setReviewFlag(nullptr);
    UIManager::GetPicTuresHero("h2", 3);
    const std::string pics = "Assets/Textures/UIResources/Common/~pictures/";
    EXPECT_EQ(host->asked, (std::vector<std::string>{pics + "Teen/Hero/h1", pics + "Hero/h2"}));
}

struct AwakeCounter : engine::Object {
    std::vector<engine::Node*> seen;
    // The bus passes its payload as an Any. A payload that is not a node pointer gives null from
    // tryGet and is skipped.
    void on(const engine::Any& node) {
        if (auto* n = node.tryGet<engine::Node*>()) seen.push_back(*n);
    }
};

struct AwakePanel : UITemplate {};
// Ties the class to a template path. addTemplate must use the same string, or LoadUI<AwakePanel>()
// has no template to build from.
const ScreenClass<AwakePanel> kAwakePanel{"Test/AwakePanel"};

TEST(UITemplate, ANewTemplateIsAnnouncedOnTheGlobalBus) {
    setUp();
    addTemplate("Test/AwakePanel", {});
    AwakeCounter counter;
    // The listener is attached before the load, because the announcement is made while the panel
    // is being created. It is detached with an equal pair of object and method, before counter
    // goes out of scope.
    Observer::getInstance().attach(ObserverCode::UI_AWAKE, {&counter, &AwakeCounter::on}, false);
    AwakePanel* panel = UIManager::instance().LoadUI<AwakePanel>();
    ASSERT_TRUE(panel);
    Observer::getInstance().detach(ObserverCode::UI_AWAKE, {&counter, &AwakeCounter::on});
    EXPECT_EQ(counter.seen, (std::vector<engine::Node*>{panel->node()}));
}

// The pages that clean memory (the lobby on small devices) let every decoded picture that nothing draws go each
// time they show; other pages leave them decoded for their next use.
struct CleaningPage : UIScene {
    // The choice is made in OnAwake, so it is in place before the page is shown, which is when the
    // pictures are let go.
    void OnAwake() override { ConfigGarbageCollect(true); }
};
struct PlainPage : UIScene {};
const ScreenClass<CleaningPage> kCleaningPage{"Test/CleaningPage"};
const ScreenClass<PlainPage> kPlainPage{"Test/PlainPage"};

TEST(UIScene, APageThatCleansMemoryLetsIdlePicturesGoWhenShown) {
    setUp();
    addTemplate("Test/CleaningPage", {});
    addTemplate("Test/PlainPage", {});
    // Sixteen pixels of four bytes each, encoded as a real PNG so that the asset has something it
    // can decode.
    engine::Picture picture{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)};
    const std::vector<std::uint8_t> png = engine::encodePng(picture);
    engine::PictureAsset asset("Assets/Pic/idle.png", std::string(png.begin(), png.end()), 4, 4);
    ASSERT_TRUE(engine::Texture::ofPicture(asset));  // drawn once, then nothing holds its texture
    ASSERT_TRUE(asset.decoded());

    SceneManager::instance().pushScene<PlainPage>();
    EXPECT_TRUE(asset.decoded()) << "a plain page keeps idle pictures";
    SceneManager::instance().pushScene<CleaningPage>();
    EXPECT_FALSE(asset.decoded());
    // Zero idle bytes mean that the whole store of undrawn pictures was emptied, not just this one
    // asset.
    EXPECT_EQ(engine::DecodedPictures::instance().idleBytes(), 0u);
    EXPECT_EQ(engine::DecodedPictures::instance().idleCap(), engine::DecodedPictures::kDefaultIdleCap)
        << "the cap stays for the pictures let go later";
    // The scene manager is shared by the whole program, so the two pages are taken off its stack
    // and do not remain for a later test.
    SceneManager::instance().popAllScene();
}

}  // namespace
