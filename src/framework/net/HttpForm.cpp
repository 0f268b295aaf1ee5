/*
 * Turns number values into text and copies form fields, in order, into the engine's request type.
 */
#include "framework/net/HttpForm.h"

#include <fmt/format.h>

namespace Tavrel {

// fmt writes the shortest digits that read back as the same double: 0.1 gives "0.1".
HttpParam::HttpParam(double value) : text_(fmt::format("{}", value)) {}

engine::HttpFields toHttpFields(const HttpForm& form) {
    engine::HttpFields fields;
    fields.reserve(form.size());
    for (const auto& [name, value] : form) fields.emplace_back(name, value.text());
    return fields;
}

}  // namespace Tavrel
