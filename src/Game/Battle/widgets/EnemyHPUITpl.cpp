/*
 * Fills the panel's texts and icon: level "12" and name "Wolf" give "Lv.12 Wolf", and job 3 loads
 * img_job3.png.
 */
#include "Game/Battle/widgets/EnemyHPUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "engine/util/Format.h"

void EnemyHPUITpl::setInfo(IEntityInfo& info) {
    if (c_text_enemyname)
        c_text_enemyname->setText(engine::format("Lv.{0} {1}", info.getLevelString(), info.getName()));
    if (c_hero_icon)
        c_hero_icon->setSprite(Utils::loadSprite(kJobIcon + std::to_string(info.getJob()) + ".png", ownerKey()));
}
