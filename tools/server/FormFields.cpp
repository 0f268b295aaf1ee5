/*
 * Turns URL form text into ordered name and value pairs and back. parseForm cuts at '&' and '='
 * before it decodes, so an encoded separator inside a value stays part of that value. encodeForm
 * escapes each part before joining them, and what it writes parses back to the same fields.
 */
#include "FormFields.h"

namespace standin {
namespace {

// -1 makes decodeComponent keep the '%' as an ordinary character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string decodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // Both digits must lie inside the text: "%41" becomes "A", while "%4" passes through
        // unchanged.
        if (c == '%' && i + 2 < text.size()) {
            int high = hexDigit(text[i + 1]);
            int low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string encodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, so that c >> 4 is 0 to 15 for bytes above 0x7f too.
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

FormFields parseForm(std::string_view encoded) {
    FormFields fields;
    while (!encoded.empty()) {
        size_t end = encoded.find('&');
        std::string_view pair = encoded.substr(0, end);
        // Without the npos test, end + 1 would wrap to 0 and the loop would read the same text for
        // ever.
        encoded = end == std::string_view::npos ? std::string_view{} : encoded.substr(end + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            // Encoded again, such a field is written "name=".
            fields.emplace_back(decodeComponent(pair), "");
        } else {
            // Only the first '=' splits: "a=b=c" is a with the value "b=c".
            fields.emplace_back(decodeComponent(pair.substr(0, eq)), decodeComponent(pair.substr(eq + 1)));
        }
    }
    return fields;
}

std::string encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += encodeComponent(name);
        out += '=';
        out += encodeComponent(value);
    }
    return out;
}

std::optional<std::string> fieldValue(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return std::nullopt;
}

}  // namespace standin
