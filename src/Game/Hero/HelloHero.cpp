/*
 * Plays one weighted random greeting per start, guarded by a single flag that a start-over resets.
 * PlayHelloSound either speaks at once or schedules itself again through the greeter object, so
 * the flag and the pop-up count are checked afresh on each try.
 */
#include "Game/Hero/HelloHero.h"

#include "Game/Hero/HeroTables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StartOver.h"
#include "framework/assets/AudioManager.h"
#include "framework/core/Global.h"
#include "framework/ui/PopUpManager.h"

namespace {
// Once a start: starting over greets the player again.
bool _showed_hello_sound = false;
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kStartsOver = engine::onStartOver([] { _showed_hello_sound = false; });

// The timer needs an owner that lives for the process.
struct Greeter : engine::Object {
    void retry() { HelloHero::PlayHelloSound(); }
};
Greeter& greeter() {
    static Greeter instance;
    return instance;
}
}  // namespace

bool HelloHero::ShowedHello() { return _showed_hello_sound; }

void HelloHero::PlayHelloSound() {
    if (_showed_hello_sound) return;
    Tavrel::PopUpManager* popups = Tavrel::PopUpManager::Instance();
    if (!popups || popups->getPopUpTplCount() < 1) {
        SayHello();
        return;
    }
    Tavrel::Global::Instance()->registerScheduleOnce(kRetrySeconds, {&greeter(), &Greeter::retry});
}

void HelloHero::SayHello() {
    engine::log::info("------SayHello Begin");
    // Set before the table is looked at, so an empty table or a row without a voice also counts as
    // greeted and is not retried.
    _showed_hello_sound = true;
    HelloConfigManager& table = HelloConfig::getManager();
    if (table.ConfigMap().empty()) return;
    const int32_t sum = table.rateSum();
    // With no positive weights the draw is skipped and pick gets 0.
    const int32_t r = sum > 0 ? engine::Random::global().range(0, sum) : 0;
    engine::Ptr<HelloConfig> row = table.pick(r);
    if (!row || row->voice.empty()) {
        engine::log::error("SayHello Error,Please Check cfg_hello config!");
        return;
    }
    Tavrel::AudioManager::Instance()->PlaySound("Hello/" + row->voice + ".ogg");
    engine::log::info("------SayHello End");
}
