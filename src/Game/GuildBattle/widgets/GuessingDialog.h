#pragma once
// The guessing dialog of a guild competition: the knockout match open for guessing in the current step with
// its two guilds and a button for each, and below it the settled guesses, latest step first, each with the
// picked guild and whether it went through. The server decides which match may be guessed, settles the guess
// and pays; the dialog sends the pick and redraws on the holder's UPDATE_GUESS_INFO.
//
// Each competition makes its dialog from its own layout of the same keys and its own row:
//
//   class GuildWarGuessingUIDialog
//       : public GuildBattle::GuessingDialogBase<GuildWarGuessingUIDialogGen, GuildWarGuessItemUITpl> {
//       GuildBattle::Source& source() override { return GuildWarMananger::getInstance(); }
//   };

#include <algorithm>
#include <string>
#include <vector>

#include "Game/GuildBattle/GuildBattleHolder.h"
#include "Game/GuildBattle/GuildBattleSteps.h"
#include "Game/GuildBattle/GuildBattleViews.h"
#include "Game/GuildBattle/widgets/BracketTile.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/text/Lang.h"

namespace GuildBattle {

// The current step's guess: the first of the list whose step is the season's.
const GuessView* CurrentGuess(const std::vector<GuessView>& guesses, int32_t season_step);
// The settled guesses that name a pick, by step from the highest (equal steps in list order).
std::vector<GuessView> GuessHistory(const std::vector<GuessView>& guesses);
// "晋级{0}强" for a right guess, "止步{0}强" for a wrong one, with the field size of the guess's step.
std::string GuessResultText(const GuessView& guess);

// One settled guess: the picked guild, its emblem and whether it went through.
template <class Gen>
class GuessRowBase : public Gen {
  public:
    void SetInfo(const GuessView& guess) {
        const bool correct = guess.guess_winner == guess.pk.winner;
        const SideView& picked = guess.guess_winner == guess.pk.attack.gid ? guess.pk.attack : guess.pk.defend;
        this->c_text_name->setText(picked.name);
        ShowGuildLogo(this->c_image_logo.get(), picked.logo, false, this->ownerKey());
        this->c_image_award->node()->setActive(correct);
        this->c_group_win->node()->setActive(correct);
        this->c_group_lose->node()->setActive(!correct);
        this->c_text_result->setText(GuessResultText(guess));
    }
};

template <class Gen, class Row>
class GuessingDialogBase : public Gen {
  public:
    virtual Source& source() = 0;
    const GuessView* shownGuess() const { return _has_msg ? &_msg : nullptr; }

  protected:
    void OnAwake() override {
        Gen::OnAwake();
        _item_pool.SetTemplateObjectTemplate(this->c_guildwarguessitemuitpl->node());
    }
    void OnShow() override {
        Gen::OnShow();
        source().bus().attach(UPDATE_GUESS_INFO, {this, &GuessingDialogBase::_UpdateInfo}, false);
        _UpdateInfo({});
        source().RequestGuessInfo();
    }
    void OnHide() override {
        source().bus().detach(UPDATE_GUESS_INFO, {this, &GuessingDialogBase::_UpdateInfo});
        _item_pool.DespawnToHideLayer(kGroup);
        Gen::OnHide();
    }
    void OnDestroyed() override {
        _item_pool.UnloadAllAsset();
        Gen::OnDestroyed();
    }
    void _OnClickButton_close() override { this->onBtnCloseClick(); }
    void _OnClickButton_guess_1() override {
        Gen::_OnClickButton_guess_1();
        if (_has_msg) source().RequestGuess(_msg.pk.pk_id, _msg.pk.attack.gid);
    }
    void _OnClickButton_guess_2() override {
        Gen::_OnClickButton_guess_2();
        if (_has_msg) source().RequestGuess(_msg.pk.pk_id, _msg.pk.defend.gid);
    }

    void _UpdateInfo(const engine::Any&) {
        _item_pool.DespawnToHideLayer(kGroup);
        const auto season = source().seasonView();
        const auto guesses = source().guessViews();
        const GuessView* current = CurrentGuess(guesses, season ? season->step : -1);
        _has_msg = current != nullptr;
        this->c_group_in_promotion->node()->setActive(_has_msg);
        this->c_text_tips_empty->node()->setActive(!_has_msg);
        // With nothing to guess the page holds only its empty tip: no settled guesses, nor their heading.
        this->c_text_history->node()->setActive(_has_msg);
        this->c_scroll_history->node()->setActive(_has_msg);
        if (!current) return;
        _msg = *current;
        auto* b1 = this->c_button_guess_1.get();
        auto* b2 = this->c_button_guess_2.get();
        if (_msg.result) {
            b1->node()->setActive(false);
            b2->node()->setActive(false);
        } else if (_msg.guess_winner.empty()) {
            b1->node()->setActive(true);
            b2->node()->setActive(true);
            b1->setInteractable(true);
            b2->setInteractable(true);
        } else {
            const bool attacker = _msg.guess_winner == _msg.pk.attack.gid;
            b1->node()->setActive(!attacker);
            b2->node()->setActive(attacker);
            b1->setInteractable(false);
            b2->setInteractable(false);
        }
        this->c_text_guild_name1->setText(_msg.pk.attack.name);
        this->c_text_guild_name2->setText(_msg.pk.defend.name);
        ShowGuildLogo(this->c_image_logo1.get(), _msg.pk.attack.logo, false, this->ownerKey());
        ShowGuildLogo(this->c_image_logo2.get(), _msg.pk.defend.logo, false, this->ownerKey());
        engine::Node* parent = this->c_guildwarguessitemuitpl->node()->parent();
        for (const GuessView& guess : GuessHistory(guesses)) {
            Row* row = _item_pool.Spawn(parent, kGroup);
            row->SetInfo(guess);
            row->node()->setAsLastSibling();
        }
    }

  private:
    static constexpr int kGroup = 1;
    Tavrel::SceneObjectPool<Row> _item_pool;
    GuessView _msg;
    bool _has_msg = false;
};

}  // namespace GuildBattle
