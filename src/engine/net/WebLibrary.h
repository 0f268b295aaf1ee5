#pragma once
// The web transfer library, opened while the program runs rather than by the loader before main: with secure
// transport, directories and logins it brings over twenty libraries, which the loader mapped and resolved on the
// main thread before anything else. `openBeside` starts opening it on a thread of its own as the client starts,
// beside the window, the content and the tables; the first call that needs it waits for that thread, or opens it
// itself when nothing started it. Every call into the library goes through `webLibrary()`.
//
//   engine::webLibrary().easy_setopt(easy, CURLOPT_URL, url.c_str());

#include <curl/curl.h>

namespace engine {

struct WebLibrary {
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_wait) multi_wait = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_mime_init) mime_init = nullptr;
    decltype(&::curl_mime_free) mime_free = nullptr;
    decltype(&::curl_mime_addpart) mime_addpart = nullptr;
    decltype(&::curl_mime_name) mime_name = nullptr;
    decltype(&::curl_mime_filename) mime_filename = nullptr;
    decltype(&::curl_mime_type) mime_type = nullptr;
    decltype(&::curl_mime_data) mime_data = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// Starts opening the library on a thread of its own, once; nothing when it is open or being opened.
void openWebLibraryBeside();

// The library, opened and started; waits for the thread `openWebLibraryBeside` started. Throws
// std::runtime_error, on every call, when the library cannot be opened or lacks a call.
const WebLibrary& webLibrary();

}  // namespace engine
