#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Picture.h"
#include "framework/net/HttpForm.h"

namespace Tavrel {

// The client's HTTP transfers: GET, form POST, image upload and download. A call returns at once; its transfer
// runs beside the game and its callback runs on the main thread in the frame that sees it finish. Any number
// run at once, in any order. Starting the game over (engine/core/StartOver.h) cancels every call of the run it
// ends: no callback of theirs runs, so no answer of an ended run reaches the objects of the next. A failure (no
// connection, time-out, HTTP status of 400 or above) is one debug line and the callback's failure form; nothing is
// raised. Query values named like secrets (token, sign) are masked in those lines.
class HttpService {
  public:
    using HttpStringCallback = std::function<void(std::optional<std::string> result)>;
    using HttpBytesCallback = std::function<void(std::optional<std::vector<uint8_t>> result)>;
    using DownloadImageCallback = std::function<void(std::optional<engine::Picture> texture)>;
    using SuccessCallback = std::function<void(const std::vector<uint8_t>& body)>;
    using FailCallback = std::function<void(const std::string& error)>;

    // No transfer may take longer than this; a waiting indicator frees one request only, so a reply that never
    // comes must end somewhere.
    static constexpr int kTimeoutSeconds = 20;

    static HttpService& Instance();

    void get(const std::string& url, HttpStringCallback http_callback);
    void post(const std::string& url, const HttpForm& post_data);
    void post(const std::string& url, const HttpForm& post_data, HttpStringCallback http_callback);
    void postBytes(const std::string& url, const HttpForm& post_data, HttpBytesCallback http_callback);
    // The game-server road: success gets the body bytes; failure gets the localised "NET_ERROR" text.
    void Post(const std::string& url, const HttpForm& post_data, SuccessCallback success_callback,
              FailCallback fail_callback);
    // Sends the picture as PNG in a multipart part named "picture"; success gets the empty text.
    void uploadImage(const std::string& url, const engine::Picture& image, const std::string& file_name,
                     const std::string& file_type, HttpStringCallback http_callback);
    void downloadImage(const std::string& url, DownloadImageCallback download_image_callback);

    // Run when a GET or POST starts, and after the callback of get and the lower-case post forms.
    std::function<void()> on_start_rpc_callback;
    std::function<void()> on_end_rpc_callback;

    size_t inFlight() const;
    // Runs once per frame from the frame pump.
    void poll();

    // The url with the values of secret query parameters masked, for log lines.
    static std::string redactUrl(const std::string& url);

  private:
    HttpService();
    // Starts a transfer; done runs on the main thread with the result, after the failure has been logged.
    void transfer(const char* kind, engine::HttpRequest request, std::function<void(engine::HttpResult&&)> done);

    std::unique_ptr<engine::HttpClient> client_;
};

}  // namespace Tavrel
