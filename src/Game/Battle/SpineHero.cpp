#include "Game/Battle/SpineHero.h"

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"

namespace {
const engine::Registered<engine::Component, SpineHero> kSpineHero{"SpineHero"};
constexpr const char* kDefaultIdle = "stand";
}  // namespace

void SpineHero::readFields(const engine::TemplateComponent& stored) {
    if (auto* value = stored.field("skeleton")) skeleton = *value;
    if (auto* value = stored.field("idle")) idle = *value;
}

void SpineHero::loadFigure() {
    if (skeleton.empty() || graphic()) return;
    auto& assets = Tavrel::AssetManager::Instance();
    const std::string base = std::string(kFigureFolder) + skeleton;
    auto json = assets.LoadSync<engine::TextAsset>(base + ".json", node()->id());
    if (!json) return;
    std::string error;
    auto data = engine::FigureData::parse(json->text(), error);
    if (!data) {
        engine::log::error("figure {}: {}", skeleton, error);
        return;
    }
    engine::Shared<engine::Texture> texture;
    if (auto png = assets.LoadSync<engine::PictureAsset>(base + ".png", node()->id())) {
        const auto& bytes = png->png();
        texture = engine::Texture::fromBytes(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), skeleton);
    }
    engine::Node* holder = engine::Node::create("Figure", node());
    holder->setSizeDelta(data->size());
    holder->addComponent<engine::FigureGraphic>()->setFigure(data, texture);
}

std::string SpineHero::idleName() const {
    if (!idle.empty()) return idle;
    const std::string& configured = Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_IDLE;
    return configured.empty() ? kDefaultIdle : configured;
}

engine::FigureGraphic* SpineHero::graphic() const {
    auto found = node()->getComponentInChildren<engine::FigureGraphic>(true);
    return found.get();
}

void SpineHero::awake() {
    loadFigure();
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
