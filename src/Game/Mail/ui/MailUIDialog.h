#pragma once
// The mail list dialog; see ui/MailScreens.h.

#include "Game/Mail/ui/MailScreens.h"
