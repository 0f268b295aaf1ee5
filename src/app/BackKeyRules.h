#pragma once
// What the back key does on the game's own screens, handed to the framework's controller once the lobby is
// entered: close the notice or a fight result before any dialog, and after the dialogs leave a boss fight, ask
// whether to quit on the lobby page, or go home from the campaign, hero archive, chat and guild pages.

void installBackKeyRules();
