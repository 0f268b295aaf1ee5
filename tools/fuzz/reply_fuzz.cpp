// A game server's reply body: the result code, then either the refusal's text or the typed result.
#include "CommonProtocol.pb.h"
#include "FuzzInput.h"
#include "HeroProtocol.pb.h"
#include "LoginResult.pb.h"
#include "engine/core/Object.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"

namespace {

template <class T>
GameService::Decoder decoderOf(int& delivered) {
    return [&delivered](google::protobuf::io::CodedInputStream& stream) -> std::function<void()> {
        auto result = std::make_shared<T>(Tavrel::CodedInputStreamExtesion::Read<T>(stream));
        return [&delivered, result] { ++delivered; };
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the result type; the rest is the body as it came over the wire.
    const std::vector<uint8_t> body(data + 1, data + size);
    int delivered = 0, refused = 0;
    engine::Object owner;
    GameService::LocalFailCallBack refusal{&owner, [&refused](ServerShared::ResultCode, const std::string&) {
                                               ++refused;
                                               return true;
                                           }};
    switch (data[0] % 6) {
        case 0:
            GameService::handleReply(body, decoderOf<ProtoMessage::MsgHeroInfoResult>(delivered), refusal);
            break;
        case 1:
            GameService::handleReply(body, decoderOf<ProtoMessage::MsgLoginResult>(delivered), refusal);
            break;
        case 2:
            GameService::handleReply(body, decoderOf<ProtoMessage::MsgBagInfoResult>(delivered), refusal);
            break;
        case 3:
            GameService::handleReply(body, decoderOf<std::string>(delivered), refusal);
            break;
        case 4:
            GameService::handleReply(body, decoderOf<int64_t>(delivered), refusal);
            break;
        default:
            GameService::handleReply(body, decoderOf<bool>(delivered), refusal);
            break;
    }
    // Every reply ends in exactly one of the two roads.
    if (delivered + refused != 1) __builtin_trap();
    return 0;
}
