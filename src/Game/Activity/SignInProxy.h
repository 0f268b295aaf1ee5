#pragma once
// The monthly sign-in: what the player can claim today.

#include "engine/core/NotBuiltYet.h"

class SignInProxy {
  public:
    static SignInProxy& getInstance() {
        static SignInProxy proxy;
        return proxy;
    }
    // Whether today's sign-in can still be claimed.
    bool CanRecevie() {
        NotBuiltYet("sign-in");
        return false;
    }
    // Whether the sign-in should greet the player after login: the switch is open and today's entry waits.
    bool CheckShowSignInAfterEnter() {
        NotBuiltYet("sign-in");
        return false;
    }
};
