#pragma once
// A developer tool that plays the publisher's server against the game server: role check, goods and gift
// delivery, online users and times, and a chat and login ban. Nothing in the client calls it; its test values are
// settings ("pelmsdk_test.*"). Each reply text goes to the log and to the caller.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PelmsdkPlayer {
    std::string passport;
    int entry_id = 0;
    std::string uid;
    std::string name;
};

namespace testpelmsdk {
using Reply = std::function<void(const std::string& text)>;

void setPlayer(std::function<PelmsdkPlayer()> provider);
void TestOnline(Reply done = {});
void TestRequestGoods(const std::string& cpOrderId, const std::string& productId, const std::string& cpProductId,
                      Reply done = {});
void TestRequestRewards(Reply done = {});
void TestRequestUserOnlie(Reply done = {});
void TestUserTimeShow(Reply done = {});
void BanChatAndLogin(int treatType, Reply done = {});

// A JSON post of the text; answers the reply body, or nothing on a network error.
std::optional<std::string> PostUrl(const std::string& url, const std::string& text);
// A GET with the parameters, values percent-encoded.
std::optional<std::string> Get(const std::string& url, const std::vector<std::pair<std::string, std::string>>& params);
}  // namespace testpelmsdk
