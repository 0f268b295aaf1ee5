/*
 * Picks the text form by type; in the abbreviated form the number's size then picks the unit.
 */
#include "framework/core/Num2StrUtil.h"

#include "engine/util/Number.h"

namespace Tavrel::Num2StrUtil {
namespace {

constexpr std::int64_t kThousandsFrom = 10000;
constexpr std::int64_t kMillionsFrom = 100000000;

}  // namespace

std::string fromNumber(std::int64_t number, NumberFormatType type) {
    switch (type) {
        case NumberFormatType::DEFUALT:
            return std::to_string(number);
        case NumberFormatType::SPILT:
            return engine::groupedDigits(number);
        case NumberFormatType::UNIT:
            // The smaller limit is tested first. Negative numbers stop here and stay plain, while
            // 12345 goes on to 12.345 and reads "12.3k".
            if (number < kThousandsFrom) return std::to_string(number);
            if (number < kMillionsFrom) return engine::numberTextUpTo(static_cast<float>(number) / 1000.0f, 1) + "k";
            return engine::numberTextUpTo(static_cast<float>(number) / 1000000.0f, 1) + "M";
    }
    return {};
}

}  // namespace Tavrel::Num2StrUtil
