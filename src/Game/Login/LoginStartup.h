#pragma once
// The feature start-ups that run once the push server has verified the login, in the order the game needs
// them. There is one ordered list of named steps (see LoginStartup.cpp); each feature plugs its step in under
// its name from its own code, and the list decides when it runs:
//
//   LoginStartup::add("MailCommand.initialize", [] { MailCommand::initialize(); });
//   LoginStartup::addGate("User.initialize", [](auto done) { User::initialize(std::move(done)); });
//
// Three steps gate what follows: "User.initialize" (the second wave waits for the user data),
// "ActivityControll.Initialize" and "LinkActivityProxy.Initialize" (the third wave waits for both lists). Two
// more take a continuation that runs a follow-up list: "HeroCommand.reloadHeroData" and
// "AnimalCommand.ReloadAnimalData". A gate nobody plugged in is passed at once. A name that is
// not in the list is refused with an error. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LoginStartup {
  public:
    using Step = std::function<void()>;
    using Gate = std::function<void(std::function<void()> done)>;

    // False (and an error logged) when the name is not one of the list's.
    static bool add(std::string_view name, Step step);
    static bool addGate(std::string_view name, Gate gate);
    static bool known(std::string_view name);
    // Whether a feature has plugged its step in under that name.
    static bool isPlugged(std::string_view name);

    // Runs the first wave, then firstWaveEnd; the second wave follows the user data (and the end of the first),
    // the third both activity lists. enterLobby runs at the start of the third wave.
    static void run(std::function<void()> firstWaveEnd, std::function<void()> enterLobby);
    // The names in list order, for tests and the developer console.
    static std::vector<std::string> names();
};
