/*
 * Fills the story panel for the hero chosen in HeroPalaceProxy and lets the player pick among its
 * voice lines. RefreshInfo reads the story row, splits its captions and sound paths, and asks the
 * pool for a row per pair. A click in a row plays its sound, then calls back with the row's index,
 * and the panel walks _dic_voice_item to switch the marks. The map borrows its rows from the pool,
 * so both are emptied together.
 */
#include "Game/HeroArchive/ui/HeroPalaceStory.h"

#include <string_view>
#include <vector>

#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/HeroStoryConfig.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "engine/text/Text.h"
#include "framework/assets/AudioManager.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/text/Lang.h"

void HeroVoiceUITpl::SetInfo(int index, const std::string& caption_key, const std::string& voice_path,
                             engine::Callback<void(int)> set_choose_voice) {
    _index = index;
    _voice_path = voice_path;
    // A pooled row may still carry the mark of its previous use, so it starts out unchosen.
    SetVoice(false);
    const std::string caption = Lang::get(caption_key);
    FavorWidgets::setText(c_text_choose, caption);
    FavorWidgets::setText(c_text_un_choose, caption);
    _set_choose_voice = std::move(set_choose_voice);
}

void HeroVoiceUITpl::SetVoice(bool is_voice) {
    FavorWidgets::setShown(c_sceneobject_choose, is_voice);
    FavorWidgets::setShown(c_sceneobject_un_choose, !is_voice);
}

void HeroVoiceUITpl::_OnClickButton_Voice() {
    HeroVoiceUITplGen::_OnClickButton_Voice();
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(_voice_path + ".ogg");
    _set_choose_voice(_index);
}

void HeroPalaceGsjjPanelUITpl::OnAwake() {
    HeroPalaceGsjjPanelUITplGen::OnAwake();
    if (c_herovoiceuitpl) _pool.SetTemplateObjectTemplate(c_herovoiceuitpl->node());
}

void HeroPalaceGsjjPanelUITpl::OnShow() {
    HeroPalaceGsjjPanelUITplGen::OnShow();
    RefreshInfo();
}

void HeroPalaceGsjjPanelUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    _dic_voice_item.clear();
    HeroPalaceGsjjPanelUITplGen::OnDestroyed();
}

void HeroPalaceGsjjPanelUITpl::RefreshInfo() {
    // Rows of the last hero go back before the early returns below, so a hero without a story row
    // shows no old voice lines.
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _dic_voice_item.clear();
    engine::Ptr<HeroStoryConfig> story = HeroStoryConfig::Get(HeroPalaceProxy::getInstance().GetShowHeroCid());
    if (!story) return;
    FavorWidgets::setText(c_text_story_title, story->story_title());
    FavorWidgets::setText(c_text_story, story->story_content());
    const std::vector<std::string> captions = Tavrel::splitText(story->voice_lang_key, '|');
    const std::vector<std::string> paths = Tavrel::splitText(story->voice_path, '|');
    // Captions and paths pair up by position: "a|b|c" with only two paths gives no rows at all,
    // while title and text stay.
    if (captions.size() != paths.size() || captions.empty()) return;
    engine::Node* parent = c_voice_content ? c_voice_content->node() : nullptr;
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (HeroVoiceUITpl* row = _pool.Spawn(parent, static_cast<int>(id()))) {
            // A reused row may sit anywhere among its siblings; moving it to the end keeps the
            // list in index order.
            row->node()->setAsLastSibling();
            const int index = static_cast<int>(i);
            _dic_voice_item[index] = row;
            row->SetInfo(index, captions[i], paths[i], {this, &HeroPalaceGsjjPanelUITpl::_SetItemVoice});
        }
}

void HeroPalaceGsjjPanelUITpl::_SetItemVoice(int index) {
    for (auto& [i, row] : _dic_voice_item) row->SetVoice(i == index);
}
