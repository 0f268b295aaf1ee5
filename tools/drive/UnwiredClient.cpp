// The client side until the engine is plugged in: journeys that only script the server run, and every player
// step fails, saying so.
#include "ClientSide.h"

namespace drive {
namespace {

// The calls the runner makes around a step do nothing or report success, so server steps play as
// usual. A call that needs a real client throws ClientError, which Runner::runStep turns into a
// failed step.
class UnwiredClient : public ClientSide {
  public:
    void start(const ClientStart&) override {}
    void stop() override {}
    void restart() override { unwired("restart"); }
    // True at once, so Runner::settle waits for the server alone.
    bool settle(double) override { return true; }
    // Does nothing, so a wait step moves at most the server's clock.
    void advance(double) override {}
    void login() override { unwired("login"); }
    void tap(const std::string&) override { unwired("tap"); }
    void hold(const std::string&, double) override { unwired("hold"); }
    void drag(const std::string&, double, double) override { unwired("drag"); }
    void type(const std::string&, const std::string&) override { unwired("type"); }
    void back() override { unwired("back"); }
    void open(const std::string&) override { unwired("open"); }
    void host(const std::string&, const std::vector<std::string>&) override { unwired("host"); }
    void set(const std::string&, const std::string&) override { unwired("set"); }
    bool screenShown(const std::string&) override { unwired("expect screen"); }
    std::optional<std::string> text(const std::string&) override { unwired("expect text"); }
    std::optional<bool> visible(const std::string&) override { unwired("expect visible"); }
    std::vector<std::string> toasts() override { unwired("expect toast"); }
    std::vector<std::string> sounds() override { unwired("expect sound"); }
    std::vector<HostCall> hostCalls() override { unwired("expect host"); }
    std::vector<std::string> takeErrors() override { return {}; }
    // A text instead of a throw, since failing checks put the tree into their message.
    std::string tree(const std::string&) override { return "(no client)\n"; }
    // On false, failStep leaves the screenshot out of its message, while a shot step fails.
    bool screenshot(const std::filesystem::path&) override { return false; }

  private:
    // Marked noreturn so that overrides with a result need no return statement after calling it.
    [[noreturn]] static void unwired(const char* what) {
        throw ClientError(std::string(what) + " needs the client, which this driver is built without");
    }
};

}  // namespace

std::unique_ptr<ClientSide> makeClientSide() { return std::make_unique<UnwiredClient>(); }

}  // namespace drive
