#pragma once
// The application plugs the upper layers into the lower ones' small interfaces: the UI framework's host (screen
// templates, sounds, the local store, restart), the frame pump's module loader, the clock's sync request, the
// not-built-yet toast, the server-halt alert, the login flow's hooks into the game scenes and its versions and
// server type, the account fields of platform calls, the language of name limits, and where platform prompts and
// ad sounds go.

namespace app {

// Once per process, before the start-up sequence runs.
void installHosts();

}  // namespace app
