// A battle report as it is stored and replayed: whatever it holds, the replay reaches its end and reports the
// result exactly once, within a time bounded by its number of steps.
#include "FuzzInput.h"
#include "Game/Battle/tests/BattleKit.h"
#include "framework/net/NetUtil.h"

namespace {

// The test fixture's field, tables and control, set up once for the whole run.
class Field : public battletest::BattleTest {
  public:
    Field() { SetUp(); }
    void TestBody() override {}

    void play(const ProtoMessage::MsgLobbyBattleReport& report) {
        finished = 0;
        show(report);
        int steps = 0;
        for (const auto& round : report.report().rounds()) steps += round.steps_size();
        // Each step animates for a few seconds at most; the finish comes half a second after the last.
        const double limit = battletest::now() + 5 + 4.0 * steps + 0.5 * report.report().rounds_size();
        while (finished == 0 && battletest::now() < limit) engine::World::instance().frame();
        if (finished != 1) __builtin_trap();
        battletest::frames(1);
        if (finished != 1) __builtin_trap();
        control->reset();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Field field;
    ProtoMessage::MsgLobbyBattleReport report;
    if (!report.ParseFromArray(data, static_cast<int>(size))) return 0;
    // Reports with thousands of steps are valid but only make the run slow.
    int steps = 0;
    for (const auto& round : report.report().rounds()) steps += round.steps_size();
    if (steps > 200 || report.report().rounds_size() > 100) return 0;
    field.play(report);
    return 0;
}
