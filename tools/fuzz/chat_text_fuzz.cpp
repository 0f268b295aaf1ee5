// A chat line as other players write it: pushed as Base64 or read as a history text, resolved as a channel
// resolves it (text keys, guild and country-war notices), made a list record, and shown as the message cell
// shows it: links stripped, rich text laid out, links measured. Whatever the text, nothing crashes and a link
// names a kind that depends on its own parameter only. The sample content is mounted, so the text keys, cities and
// goods a line names resolve as in the game.
#include <stdexcept>
#include <string>

#include "CommonProtocol.pb.h"
#include "FuzzInput.h"
#include "Game/Chat/ChatInfo.h"
#include "Game/Chat/ChatProxy.h"
#include "Game/Chat/ChatText.h"
#include "Game/Chat/ChatViewInfo.h"
#include "Game/Chat/ui/ChatMessageTemplates.h"
#include "SampleContent.h"
#include "engine/render/Canvas.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/text/HyperlinkText.h"

namespace {

// The message cell's text: links stripped and measured, rich text on, laid out in the cell's width.
Tavrel::HyperlinkText& cellText() {
    static Tavrel::HyperlinkText* text = [] {
        engine::Node* root = engine::Node::create("canvas");
        root->addComponent<engine::Canvas>();
        engine::Node* cell = engine::Node::create("cell", root);
        cell->setSizeDelta({420, 1e6f});
        auto* made = cell->addComponent<Tavrel::HyperlinkText>();
        made->setRichText(true);
        made->setHorizontalOverflow(engine::HorizontalOverflow::Wrap);
        return made;
    }();
    return *text;
}

void showLine(const ChatInfoPtr& info) {
    ChatViewInfoPtr view = ChatViewInfo::CreateMessage(info);
    std::string shown = view->display_message();
    Tavrel::HyperlinkText& text = cellText();
    text.setHyperText(shown);
    (void)text.mesh();
    for (const auto& link : text.links()) {
        const int32_t kind = ChatLinkValue(link.name);
        if (kind != ChatLinkValue(std::string(link.name))) __builtin_trap();
        if (!link.name.empty() && link.name.find_first_not_of("0123456789") == std::string::npos &&
            link.name.size() < 9 && kind != std::stoi(link.name))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::mountSampleContent();
    if (size == 0) return 0;
    // The first byte picks the channel and the road; the rest is the text.
    const auto type = static_cast<ChatType>(data[0] % 7);
    const std::string_view text = fuzz::text(data + 1, size - 1);

    ProtoMessage::MsgChatMessageModel model;
    model.set_message(std::string(text));
    model.mutable_user_info()->set_uid("101");
    showLine(ChatInfo::fromHistory(model, type));

    ProtoMessage::MsgChatMessageResult pushed;
    try {
        Tavrel::NetUtil::parseFromHttpStr(std::string(text), pushed);
    } catch (const std::exception&) {
        pushed.Clear();
    }
    showLine(ChatInfo::fromPush(pushed));

    // What the page sends is trimmed once and for all.
    const std::string typed = ChatText::trim(text);
    if (ChatText::trim(typed) != typed) __builtin_trap();
    return 0;
}
