#include "Game/Battle/ui/ItemtongjiUITpl.h"

#include "Game/Hero/HeroConfig.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/StringUtil.h"

void ItemtongjiUITpl::OnAwake() {
    ItemtongjiUITplGen::OnAwake();
    if (!c_iconhero02uitpl) return;
    // A pooled copy's icon wakes after this row, so its widgets are only used from the first SetInfo on.
    herotpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(c_iconhero02uitpl->node());
}

engine::Text* ItemtongjiUITpl::nameText() const {
    IconHero02UITpl* icon = herotpl.get();
    engine::Node* found = icon ? icon->node()->findDeep(kNameText) : nullptr;
    return found ? found->getComponent<engine::Text>().get() : nullptr;
}

void ItemtongjiUITpl::hideExtras() {
    IconHero02UITpl* icon = herotpl.get();
    if (!icon) return;
    icon->HiddenImageStar();
    icon->HiddenLevelBg();
    icon->HiddenQualityLevel();
    if (engine::Node* stars = icon->node()->findDeep(kRedStars)) stars->setActive(false);
}

float ItemtongjiUITpl::share(int32_t value, int32_t max) {
    if (max <= 0) return 0;
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(max));
}

void ItemtongjiUITpl::SetInfo(int32_t cfgid, const TongjiNature& info, const TongjiNature& max) {
    if (auto* icon = herotpl.get()) {
        if (!_own_name_taken) {
            if (engine::Text* name = nameText()) _own_name = name->text();
            _own_name_taken = true;
        }
        if (auto row = HeroConfig::Get(cfgid)) {
            icon->UpdateTileListItemData(row, 0, 0, 0, false, false, false);
            // The name the fight showed over the fighter: the main hero fights under his player's name.
            if (!info.name.empty()) icon->setName(Tavrel::StringUtil::LimitLength(info.name));
        } else {
            icon->setName(_own_name);
            icon->SetQualityLevel(kNoQuality, false);
        }
        icon->UpdateMonsterIcon(info.path);
        // Filling from a hero row brings the stars and marks back; the statistics show none.
        hideExtras();
    }
    if (c_m_text1) c_m_text1->setText(std::to_string(info.damage));
    if (c_m_text2) c_m_text2->setText(std::to_string(info.triat));
    if (c_m_text3) c_m_text3->setText(std::to_string(info.bedamage));
    if (c_m_slider1) c_m_slider1->setValue(share(info.damage, max.damage));
    if (c_m_slider2) c_m_slider2->setValue(share(info.triat, max.triat));
    if (c_m_slider3) c_m_slider3->setValue(share(info.bedamage, max.bedamage));
}
