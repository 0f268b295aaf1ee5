#pragma once
// What the generator knows about widget kinds and styles: read from the *.layout-schema.json files of every
// layer and from the theme file.
//
// A schema file:
//   { "kinds": { "Button": {
//       "type": "engine::Button", "header": "engine/ui/Button.h",
//       "attributes": { "text": "text", "interactable": "bool", "transition": "enum:none|tint|sprite" },
//       "events": [ { "member": "onClick", "handler": "_OnClick{key}", "args": [], "pass": true,
//                     "sound": "btn_click" } ] } } }
// Attribute types: text, number, bool, pair ("x,y"), color ("#RRGGBB[AA]", a name, or "@themeColour"),
// padding (1 or 4 numbers), list (any), enum:a|b|c. An event handler gets the event's arguments when "pass"
// is true, none otherwise; "sound" makes its body post that sound event. "like": "Button" lets a kind take
// another kind's attributes and styles besides its own (a button type of a higher layer).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bindgen {

struct EventSchema {
    std::string member;
    std::string handler;  // "{key}" is replaced by the key
    std::vector<std::string> args;
    bool pass = true;
    std::string sound;
};

struct KindSchema {
    std::string name;
    std::string type;
    std::string header;
    // A kind whose attributes and styles this one takes too; empty: none.
    std::string like;
    std::map<std::string, std::string> attributes;
    std::vector<EventSchema> events;
};

struct Schema {
    std::map<std::string, KindSchema> kinds;
    // Style name -> the kind it is for (empty: any kind).
    std::map<std::string, std::string> styles;
    std::set<std::string> colors;
};

// Adds a schema file's kinds (or the theme's styles and colours); returns an error text, empty when fine.
std::string loadSchemaFile(Schema& schema, const std::string& path);
std::string loadThemeFile(Schema& schema, const std::string& path);
std::string loadSchemaText(Schema& schema, const std::string& text, const std::string& origin);
std::string loadThemeText(Schema& schema, const std::string& text, const std::string& origin);

}  // namespace bindgen
