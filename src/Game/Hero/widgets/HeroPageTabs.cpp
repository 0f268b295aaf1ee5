#include "Game/Hero/widgets/HeroPageTabs.h"

#include <map>
#include <utility>

namespace {
struct ViewEntry {
    HeroPageTabs::Bind bind;
    HeroPageTabs::Fill fill;
};

std::map<int, HeroPageTabs::Bind>& pages() {
    static std::map<int, HeroPageTabs::Bind> registered;
    return registered;
}

std::map<int, ViewEntry>& views() {
    static std::map<int, ViewEntry> registered;
    return registered;
}

std::optional<HeroFavourHeart>& heart() {
    static std::optional<HeroFavourHeart> registered;
    return registered;
}
}  // namespace

HeroPageFavour::HeroPageFavour(HeroFavourHeart registered) { heart() = std::move(registered); }

const HeroFavourHeart* HeroPageTabs::favourHeart() { return heart() ? &*heart() : nullptr; }

HeroPageTab::HeroPageTab(int tab, HeroPageTabs::Bind bind) { pages()[tab] = std::move(bind); }

HeroViewTab::HeroViewTab(int tab, HeroPageTabs::Bind bind, HeroPageTabs::Fill fill) {
    views()[tab] = {std::move(bind), std::move(fill)};
}

Tavrel::UITemplate* HeroPageTabs::bindPage(int tab, engine::Node* node) {
    auto found = pages().find(tab);
    return node && found != pages().end() ? found->second(*node) : nullptr;
}

Tavrel::UITemplate* HeroPageTabs::bindView(int tab, engine::Node* node) {
    auto found = views().find(tab);
    return node && found != views().end() ? found->second.bind(*node) : nullptr;
}

void HeroPageTabs::fillView(int tab, Tavrel::UITemplate& panel, const OtherHeroView& view) {
    if (auto found = views().find(tab); found != views().end() && found->second.fill) found->second.fill(panel, view);
}
