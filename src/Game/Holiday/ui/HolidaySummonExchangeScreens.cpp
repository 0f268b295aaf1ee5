/*
 * Shows the summon rewards of one round as pooled cards and changes them to the next round. A
 * claim goes from a card's button to the event's command; the panel's listener then asks for fresh
 * info, and RefreshUI redraws when it is announced. _before_round is the round the cards stand
 * for, and comparing it with the proxy's round tells RefreshUI whether to rebuild, wait or turn
 * the cards. Cards and reward icons are reused, so running turns must be stopped and old icons
 * returned before either is filled again.
 */
#include "Game/Holiday/ui/HolidaySummonExchangeScreens.h"

#include <string>

#include "Game/Common/LinkUtils.h"
#include "Game/Holiday/ui/HolidayNestedKeys.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "engine/tween/Tweens.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaytabs;

namespace {

constexpr int kProgressFontSize = 22;
constexpr int kPreheatCards = 10;
constexpr float kCardStep = 0.25f;
constexpr float kQuarterTurn = 0.25f;
constexpr float kRestOfTurn = 0.75f;
constexpr float kSparkle = 0.8f;

int32_t gotCount(const HolidayProxy& proxy, int32_t cfg_id) {
    const int32_t* got = proxy.dic__cfg_id__summon_exchange_count.find(cfg_id);
    // A row with no entry has not been claimed yet.
    return got ? *got : 0;
}

}  // namespace

