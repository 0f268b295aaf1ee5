/*
 * Fetches the FAQ entries through a login step and keeps them by id for lookups. Until the reply
 * arrives, or for an unknown id, titles and contents are empty strings.
 */
#include "Game/Lobby/FaqManager.h"

#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"

namespace {
// Initialising this constant registers the step; the request itself is sent when the step runs.
const bool kLoginStep = LoginStartup::add("FaqManager.Initialize", [] { FaqManager::Instance().Initialize(); });

}  // namespace

void FaqManager::Initialize() {
    GameService::HttpPost<ProtoMessage::MsgFaqConfigResult>("lobby/out/get_faq_config", UserSession::packHttpParam(),
                                                            {this, &FaqManager::_OnResultFaqConfig}, {}, true, false,
                                                            true);
}

void FaqManager::_OnResultFaqConfig(const ProtoMessage::MsgFaqConfigResult& result) {
    // Each reply replaces the whole set, so entries it no longer contains disappear; for a
    // repeated id the last one wins.
    _faq_dic.clear();
    for (const auto& config : result.configs()) _faq_dic[static_cast<int>(config.faq_id())] = config;
}

std::string FaqManager::GetFaqTitle(int id) const {
    auto found = _faq_dic.find(id);
    return found == _faq_dic.end() ? std::string() : found->second.title();
}

std::string FaqManager::GetFaqContent(int id) const {
    auto found = _faq_dic.find(id);
    // Content is given out for JP only; in another language even a known id returns empty text,
    // while its title is still available.
    if (found == _faq_dic.end() || LangBase::getLangType() != LanguageType::JP) return {};
    return Tavrel::EngineUIEx::unescapeLineBreaks(found->second.jp());
}
