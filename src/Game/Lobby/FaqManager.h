#pragma once
// The help entries behind the features' help buttons: a title and a body by FAQ id, fetched once after login.
// The server sends the body in Japanese only, so in any other language the body is empty.

#include <map>
#include <string>

#include "CommonProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

class FaqManager : public Singleton<FaqManager>, public engine::Object {
  public:
    void Initialize();
    std::string GetFaqTitle(int id) const;
    std::string GetFaqContent(int id) const;
    void _OnResultFaqConfig(const ProtoMessage::MsgFaqConfigResult& result);

  private:
    std::map<int, ProtoMessage::MsgFaqConfig> _faq_dic;
};
