#pragma once
// The PC-store edition's account and payment: the store's launcher hands over a viewer id and a one-time token;
// the client then reports the install, logs in, refreshes the token hourly, reports the entered server, submits
// point purchases and opens the customer-service page, all as web form posts to the publisher's services,
// signed (lower-case MD5) with a key the game server hands out. Nothing else in the client starts this flow.
//
// A call whose transport fails is sent again, three attempts in all, under one hold of the waiting indicator;
// the third failure lets input go and shows the network dialog, whose confirm starts a new series.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

struct DMMPlayer {
    std::string entryId;
    std::string roleId;
    int level = 0;
    std::string name;
};

class DMMManager : public engine::Object {
  public:
    static constexpr int kAttempts = 3;
    static constexpr int kRefreshSeconds = 3600;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static DMMManager& Instance();

    // Reads the launcher's name=value arguments.
    void ReadLauncherArgs(const std::vector<std::string>& args);
    void RequestMd5Key(std::function<void()> done);
    void StartGameInstallInfo(std::function<void()> done);
    void _RequestDMMLogin(std::function<void()> done);
    void _OnUpdateToken();
    void RefreshToken();
    void RequestDMMAddServer();
    void RequestDMMBuyGoods(const std::string& cpOrderId, const std::string& localMoney, const std::string& productId,
                            const std::string& productDesc);
    void RequestKeFu();
    std::string _GetForward() const;
    // The base address, "?", and the fields as name=value joined by "&", every value percent-encoded.
    static std::string _GetDMMHtml(const std::string& base, const Fields& fields);
    static std::string GetMd5String(const std::string& text);
    static void setPlayer(std::function<DMMPlayer()> provider);

    std::string token, view_id, md5_key, env = "product";
    int requestFailures() const { return _dmm_request_num; }

  private:
    struct Call {
        std::string url;
        Fields fields;
        std::function<void(const std::string& reply)> onReply;
        bool refresh = false;
        bool waiting = true;
    };
    void send(Call call);
    void startSeries(Call call);
    std::string sign(const std::vector<std::string>& values) const;
    Fields common(int32_t timeStamp) const;
    std::string uid() const;

    std::string _login_account, _login_token;
    int _dmm_request_num = 0;
    int _dmm_refresh_num = 0;
};
