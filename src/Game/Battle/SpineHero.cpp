#include "Game/Battle/SpineHero.h"

#include "engine/core/Factory.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"

namespace {
const engine::Registered<engine::Component, SpineHero> kSpineHero{"SpineHero"};
constexpr const char* kDefaultIdle = "stand";
}  // namespace

std::string SpineHero::idleName() {
    const std::string& configured = Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_IDLE;
    return configured.empty() ? kDefaultIdle : configured;
}

engine::FigureGraphic* SpineHero::graphic() const {
    auto found = node()->getComponentInChildren<engine::FigureGraphic>(true);
    return found.get();
}

void SpineHero::awake() {
    if (auto* figure = graphic()) figure->onComplete({this, &SpineHero::onComplete});
}

void SpineHero::playIdle() {
    if (auto* figure = graphic()) figure->setAnimation(idleName(), true);
}

void SpineHero::SetAnimation(const std::string& name, Finish finish, float time_out) {
    finishPending();
    auto* figure = graphic();
    if (!figure || !figure->hasAnimation(name)) {
        finish();
        return;
    }
    _one_shot = name;
    _finish = std::move(finish);
    const int mine = ++_play_id;
    figure->setAnimation(name, false);
    figure->addAnimation(idleName(), true);
    if (time_out > 0) {
        Tavrel::Global::Instance()->registerScheduleOnce(time_out, {this, [this, mine] {
                                                                        if (mine == _play_id) finishPending();
                                                                    }});
    }
}

void SpineHero::onComplete(const std::string& animation) {
    if (animation == _one_shot) finishPending();
}

void SpineHero::finishPending() {
    _one_shot.clear();
    auto finish = std::move(_finish);
    _finish = {};
    finish();
}
