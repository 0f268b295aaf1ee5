#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace Tavrel {

// One form value, held as the text that goes on the wire: numbers in decimal, Booleans as "True" and "False".
class HttpParam {
  public:
    HttpParam(std::string text) : text_(std::move(text)) {}
    HttpParam(const char* text) : text_(text ? text : "") {}
    HttpParam(bool value) : text_(value ? "True" : "False") {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) HttpParam(T value) : text_(std::to_string(value)) {}
    HttpParam(double value);

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Form fields, sent in insertion order.
using HttpForm = std::vector<std::pair<std::string, HttpParam>>;

engine::HttpFields toHttpFields(const HttpForm& form);

}  // namespace Tavrel
