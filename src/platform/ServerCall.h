#pragma once
// Posts to the game server and the version server and reads their reply body: the result code as a protobuf
// varint, then the encoded result (code 1) or the message text (any other code). The request layer of the
// framework will take this over; until then payment, ads and the update flow post through here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/HttpForm.h"

namespace platform {

struct ServerReply {
    uint32_t code = 0;    // 0 also stands for a transport failure or an unreadable body
    std::string payload;  // the result bytes (code 1) or the message text
    bool transportFailed = false;
};

// Splits a reply body; nothing when the leading code cannot be read.
std::optional<ServerReply> parseServerReply(const std::vector<uint8_t>& body);

namespace ServerCall {
using Done = std::function<void(const ServerReply& reply)>;

// The game server's base address (the request layer's, GameService), set by the version check.
void setHostAddress(std::string address);
const std::string& hostAddress();
// The common account fields ("pid", "uid", "token") that the account layer provides; none until it is plugged.
void setCommonFields(std::function<Tavrel::HttpForm()> provider);
Tavrel::HttpForm commonFields();
// The account's user id among the common fields; empty before login.
std::string userId();

// Posts the form to the full address; done runs on the main thread with the reply or the failure.
void postFullUrl(const std::string& url, const Tavrel::HttpForm& form, Done done);
// Posts to the game server: the common fields first, then the form.
void post(const std::string& path, const Tavrel::HttpForm& form, Done done);
// Joins a base address and a path with exactly one slash between them.
std::string join(const std::string& base, const std::string& path);
}  // namespace ServerCall

// A one-value result (a string reply) read from a result payload: a length-delimited text, as the request
// layer reads one; none when the payload is cut short.
std::optional<std::string> readStringValue(const std::string& payload);

}  // namespace platform
