/*
 * Brings the game up in a fixed order, from Initialize() through GameEnter(). Analytics come
 * first, then settings and folders, update clients, asset loading and the templates that live for
 * the whole process; only then is the login scene pushed, with the log file and the platform SDK
 * after it. start() separately applies the stored sound settings. The Logger part at the end
 * writes log records to a text file in the data folder.
 */
#include "app/GameRunner.h"

#include <fstream>
#include <mutex>

#include "Game/Battle/SpineHero.h"
#include "Game/Common/PackageUtils.h"
#include "Game/Lobby/GMCode.h"
#include "Game/Login/ServerCommon.h"
#include "Game/Login/ui/KorEdition.h"
#include "Game/Player/User.h"
#include "app/AppHosts.h"
#include "app/LoginGameScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "framework/assets/AssetBundleLoadManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/FileLists.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/Constants.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameScene.h"
#include "framework/core/Global.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/net/LogService.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/widgets/FlyImage.h"
#include "platform/AdService.h"
#include "platform/Analytics.h"
#include "platform/GameSDKManager.h"
#include "update/UpdateClient.h"
#include "update/UpdateExtraPackCtrl.h"

namespace {
constexpr float kKoreanWaitSeconds = 2;

// The packed screen templates by name, for the screen manager.
void loadTemplateFileList() {
    // Copies the packed name and path pairs into the list type the screen manager takes. The new
    // list is moved in whole, not merged here with an earlier one.
    Tavrel::UIManager::FileList list;
    Tavrel::UIObjectTemplateFileList::Instance().ForEach(
        [&](const std::string& name, const std::string& path) { list.emplace_back(name, path); });
    Tavrel::UIManager::setFileList(std::move(list));
}
constexpr int kFullVolume = 100;
}  // namespace

void GameRunner::Initialize() {
    // The listener captures this, so its handle is kept for onDestroy() to remove it.
    pauseListener_ = engine::World::instance().addPauseListener([this](bool paused) { OnApplicationPause(paused); });
    // Done before anything else asks for the edition, since GameEnter() chooses its way to the
    // login scene by IsKorPackage().
    Utils::ResetIsKorPackage();
    ThinkingSDKManager::getInstance().Initialize();
    GameSDKManager::getInstance().InitAppsFly();
    GameSDKManager::getInstance().InitTapDB();
    GameEnter();
}

void GameRunner::GameEnter() {
    close_update_patch = false;
    close_update_extra = false;
    Tavrel::HardWareManager::Instance().Init();
    Tavrel::GameHelper::SetFrame(false);
    User::InitLastUserInfo();
    ServerCommon::LoadSettings();
    Tavrel::LogService::SetHostAddress(ServerCommon::OUTER_LOG_SERVER_HTTP_ADDRESS);
    // The patch dictionary on the next line is set up on top of these two folders, the writable
    // one first and the shipped content second, so they have to be known by then.
    Tavrel::FilePathHelper::setFolders(engine::paths::persistent(), engine::paths::content());
    Tavrel::FilePathHelper::InitPatchDict();
    Game::UpdateClient::Instance().Init();
    Game::UpdateExtraPackCtrl::Instance().Init();
    Game::UpdateExtraPackCtrl::Instance().SetClose(close_update_extra);
    engine::device().screenNeverSleeps = true;
    // Sits on the runner's own node. _InitFlyImage() later reaches it through Global::Instance()
    // to schedule delayed actions.
    node()->addComponent<Tavrel::Global>();
    engine::log::info("##################################GameEnter1");
    // Must come before the synchronous template loads in _InitFlyImage() and
    // _InitTouchScreenback(), which need a working asset loader.
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    loadTemplateFileList();
    for (const char* font : {"roundfont", "KanaNA", "cat", "damagefont"})
        Tavrel::UIBinder::ignorFonts.emplace_back(font);
    LangBase::SetLangFont(LangBase::getLangType());
    Tavrel::AssetManager::Instance().log = openAssetManagerLog;
    Tavrel::AssetsLoadManager::Instance().log = openAssetsLoadManagerLog;
    Tavrel::ObjectTemplateLoadManager::Instance().log = openObjectTemplateLoadManagerLog;
    Tavrel::AssetBundleLoadManager::Instance().log = openAssetBundleLoadManagerLog;
    Tavrel::AssetBundleLoadManager::Instance().AddIgnoreDependAB("assets/gameres/pictures");
    engine::log::info("##################################GameEnter2");
    // The developer console comes with a development build, or later with a developer server's version reply.
    Tavrel::GameHelper::setDebugConsoleLoader([] {
        GMCode::Install();
        return true;
    });
    Tavrel::GameHelper::InitLogViewer();
    SpineHero::Initialize();
    _InitFlyImage();
    _InitTouchScreenback();
    // The Korean package shows its waiting dialog first and gets the login scene through the
    // callback, with 2 seconds passed as the wait. The lines below do not wait for it, so there
    // the log file and SDK are set up while the login scene may still be pending.
    if (Utils::IsKorPackage())
        KorWaittingCtroller::ShowDialog(kKoreanWaitSeconds, &PushLoginSence);
    else
        PushLoginSence();
    // The text file starts receiving records only from here; the two GameEnter lines above were
    // logged before the subscription.
    Logger::init();
    Tavrel::LogService::LogStart();
    InitSDK();
    GameSDKManager::getInstance().ReportGameEvent("custom_loss", "launchgame_new_firsttime", "1");
    engine::log::info("device_id:{}", Tavrel::GameHelper::GetUUID());
}

