// The player's profile opens the VIP levels and the gift-code exchange.

#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Player/ProfileHooks.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const ProfileLink kVip{ProfileLinkTo::Vip, +[] { Tavrel::openScreen(VipScreen{}); }};
const ProfileLink kGiftCode{ProfileLinkTo::GiftCode, +[] { Tavrel::openScreen(GiftCodeScreen{}); }};
}  // namespace
