/*
 * Turns a C++ qualified name into a dotted one: "A::B::C" gives "A.B.C", and a lone colon stays as
 * it is.
 */
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

std::string dottedTypeName(const std::string& cppName) {
    std::string out;
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        if (cppName.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += cppName[i];
        }
    }
    return out;
}

}  // namespace Tavrel
