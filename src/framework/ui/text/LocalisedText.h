#pragma once
// A table cell that holds a text key. A row reads it like any other column (`row.read(0, id, _name, ...)`);
// the first get() replaces the key by its text in the player's language, and later calls return the kept text.
//
//   Tavrel::LocalisedText _name;
//   const std::string& name() { return _name.get(); }

#include <string>
#include <utility>

#include "framework/ui/text/Lang.h"

namespace Tavrel {

class LocalisedText {
  public:
    LocalisedText() = default;
    explicit LocalisedText(std::string key) : _text(std::move(key)) {}

    // A newly read key; the next get() looks it up.
    void setKey(std::string key) {
        _text = std::move(key);
        _localised = false;
    }
    const std::string& get() const {
        if (!_localised) {
            _text = Lang::get(_text);
            _localised = true;
        }
        return _text;
    }

  private:
    mutable std::string _text;
    mutable bool _localised = false;
};

}  // namespace Tavrel
