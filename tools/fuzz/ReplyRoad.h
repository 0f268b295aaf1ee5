#pragma once
// For fuzz targets of a feature's game-server replies: the feature's own request goes out over the client's
// HTTP road and is answered with the input's bytes, and the frames run until the reply has been decoded and
// handled as it would be in the game. The input is a run of steps, each a request chosen by its first byte and
// the reply body that follows (two bytes of length, little-endian, then the body; the last step takes what is
// left), so one input can load a configuration and then act on it.
//
// The answer is made in the process (engine/net/HttpInProcess.h): the request is built, logged and counted in
// flight as in the game, and the reply passes the client's checks and comes back at the next poll to the same
// callbacks, decoding, readers and handlers. Only the socket and the HTTP library's framing are left out: they
// read nothing of the game's, and a loopback round trip with its server thread cost more than the rest of a step.
//
// After each step the reply must have left input free (no waiting overlay); the dialogs it opened are closed
// unless the target keeps its own screens open. The request and the readers run guarded, as a tap or a redraw
// runs in the game: what they throw is a "caught in" error in the log (echoed to standard error), to be judged,
// beside the game's own lines for a reply that cannot be read.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "FuzzInput.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpInProcess.h"
#include "engine/render/Graphic.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/ui/PopUpManager.h"

namespace fuzz {

struct Request {
    const char* name;
    std::function<void()> send;
};

class ReplyRoad : public playertest::PlayerTest {
  public:
    ReplyRoad() {
        // Protobuf's own lines on every string field that is not UTF-8 only slow the run; the reply's reader
        // handles such a message as it handles any other.
        google::protobuf::SetLogHandler(nullptr);
        SetUp();
        // Without the sample content the readers would run with no tables and no texts: a run that checks far
        // less than it seems. The packer is built with the targets; CORVALA_SAMPLE_CONTENT names a folder it
        // packed once, to spare each run the packing.
        if (HasFatalFailure()) {
            std::fprintf(stderr, "the sample content did not mount: build corvala-pack beside the fuzz targets\n");
            std::abort();
        }
        loginSample();
        engine::answerHttpInProcess([this](const engine::HttpRequest&) {
            return engine::HttpAnswer{200, std::vector<uint8_t>(body_.begin(), body_.end())};
        });
    }
    ~ReplyRoad() override { engine::answerHttpInProcess({}); }
    void TestBody() override {}

    // Sends the request and runs the frames until it and whatever its reply asked for next have been answered
    // (every one with the same body).
    void answer(const Request& request, std::string body) {
        body_ = std::move(body);
        engine::guarded(request.name, request.send);
        // Done once two frames in a row have nothing on the way (a reply's handler may ask again at once).
        int quiet = 0;
        for (int frame = 0; frame < kMaxFrames && quiet < 2; ++frame) {
            engine::HttpClient::finishOnTheWireEverywhere(std::chrono::steady_clock::now() + std::chrono::seconds(5));
            engine::World::instance().frame();
            quiet = Tavrel::HttpService::Instance().inFlight() > 0 ? 0 : quiet + 1;
        }
        if (quiet < 2) __builtin_trap();                                     // a reply road that never ends
        if (Tavrel::NetWaitingUI::getInstance().IsShow()) __builtin_trap();  // input left blocked
        if (close_dialogs) {
            Tavrel::PopUpManager::instance().RemoveAllPopUp();
            engine::World::instance().frame();
        }
    }

    // Builds the mesh of every graphic that shows, as drawing a frame does (texts shape and lay out their lines,
    // and their mesh modifiers run), without a window to draw in.
    static void buildMeshes() {
        for (const auto& root : engine::World::instance().roots())
            for (engine::Graphic* graphic : root->getComponentsInChildren<engine::Graphic>())
                if (graphic->isActiveAndEnabled()) (void)graphic->mesh();
    }

    // Plays the input's steps over the table of requests; after each, read runs what the screens read.
    void play(const std::vector<Request>& requests, const uint8_t* data, size_t size,
              const std::function<void()>& read) {
        size_t at = 0;
        for (int step = 0; step < kMaxSteps && at < size; ++step) {
            const Request& request = requests[data[at++] % requests.size()];
            size_t length = size - at;
            if (length >= 2) {
                const size_t said = data[at] | (data[at + 1] << 8);
                at += 2;
                length = std::min(said, size - at);
            }
            answer(request, std::string(text(data + at, length)));
            engine::guarded("the screens' readers", read);
            at += length;
        }
    }

    bool close_dialogs = true;
    static constexpr int kMaxSteps = 4;
    static constexpr int kMaxFrames = 200;

  private:
    std::string body_;
};

}  // namespace fuzz
