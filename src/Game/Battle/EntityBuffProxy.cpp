/*
 * Keeps the buffs of one fighter as lists per buff id, oldest first, and shows an icon with a
 * round counter for each entry that has one. Adding a buff takes an icon from a pool or clones the
 * template, and removing one hides its icon and returns it to the pool. Round counts are lowered
 * here, but reaching 0 removes nothing; an entry leaves through RemoveOneBuff or reset.
 */
#include "Game/Battle/EntityBuffProxy.h"

#include "Game/Battle/SkillTables.h"
#include "Game/Common/PictureUtils.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Constants.h"

namespace {

constexpr int32_t kMaxShownRounds = 99;
constexpr float kPopScale = 2.0f;
constexpr float kPopTime = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr const char* kIconKey = "img_icon";
constexpr const char* kRoundKey = "text_round_left";

}  // namespace

// 99 is shown as "99" and 100 as "∞". Only the text is capped; the stored round keeps its real
// value, so a buff counting down from 100 changes from "∞" to "99".
std::string EntityBuffProxy::roundText(int32_t rounds) {
    return rounds > kMaxShownRounds ? std::string("∞") : std::to_string(rounds);
}

// Counts entries, not ids: an id stays in the dictionary with an empty list after its last buff is
// gone.
int EntityBuffProxy::count() const {
    int total = 0;
    for (const auto& [id, list] : _buff_id__lst_buff_dic) total += static_cast<int>(list.size());
    return total;
}

void EntityBuffProxy::showRound(engine::Node* icon, int32_t rounds) {
    if (!icon) return;
    if (auto* node = icon->findDeep(kRoundKey))
        if (auto text = node->getComponent<engine::Text>()) text->setText(roundText(rounds));
}

engine::Node* EntityBuffProxy::makeIcon(int32_t buff_id, int32_t rounds) {
    // The caller still records the buff when this returns null; the other methods accept an entry
    // without an icon.
    if (!_template || !buff_list_transform) return nullptr;
    engine::Node* icon = nullptr;
    // Pooled references can come back null, so such entries are dropped until a usable icon turns
    // up.
    while (!_pool.empty() && !icon) {
        icon = _pool.back().get();
        _pool.pop_back();
    }
    if (!icon) icon = _template->clone(buff_list_transform);
    icon->setParent(buff_list_transform);
    // Puts the newest buff at the end of the row; a reused icon would otherwise keep its former
    // place.
    icon->setAsLastSibling();
    showRound(icon, rounds);
    auto row = SkillBuffConfig::Get(buff_id);
    engine::Node* picture = icon->findDeep(kIconKey);
    auto image = picture ? picture->getComponent<engine::Image>() : nullptr;
    if (image) {
        // A buff without a picture shows none, rather than the picture of whichever buff used this icon last.
        auto sprite = row ? Utils::loadSprite(Tavrel::PathUtils::getBuffIconPath(row->icon), icon->id())
                          : engine::Shared<engine::Sprite>();
        image->setSprite(sprite);
        image->setEnabled(static_cast<bool>(sprite));
        if (sprite) {
            picture->setLocalScale(kPopScale);
            engine::tween::scale(picture, 1.0f, kPopTime);
        }
    }
    icon->setActive(true);
    return icon;
}

void EntityBuffProxy::releaseIcon(engine::Node* icon) {
    if (!icon) return;
    icon->setActive(false);
    // An icon pooled twice could be handed to two buffs at once.
    for (auto& pooled : _pool)
        if (pooled.get() == icon) return;
    _pool.emplace_back(icon);
}

void EntityBuffProxy::addBuff(int32_t buff_id, int32_t round_left, int) {
    auto row = SkillBuffConfig::Get(buff_id);
    if (!row) return;
    auto& list = _buff_id__lst_buff_dic[buff_id];
    // At the stack limit the oldest entry makes room: with a limit of 3, a fourth buff leaves 3.
    // It goes without a fade, so its icon is back in the pool for the makeIcon below. The empty
    // check lets the first buff in whatever the limit is.
    if (!list.empty() && static_cast<int32_t>(list.size()) >= row->stack_count_max) RemoveOneBuff(buff_id, true);
    EntityBuff buff;
    buff.buff_id = buff_id;
    buff.round = round_left;
    buff.tpl = makeIcon(buff_id, round_left);
    _buff_id__lst_buff_dic[buff_id].push_back(std::move(buff));
}

void EntityBuffProxy::RemoveOneBuff(int32_t buff_id, bool at_once) {
    auto* list = _buff_id__lst_buff_dic.find(buff_id);
    if (!list || list->empty()) return;
    // Copied before the erase, which destroys the list's element. The entry is gone from count()
    // at once, while its icon may still be fading.
    EntityBuff oldest = list->front();
    list->erase(list->begin());
    engine::Node* icon = oldest.tpl.get();
    if (!icon) return;
    engine::Node* picture = icon->findDeep(kIconKey);
    auto image = picture ? picture->getComponent<engine::Image>() : nullptr;
    if (at_once || !image) {
        releaseIcon(icon);
        return;
    }
    engine::Ref<engine::Node> held(icon);
    engine::Ref<engine::Image> faded(image.get());
    // The icon joins the pool only after the fade, so no new buff can take it halfway. Its alpha
    // is set back to 1 first, or the next buff using it would be invisible.
    engine::tween::alpha(image.get(), 0.0f, kFadeTime).onComplete({icon, [this, held, faded] {
                                                                       if (auto* graphic = faded.get())
                                                                           engine::tween::alpha(graphic, 1.0f, 0.0f);
                                                                       releaseIcon(held.get());
                                                                   }});
}

void EntityBuffProxy::reduceAllBuffRound() {
    for (auto& [id, list] : _buff_id__lst_buff_dic) {
        for (auto& buff : list) {
            buff.round -= 1;
            showRound(buff.tpl.get(), buff.round);
        }
    }
}

void EntityBuffProxy::reset() {
    // Icons go back to the pool without a fade and are reused later. Those already fading are no
    // longer listed here and return when their tween completes.
    for (auto& [id, list] : _buff_id__lst_buff_dic)
        for (auto& buff : list) releaseIcon(buff.tpl.get());
    _buff_id__lst_buff_dic = {};
}
