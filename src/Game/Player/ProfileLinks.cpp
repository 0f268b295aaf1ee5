/*
 * Holds the one shared set of links, built on first use.
 */
#include "Game/Player/ProfileLinks.h"

ProfileLinks& ProfileLinks::instance() {
    static ProfileLinks links;
    return links;
}
