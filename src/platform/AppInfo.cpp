/*
 * Supplies the version text, MD5 and percent-encoding helpers, and the link checks that openUrl
 * relies on. A link must pass isOpenableUrl before it goes to the host and, if the desktop setting
 * is on, to the opener program.
 */
#include "platform/AppInfo.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Settings.h"

namespace platform {

std::string appVersionText() { return engine::Settings::instance().getString("app.version", CORVALA_VERSION); }

std::string md5Hex(std::string_view bytes, bool upperCase) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3F becomes "3f" or "3F".
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0xf];
    }
    return out;
}

std::string urlEncode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, because a negative char is not valid for isalnum and would index hex out
    // of range. Each byte of a UTF-8 character is encoded by itself, and a space becomes "%20",
    // not "+".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

bool isWebUrl(std::string_view url) {
    return (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) &&
           url.find_first_of(" \t\r\n\"'") == std::string_view::npos;
}

bool isOpenableUrl(std::string_view url) {
    return isWebUrl(url) ||
           (startsWithNoCase(url, "market://") && url.find_first_of(" \t\r\n") == std::string_view::npos);
}

}  // namespace platform

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "platform/HostActivity.h"

extern char** environ;

namespace platform {

bool openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        engine::log::warn("refused to open a link that is no web or store address");
        return false;
    }
    // A host that throws is logged and does not stop the desktop path below.
    try {
        host().call("openUrl", {url});
    } catch (const std::exception& e) {
        engine::log::error("host could not open the link: {}", e.what());
    }
    if (!engine::Settings::instance().getBool("desktop.open_links")) return true;
    std::string program = "xdg-open";
    // posix_spawnp takes non-const pointers, hence the cast. The link stays one argument whatever
    // characters it holds.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Success means that the opener was started; its own result is not waited for.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    return true;
}

}  // namespace platform
