#pragma once
// Facts of the installed application that the platform and update layers share.

#include <string>
#include <string_view>

namespace platform {

// The installed application's own version text: setting "app.version", else the build's version.
std::string appVersionText();
// The MD5 digest of the bytes as 32 hexadecimal digits, upper or lower case.
std::string md5Hex(std::string_view bytes, bool upperCase);
// Percent-encodes a form or query value (unreserved characters stay).
std::string urlEncode(std::string_view value);
// True for an http or https address; only those are downloaded from or opened.
bool isWebUrl(std::string_view url);
// True for an address the system may open: a web page or a store page ("market:").
bool isOpenableUrl(std::string_view url);

}  // namespace platform

namespace platform {
// Opens a web or store link in the system's browser or store: through the host, and on the desktop (setting
// "desktop.open_links") with the opener program and the link as its one argument, never through a shell.
// Any other link is refused and logged; answers whether it was opened.
bool openUrl(const std::string& url);
}  // namespace platform
