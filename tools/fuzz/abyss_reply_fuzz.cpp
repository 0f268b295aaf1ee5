// The abyss handle reply: one Base64 text, a fight result or a whole run state by the branch handled. Whatever
// it holds, a branch either applies it or refuses it, and the state holder stays usable.
#include "FuzzInput.h"
#include "Game/Tower/AbyssDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(fuzz::text(data, size));
    auto& abyss = AbyssDataManager::Instance();
    int shown = 0;
    abyss.OnFightResult = [&shown](int32_t, const ProtoMessage::MsgAbyssFightResult&) { ++shown; };
    ProtoMessage::MsgAbyssBranch fight, shop, spring;
    fight.set_type(1);
    shop.set_type(2);
    spring.set_type(3);
    for (const auto* msg : {&fight, &shop, &spring}) {
        abyss.last_step = 0;  // the first state of a process only records its step
        auto branch = AbyssBranchInfoFactory::Create(0, *msg);
        if (branch->OnHandleResult(reply))
            abyss.ForEachBranch([](const std::shared_ptr<IAbyssBranchInfo>& b, int32_t) {
                if (b) (void)b->type();
            });
        (void)abyss.layer();
    }
    abyss.OnFightResult = nullptr;
    return 0;
}
