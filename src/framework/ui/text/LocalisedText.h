#pragma once
// Table cells that hold a text key are replaced by their localised text on first read and kept.

#include <string>

#include "framework/ui/text/Lang.h"

inline const std::string& localisedOnce(std::string& text, bool& done) {
    if (!done) {
        text = Lang::get(text);
        done = true;
    }
    return text;
}
