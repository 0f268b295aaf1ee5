#pragma once
// A message from its text form, for tests that write a reply or a record as the server's text would read:
// a text that does not parse fails the test, naming the text.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

namespace textmessage {

template <class Message>
Message parsed(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

}  // namespace textmessage
