/*
 * Opens libcurl with dlopen while the program runs, fills a table of function pointers through
 * dlsym and runs the library's global start-up. Both entry points go through the same once_flag,
 * so the work is done a single time whichever thread comes first. The outcome, table or error
 * text, stays in one process-wide object that is written inside that one-time call and read after
 * it.
 */
#include "engine/net/WebLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {
namespace {

constexpr const char* kWebLibraryFile = "libcurl.so.4";

struct Opened {
    WebLibrary calls;
    std::string error;  // empty once opened and started
};

// Allocated and never freed, so the detached opening thread can still write here while static
// objects are destroyed at exit.
Opened& opened() {
    static Opened* o = new Opened;
    return *o;
}

std::once_flag& openOnce() {
    static std::once_flag* once = new std::once_flag;
    return *once;
}

std::atomic<bool>& ready() {
    static std::atomic<bool> r{false};
    return r;
}

template <class F>
bool bind(void* library, F& fn, const char* name) {
    fn = reinterpret_cast<F>(::dlsym(library, name));
    return fn != nullptr;
}

// Failures are stored rather than thrown: an exception would leave the once_flag unset and, on the
// detached thread, end the program.
void open() {
    Opened& o = opened();
    void* library = ::dlopen(kWebLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        o.error = std::string("the web library could not be opened: ") + (why ? why : kWebLibraryFile);
        return;
    }
    WebLibrary& c = o.calls;
    decltype(&::curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing name and leaves the later fields null; the stored error
    // then keeps webLibrary() from handing out the half-filled table.
    const bool bound =
        bind(library, globalInit, "curl_global_init") && bind(library, c.easy_init, "curl_easy_init") &&
        bind(library, c.easy_setopt, "curl_easy_setopt") && bind(library, c.easy_getinfo, "curl_easy_getinfo") &&
        bind(library, c.easy_perform, "curl_easy_perform") && bind(library, c.easy_cleanup, "curl_easy_cleanup") &&
        bind(library, c.easy_strerror, "curl_easy_strerror") && bind(library, c.multi_init, "curl_multi_init") &&
        bind(library, c.multi_add_handle, "curl_multi_add_handle") &&
        bind(library, c.multi_remove_handle, "curl_multi_remove_handle") &&
        bind(library, c.multi_perform, "curl_multi_perform") && bind(library, c.multi_wait, "curl_multi_wait") &&
        bind(library, c.multi_info_read, "curl_multi_info_read") &&
        bind(library, c.multi_cleanup, "curl_multi_cleanup") && bind(library, c.mime_init, "curl_mime_init") &&
        bind(library, c.mime_free, "curl_mime_free") && bind(library, c.mime_addpart, "curl_mime_addpart") &&
        bind(library, c.mime_name, "curl_mime_name") && bind(library, c.mime_filename, "curl_mime_filename") &&
        bind(library, c.mime_type, "curl_mime_type") && bind(library, c.mime_data, "curl_mime_data") &&
        bind(library, c.slist_append, "curl_slist_append") && bind(library, c.slist_free_all, "curl_slist_free_all");
    if (!bound) {
        o.error = std::string("the web library lacks a call: ") + kWebLibraryFile;
        return;
    }
    // Started before any transfer, and once: the library's start-up is not safe beside its other calls.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) o.error = "the web library could not start";
}

}  // namespace

void openWebLibraryBeside() {
    static std::atomic<bool> started{false};
    // exchange returns the old value, so of several threads calling at once just one starts a
    // thread.
    if (ready().load(std::memory_order_acquire) || started.exchange(true)) return;
    // Left to run on its own: a program that ends first does not wait for it, and a caller waits through the
    // one-time flag, which holds the others until the opening is done.
    std::thread([] { std::call_once(openOnce(), open); }).detach();
}

const WebLibrary& webLibrary() {
    // The flag says that the attempt is over, not that it succeeded, hence the error check on
    // every call. The release store pairs with this acquire load, so a thread that skips call_once
    // still sees the finished table.
    if (!ready().load(std::memory_order_acquire)) {
        std::call_once(openOnce(), open);
        ready().store(true, std::memory_order_release);
    }
    const Opened& o = opened();
    if (!o.error.empty()) throw std::runtime_error(o.error);
    return o.calls;
}

}  // namespace engine
