/*
 * Looks the key up once, on first read; empty keys skip it.
 */
#include "Game/Battle/LangText.h"

#include "framework/ui/text/Lang.h"

const std::string& LangText::get() {
    if (!_done) {
        if (!_text.empty()) _text = Lang::get(_text);
        _done = true;
    }
    return _text;
}
