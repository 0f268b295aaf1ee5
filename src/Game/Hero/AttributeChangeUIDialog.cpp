/*
 * Both alerts only pass one shared label to NotBuiltYet; none of their arguments is read here.
 */
#include "Game/Hero/AttributeChangeUIDialog.h"

#include "engine/core/NotBuiltYet.h"

void AttributeChangeUIDialog::alertAttribute(ServerShared::AttributeType kind, int32_t attr_type, int32_t change) {
    NotBuiltYet("attribute change display");
}

void AttributeChangeUIDialog::alertHeroGroup(const HeroGroupConfig& group) { NotBuiltYet("attribute change display"); }
