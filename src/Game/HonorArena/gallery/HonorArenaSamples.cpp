// Gallery samples of the honor arena, in the sample world's third season, in its point fights: the scene
// reloads the season from the stand-in; the dialogs open as the point panel opens them. The other tabs are
// further samples: the ranking and the history are tapped open over the point fights, while the sign-up and the
// knockout are seasons of their own, told once the stand-in's season has come in.
#include <functional>
#include <tuple>
#include <utility>

#include "Game/Common/gallery/SampleData.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/HonorArena/ui/HonorArenaDialogs.h"
#include "Game/HonorArena/ui/HonorArenaPromotion.h"
#include "Game/HonorArena/ui/HonorArenaUIScene.h"
#include "engine/ui/Toggle.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr const char* kLineup = "7000000000|7000000001|7000000002|7000000007|7000000008|||||||";

ProtoMessage::MsgHonorArenaInfo season(HonorArenaStep step, int64_t seconds_left) {
    ProtoMessage::MsgHonorArenaInfo info;
    info.mutable_step_info()->set_season(3);
    info.mutable_step_info()->set_step(static_cast<int32_t>(step));
    info.mutable_step_info()->set_timestamp_future(static_cast<int32_t>(Tavrel::TimeUtil::now() + seconds_left));
    info.set_user_server_zone(1);
    info.set_rank_for_check_sign_up(12);
    return info;
}

// A sample's season: the screens after it find the player's season again, as when each is pictured alone.
void keepSeason() { Tavrel::gallery::restoreOnClose(HonorArenaDataManager::getInstance().info); }

// The season as its info reply tells it, so the dialogs that ask for the point step find it.
void pointStep() {
    keepSeason();
    auto info = season(HonorArenaStep::POINT, 2 * 86400);
    info.mutable_user_info()->set_team(kLineup);
    HonorArenaDataManager::getInstance().onInfo(info);
}

// The scene asks the stand-in for the season as it opens; what the sample does next runs as that reply is in, not
// after a set time: a wait as long as the gallery's look before its picture would race it, and whether the picture
// came first would hang on how many frames the opening took after the screen before.
void (*g_after_season)() = nullptr;

void seasonCameIn() {
    HonorArenaDataManager::getInstance().OnInfoReload.remove(&seasonCameIn);
    if (auto then = std::exchange(g_after_season, nullptr)) then();
}

void afterTheSeasonCameIn(void (*then)()) {
    keepSeason();
    auto& reload = HonorArenaDataManager::getInstance().OnInfoReload;
    reload.remove(&seasonCameIn);
    g_after_season = then;
    HonorArenaUIScene::Open();
    reload.add(&seasonCameIn);
}

void tapTab(const char* name) {
    auto* scene = Tavrel::UIManager::instance().GetUI<HonorArenaUIScene>();
    engine::Node* tab = scene ? scene->node()->findDeep(name) : nullptr;
    if (auto toggle = tab ? tab->getComponent<engine::Toggle>() : nullptr) toggle->setIsOn(true);
}

// The knockout's season: the player signed up in group 2, through to the best 32.
ProtoMessage::MsgHonorArenaInfo knockout(HonorArenaStep step) {
    auto info = season(step, 30 * 3600);
    auto* user = info.mutable_user_info();
    user->set_season(3);
    user->set_team(kLineup);
    user->set_point(1460);
    user->set_point_fighted(true);
    user->set_point_rank(20);
    user->set_group(2);
    info.set_can_guess(true);
    return info;
}

}  // namespace

GALLERY_SAMPLE(HonorArenaUIScene) {
    keepSeason();
    HonorArenaUIScene::Open();
}

GALLERY_SAMPLE_OF(HonorArenaUIScene, "ranking") {
    afterTheSeasonCameIn([] { tapTab("toggle_point_rank"); });
}

GALLERY_SAMPLE_OF(HonorArenaUIScene, "history") {
    afterTheSeasonCameIn([] { tapTab("toggle_history"); });
}

// The sign-up, an hour before it ends, for a player not signed up yet whose rank lets him in.
GALLERY_SAMPLE_OF(HonorArenaUIScene, "sign_up") {
    afterTheSeasonCameIn([] { HonorArenaDataManager::getInstance().onInfo(season(HonorArenaStep::SIGN_UP, 3725)); });
}

// The wait before the knockout's second round: the bracket of the player's group.
GALLERY_SAMPLE_OF(HonorArenaUIScene, "knockout") {
    afterTheSeasonCameIn(
        [] { HonorArenaDataManager::getInstance().onInfo(knockout(HonorArenaStep::WAITING_PROMOTION_32_16)); });
}

// The wait before the final: the final eight on the final's tab.
GALLERY_SAMPLE_OF(HonorArenaUIScene, "final") {
    afterTheSeasonCameIn(
        [] { HonorArenaDataManager::getInstance().onInfo(knockout(HonorArenaStep::WAITING_PROMOTION_2_1)); });
}

GALLERY_SAMPLE(HonorArenaFightReportUIDialog) {
    pointStep();
    HonorArenaUIScene::Open();
    HonorArenaFightReportUIDialog::Open();
}

GALLERY_SAMPLE(HonorArenaAwardUIDialog) {
    pointStep();
    HonorArenaUIScene::Open();
    HonorArenaAwardUIDialog::Open(true);
}

// The knockout's rewards, as the bracket's award button opens them.
GALLERY_SAMPLE_OF(HonorArenaAwardUIDialog, "knockout") {
    afterTheSeasonCameIn([] {
        HonorArenaDataManager::getInstance().onInfo(knockout(HonorArenaStep::WAITING_PROMOTION_32_16));
        HonorArenaAwardUIDialog::Open(false);
    });
}

GALLERY_SAMPLE(HonorArenaGuessingUIDialog) {
    keepSeason();
    ProtoMessage::MsgHonorArenaInfo info;
    info.mutable_step_info()->set_season(3);
    info.mutable_step_info()->set_step(static_cast<int32_t>(HonorArenaStep::WAITING_PROMOTION_32_16));
    info.mutable_step_info()->set_timestamp_future(Tavrel::TimeUtil::now() + 86400);
    auto& arena = HonorArenaDataManager::getInstance();
    arena.onInfo(info);
    ProtoMessage::MsgHonorArenaGuess guess;
    guess.set_target_user_name_1("Kest");
    guess.set_target_user_name_2("Nox");
    guess.set_target_user_face_1("hero_1004.png");
    guess.set_target_user_face_2("hero_1007.png");
    guess.set_target_user_id_1("223");
    guess.set_target_user_id_2("226");
    // The past guesses: this season's first round and the last season's knockout.
    const std::tuple<int32_t, bool, const char*, const char*> history[] = {
        {2, true, "Jory", "hero_1003.png"},
        {7, false, "Corwin Ashford", "hero_1001.png"},
        {6, true, "Ysolde", "hero_1002.png"},
        {5, true, "Dorn", "hero_1004.png"}};
    for (const auto& [step, right, name, face] : history) {
        auto* past = guess.add_history();
        past->set_step(step);
        past->set_result(right);
        past->set_target_user_name(name);
        past->set_target_user_face(face);
    }
    arena.set_cur_step_guess_info(guess);
    HonorArenaUIScene::Open();
    HonorArenaGuessingUIDialog::Open();
}