void GameRunner::PushLoginSence() { Tavrel::GameSceneManager::Instance()->Push<LoginGameScene>(); }

// A failing SDK must not stop the start-up: a standard exception is logged and swallowed, and
// GameEnter() goes on to report the launch event. Exceptions not derived from std::exception still
// pass through.
void GameRunner::InitSDK() {
    try {
        GameSDKManager::getInstance().Init();
    } catch (const std::exception& e) {
        engine::log::error("-----InitSDK Error!!!!!-----");
        engine::log::error("{}", e.what());
    }
}

// Loads one image under the hidden layer as the pattern for the pool, then gives FlyImage three
// functions: take an image, give it back, and run something later. Without the hidden layer it
// returns early and FlyImage is left uninitialised.
void GameRunner::_InitFlyImage() {
    engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::HIDE);
    if (!layer) {
        engine::log::info("InitFlyImage layer == null");
        return;
    }
    engine::Node* image = Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(
        Tavrel::PathUtils::getUITplPath("Main/Other/Image"), layer);
    if (!image) engine::log::info("InitFlyImage template == null");
    // The flying reward pictures take their images from this pool, for the whole process.
    static Tavrel::SceneObjectPool<engine::Image> pool;
    // The pool needs its template before the spawn function is handed out below.
    pool.SetTemplateObjectTemplate(image);
    Tavrel::FlyImage::Initialize([] { return pool.Spawn(); }, [](engine::Image* flown) { pool.Despawn(flown); },
                                 [this](float seconds, std::function<void()> action) {
                                     // The pump is looked up when the delay is requested, not when
                                     // this is installed. If there is none at that moment, the
                                     // action is dropped and does not run.
                                     if (auto* pump = Tavrel::Global::Instance())
                                         pump->registerScheduleOnce(seconds, {this, [action] { action(); }});
                                 });
}

// Loads the touch feedback once and keeps no pointer to it; the node belongs to the popup layer it
// was loaded under. A missing template is only logged.
void GameRunner::_InitTouchScreenback() {
    // Over every layer, so the ripple shows on top of dialogs and the guide too.
    engine::Node* feedback = Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(
        Tavrel::PathUtils::getUITplPath("TouchScreenback/TouchScreenFeedback"),
        Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::SYSTEM_POPUP));
    if (!feedback) engine::log::info("InitFlyImage template == null");
}

void GameRunner::OnApplicationPause(bool paused) {
    engine::log::info("OnApplicationPauses");
    platform::adService().onApplicationPause(paused);
}