// ---- card ----

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::UpdateItem(const HolidaySummonExchangeRow& config, int32_t got_count,
                                                   int32_t score, int32_t base_score) {
    _config = config;
    // An empty row leaves the card looking as it was; the receive button tests _config again
    // before it uses it.
    if (!_config) return;
    const int32_t need = _config->summon_score_need();
    // The numbers are counted from the round's base. With base 1000, need 1500 and score 1200,
    // this text gets 500 and the progress reads "200/500".
    setText(this->c_text_need_condtion, Lang::format("ACTIVITY_HOLIDAY_SUMMON_SCORE_NEED", need - base_score));
    if (this->c_text_progress) {
        this->c_text_progress->setFontSize(kProgressFontSize);
        this->c_text_progress->setText(std::to_string(score - base_score) + "/" + std::to_string(need - base_score));
    }
    show(this->c_button_receive, false);
    show(this->c_button_cant_receive, false);
    show(this->c_button_received, false);
    // The score is tested first, so a card below its need shows "cant_receive" whatever its count.
    // From the need on, the count decides between claimed and claimable.
    if (score < need)
        show(this->c_button_cant_receive, true);
    else if (got_count >= _config->count_max())
        show(this->c_button_received, true);
    else
        show(this->c_button_receive, true);
    UIThingClickTipsPool& icons = UIThingClickTipsPool::getInstance();
    // The icon pool is shared, so the card's own id serves as the group and only this card's icons
    // are returned. This comes before the new ones are spawned, or a refilled card would show both
    // sets.
    const int group = static_cast<int>(this->id());
    icons.DespawnToHideLayer(group);
    engine::Node* content = this->c_scroll_view_content ? this->c_scroll_view_content->node() : nullptr;
    if (!content) return;
    for (const ThingPtr& thing : ThingFactory::ReadThings(_config->reward(), "holiday config reply, exchange reward"))
        if (thing)
            if (UIThingClickTips* icon = icons.Spawn(content, group)) {
                icon->node()->setAsLastSibling();
                icon->showThing(thing);
            }
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::DoAnimation(const HolidaySummonExchangeRow& config, int32_t got_count,
                                                    int32_t score, int32_t base_score, float delay) {
    // Ends an earlier turn first; its pending callback would otherwise fill the card with the
    // older row.
    StopAnimation();
    show(this->c_shuaxin_effect2, false);
    engine::Node* card = this->node();
    auto& turn = engine::tween::sequence();
    // Names the card's node as target, which is what killTweensOf in StopAnimation looks for.
    turn.setTarget(card);
    turn.appendInterval(delay);
    turn.append(engine::tween::floatFromTo(0, 90, kQuarterTurn, {this, [card](float v) { setTurn(card, v); }}));
    // The values are captured by copy, since this runs long after the caller has returned. With a
    // delay of 0.5 the card is filled at 0.75 s, stands upright at 1.5 s, and the effect goes off
    // at 2.3 s.
    turn.appendCallback(
        {this, [this, config, got_count, score, base_score] { UpdateItem(config, got_count, score, base_score); }});
    turn.append(engine::tween::floatFromTo(90, 360, kRestOfTurn, {this, [card](float v) { setTurn(card, v); }}));
    turn.appendCallback({this, [this, card] {
                             // 360 degrees looks the same as 0; the angle is put back to the plain
                             // upright value.
                             setTurn(card, 0);
                             show(this->c_shuaxin_effect2, true);
                         }});
    // The refresh sparkle plays once.
    turn.appendInterval(kSparkle);
    turn.appendCallback({this, [this] { show(this->c_shuaxin_effect2, false); }});
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::StopAnimation() {
    engine::tween::killTweensOf(this->node());
    setTurn(this->node(), 0);
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::SetButtonState() {
    show(this->c_button_receive, false);
    show(this->c_button_cant_receive, false);
    show(this->c_button_received, true);
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::SetItemLast() {
    // Goes by the button on show, so it must run after UpdateItem or SetButtonState. Called in
    // list order, it keeps claimed cards in their order: A claimed, B open, C claimed become B, A,
    // C.
    if (this->c_button_received && this->c_button_received->node()->activeSelf()) this->node()->setAsLastSibling();
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::OnHide() {
    Gen::OnHide();
    // StopAnimation does not hide the effect, so a card that leaves in the middle of it is cleared
    // here.
    show(this->c_shuaxin_effect2, false);
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::_OnClickButton_receive() {
    Gen::_OnClickButton_receive();
    if (_config) ev(E).command.RequestGetExchangeScore(_config->cfg_id());
}

template <class Gen, HolidayEventId E>
void HolidaySummonExchangeCard<Gen, E>::_OnClickButton_cant_receive() {
    Gen::_OnClickButton_cant_receive();
    // The scene is popped before the link starts, so that the pop cannot hit a screen the link
    // opens.
    Tavrel::SceneManager::instance().popScene();
    LinkUtils::linkStart(static_cast<int>(LinkType::GOTO_SUMMON), "");
}

// The bodies above are visible only in this source file, so each binding and event pair in use
// needs its instantiation here to link.
template class HolidaySummonExchangeCard<UICodeGenerate::SummonExchangeItemUITplGen, HolidayEventId::HOLIDAY>;
template class HolidaySummonExchangeCard<UICodeGenerate::SummonExchangeItemCopyUITplGen, HolidayEventId::COPY>;

// ---- panel ----

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::OnAwake() {
    HolidayPanel<Gen>::OnAwake();
    if (useRowTemplate(_item_pool, this->_ui_binder, holidayNestedKeys(E).exchange_card))
        _item_pool.Preheat(kPreheatCards);
}

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::OnShow() {
    // Taken before anything can call RefreshUI: an empty refresh that finds another round here
    // would only mark cards as claimed and build none.
    _before_round = ev(E).proxy.GetSummonExchangeNumRound();
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidaySummonExchangePanel::_OnInfo},
                                   true);
    Observer::getInstance().attach(ObserverCode::HOLIDAY_SUMMON_EXCHANGE_ANIMATION_REFREDH,
                                   {this, &HolidaySummonExchangePanel::RefreshUI}, false);
    ev(E).proxy.AddSummonExchangeListener(this, [this] { OnGetSummonExchangeSucc(); });
    HolidayPanel<Gen>::OnShow();
}

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::OnHide() {
    HolidayPanel<Gen>::OnHide();
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidaySummonExchangePanel::_OnInfo});
    Observer::getInstance().detach(ObserverCode::HOLIDAY_SUMMON_EXCHANGE_ANIMATION_REFREDH,
                                   {this, &HolidaySummonExchangePanel::RefreshUI});
    ev(E).proxy.RemoveSummonExchangeListener(this);
}

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::OnDestroyed() {
    _item_pool.UnloadAllAsset();
    HolidayPanel<Gen>::OnDestroyed();
}

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::OnGetSummonExchangeSucc() {
    // Changes no card itself; they follow when ACTIVITY_HOLIDAY_INFO reaches _OnInfo.
    ev(E).command.requestInfo(nullptr);
}

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::_clear() {
    // The turns are stopped before the cards go back to the pool, as a pooled card would otherwise
    // go on turning and be filled with its old row.
    for (Card* card : _exchange_item_list)
        if (card) card->StopAnimation();
    _exchange_item_list.clear();
    _item_pool.DespawnToHideLayer(0);
}

template <class Gen, HolidayEventId E, class Card>
void HolidaySummonExchangePanel<Gen, E, Card>::RefreshUI(const engine::Any& obj) {
    HolidayEvent& event = ev(E);
    HolidayProxy& proxy = event.proxy;
    // The round count is filled by the round query, which must come first.
    const int32_t n = proxy.GetSummonExchangeNumRound();
    const int32_t base = proxy.GetMinSummonScore(n);
    const int32_t top = proxy.GetMaxSummonScore(n + 1);
    const int32_t rounds = proxy.max_summon_exchange_round_num;
    const int32_t score = proxy.summon_score;
    if (this->c_image_banner) proxy.SetBanner(this->c_image_banner.get(), ActivityHolidayTab::SUMMON_EXCHANGE);

    std::vector<HolidaySummonExchangeRow> shown;
    // The lower bound is left out and the upper one included: with base 1000 and top 2000, a row
    // needing 1000 is not shown and one needing 2000 is.
    for (const auto& [cfg_id, row] : event.config.dic__cfg_id__summon_exchange_config)
        if (row && base < row->summon_score_need() && row->summon_score_need() <= top) shown.push_back(row);

    bool turn = false;
    if (!obj.empty()) {
        // The cards already stand for this round, so there is nothing to turn.
        if (n == _before_round) return;
        // The cards turn by place into the new round's rows; a card the new round has no row for stays as it
        // is. A round larger than the cards on show has no card for its extra rows, so it is built anew.
        turn = n != rounds && shown.size() <= _exchange_item_list.size();
    } else if (n != _before_round) {
        for (Card* card : _exchange_item_list)
            if (card) card->SetButtonState();
        // _before_round keeps the old number on purpose: the later call with an argument must
        // still see the change in order to turn the cards.
        return;
    }
    // Every other path that gets here builds the cards anew, which also cuts short a turn still
    // running.
    if (!turn) _clear();

    show(this->c_text_lun, rounds > 1);
    setText(this->c_text_lun, Lang::format("ACTIVITY_HOLIDAY_SUMMON_EXCHANGE_ROUND_NUM",
                                           std::to_string(n) + "/" + std::to_string(rounds)));
    engine::Node* content = this->c_scroll_view_content ? this->c_scroll_view_content->node() : nullptr;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const HolidaySummonExchangeRow& row = shown[k];
        const int32_t got = gotCount(proxy, row->cfg_id());
        if (!turn) {
            Card* card = _item_pool.Spawn(content, 0);
            if (!card) continue;
            _exchange_item_list.push_back(card);
            card->node()->setAsLastSibling();
            card->UpdateItem(row, got, score, base);
        } else if (Card* card = _exchange_item_list[k]) {
            // Keeps the card looking claimed until its turn reaches the edge and UpdateItem fills
            // in the new row.
            card->SetButtonState();
            card->node()->setAsLastSibling();
            // The starts are staggered by place: 0, 0.25 and 0.5 s for the first three cards.
            card->DoAnimation(row, got, score, base, static_cast<float>(k) * kCardStep);
        }
    }
    // From here the cards stand for round n, so a second call with an argument in the same round
    // returns early.
    _before_round = n;
    for (Card* card : _exchange_item_list)
        if (card) card->SetItemLast();
    if (const HolidayTabConfig* tab = event.config.tabConfig(ActivityHolidayTab::SUMMON_EXCHANGE))
        setText(this->c_text_content, Lang::format("ACTIVITY_HOLIDAY_SUMMON_EXCHANGE_INFO",
                                                   Tavrel::TimeUtil::GetStrMMDD(tab->open_time) + "-" +
                                                       Tavrel::TimeUtil::GetStrMMDD(tab->end_time)));
}

template class HolidaySummonExchangePanel<UICodeGenerate::PanelHolidaySummonExchangeUITplGen, HolidayEventId::HOLIDAY,
                                          SummonExchangeItemUITpl>;
template class HolidaySummonExchangePanel<UICodeGenerate::PanelHolidayCopySummonExchangeUITplGen, HolidayEventId::COPY,
                                          SummonExchangeItemCopyUITpl>;

namespace {
// One object for each event, built at static initialization with the same pair, event and tab, by
// which the scene asks for a panel's maker.
const HolidayPanelClass<PanelHolidaySummonExchangeUITpl> kPanel{HolidayEventId::HOLIDAY,
                                                                ActivityHolidayTab::SUMMON_EXCHANGE};
const HolidayPanelClass<PanelHolidayCopySummonExchangeUITpl> kCopyPanel{HolidayEventId::COPY,
                                                                        ActivityHolidayTab::SUMMON_EXCHANGE};
}  // namespace
