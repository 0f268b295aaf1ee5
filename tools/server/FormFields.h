#pragma once
// Form fields in the order they were sent, and the URL form encoding both ends of the stand-in use.
// The order matters: requests are recorded and compared field by field as the client built them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Splits "a=1&b=two+words" into its fields, decoding "+" and "%XX"; a bad escape is kept as written.
FormFields parseForm(std::string_view encoded);
std::string encodeForm(const FormFields& fields);
std::string decodeComponent(std::string_view text);
std::string encodeComponent(std::string_view text);
// The first value of `name`, if the field was sent.
std::optional<std::string> fieldValue(const FormFields& fields, std::string_view name);

}  // namespace standin