// The listener goes before the base class tears down, because a pause event arriving later would
// call into a destroyed runner.
void GameRunner::onDestroy() {
    engine::World::instance().removePauseListener(pauseListener_);
    SingletonBehaviour::onDestroy();
}

void GameRunner::start() {
    _InitBgmOff();
    _InitSfxOff();
}

namespace {
// One of the two audio channels: its mute switch, its volume text and its two events.
void applyChannel(const char* offKey, const char* volumeKey, const char* muteEvent, const char* unmuteEvent,
                  bool music) {
    // Applies one channel in two places: the mute event goes to the sound host, then the mute flag
    // and volume to the audio manager. A stored switch of any value but 0 means muted.
    auto& store = Tavrel::LocalData::getInstance();
    int off = store.getInt(offKey);
    Tavrel::uiHost().postSound(off != 0 ? muteEvent : unmuteEvent, GameRunner::Instance()->node());
    // Writes the switch back as a plain 0 or 1, so a stored 5 becomes 1 and later readers can
    // compare with 1.
    store.setInt(offKey, off != 0 ? 1 : 0);
    std::string stored = store.getString(volumeKey);
    int volume = kFullVolume;
    if (!stored.empty()) {
        try {
            // A stored 80 becomes 0.8 below. An empty text leaves full volume, 100 or 1.0, and so
            // does text such as loud, where stoi throws. Text that merely begins with digits is
            // read up to the first other character.
            volume = std::stoi(stored);
        } catch (const std::exception&) {
            engine::log::warn("stored volume {} is not a whole number", stored);
        }
    }
    auto* audio = Tavrel::AudioManager::Instance();
    // Without an audio manager the mute event and the cleaned-up switch above have still taken
    // effect; only the mute flag and the volume are left out.
    if (!audio) return;
    if (music) {
        audio->MusicMuted(off != 0);
        audio->MusicVolume(static_cast<float>(volume) / kFullVolume);
    } else {
        audio->SoundMuted(off != 0);
        audio->SoundVolume(static_cast<float>(volume) / kFullVolume);
    }
}
}  // namespace

void GameRunner::_InitBgmOff() { applyChannel("bgm_off", "bgm_sound", "bgm_mute", "bgm_unmute", true); }

void GameRunner::_InitSfxOff() { applyChannel("sfx_off", "sfx_sound", "sfx_mute", "sfx_unmute", false); }

namespace Logger {
namespace {
// Kept past the static destructors: a network thread may still log while the process ends, and a destroyed
// string here once named a file of garbage in the working folder.
std::string& path() {
    static std::string* p = new std::string;
    return *p;
}
}  // namespace

const std::string& log_path() { return path(); }

// May be called again: the path is worked out anew each time, but the subscription is made once,
// so no record is written twice. The subscriber compares paths and moves to the new file with its
// next record.
void init() {
    static bool subscribed = false;
    path() = engine::paths::persistent() + "/outlog.txt";
    if (subscribed) return;
    subscribed = true;
    // One file opened for the process (again only when the data folder moves), each record written whole and
    // flushed: opening and closing the file twice a record was a tenth of a millisecond a line at start-up.
    engine::log::subscribe([](engine::LogLevel, std::string_view message, std::string_view stack) {
        static std::mutex* guard = new std::mutex;
        static auto* out = new std::ofstream;
        static auto* openedAt = new std::string;
        // Records can come from several threads, so the lock covers both the reopening and the
        // writing, and one record's text and stack stay together.
        std::lock_guard lock(*guard);
        if (*openedAt != path() || !out->is_open()) {
            out->close();
            // Closing a stream that is not open sets its fail flag, as on the first record.
            // Clearing it gives the open a fresh state.
            out->clear();
            // Append mode keeps what earlier runs wrote. If the open fails, is_open() stays false
            // and the next record tries again.
            out->open(path(), std::ios::app | std::ios::binary);
            *openedAt = path();
        }
        *out << message << BR_STRING << stack << BR_STRING;
        // Flushed with each record, so the last lines have left the stream's buffer even if the
        // process dies right after.
        out->flush();
    });
}
}  // namespace Logger
