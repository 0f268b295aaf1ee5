// Gallery samples of the honor arena, in the sample world's third season, in its point fights: the scene
// reloads the season from the stand-in; the dialogs open as the point panel opens them.
#include <tuple>

#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/HonorArena/ui/HonorArenaDialogs.h"
#include "Game/HonorArena/ui/HonorArenaPromotion.h"
#include "Game/HonorArena/ui/HonorArenaUIScene.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"

namespace {
// The season as its info reply tells it, so the dialogs that ask for the point step find it.
void pointStep() {
    ProtoMessage::MsgHonorArenaInfo info;
    info.mutable_step_info()->set_season(3);
    info.mutable_step_info()->set_step(static_cast<int32_t>(HonorArenaStep::POINT));
    info.mutable_step_info()->set_timestamp_future(Tavrel::TimeUtil::now() + 2 * 86400);
    info.mutable_user_info()->set_team("7000000000|7000000001|7000000002|7000000003|7000000007|7000000008");
    info.set_user_server_zone(1);
    HonorArenaDataManager::getInstance().onInfo(info);
}
}  // namespace

GALLERY_SAMPLE(HonorArenaUIScene) { HonorArenaUIScene::Open(); }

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

GALLERY_SAMPLE(HonorArenaGuessingUIDialog) {
    ProtoMessage::MsgHonorArenaInfo info;
    info.mutable_step_info()->set_season(3);
    info.mutable_step_info()->set_step(static_cast<int32_t>(HonorArenaStep::WAITING_PROMOTION_32_16));
    info.mutable_step_info()->set_timestamp_future(Tavrel::TimeUtil::now() + 86400);
    auto& arena = HonorArenaDataManager::getInstance();
    arena.onInfo(info);
    ProtoMessage::MsgHonorArenaGuess guess;
    guess.set_target_user_name_1("Jory");
    guess.set_target_user_name_2("Nox");
    guess.set_target_user_face_1("hero_1003.png");
    guess.set_target_user_face_2("hero_1007.png");
    guess.set_target_user_id_1("222");
    guess.set_target_user_id_2("226");
    // The past guesses: this season's first round and the last season's knockout.
    const std::tuple<int32_t, bool, const char*, const char*> history[] = {{2, true, "Iona", "hero_1002.png"},
                                                                           {7, false, "Mira", "hero_1003.png"},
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
