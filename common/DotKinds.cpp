/*
 * Maps dot kinds to user names through one table indexed by kind value; DotKindFromName searches
 * only kinds 1..5, so "none" gives -1.
 */
#include "DotKinds.h"

#include <cstring>

namespace vixo {

namespace {
constexpr const char* kKindNames[] = {"none", "S", "M", "L", "hidden", "LL"};
}

const char* DotKindName(int kind) {
    return kind >= 0 && kind <= kDotLL ? kKindNames[kind] : "?";
}

int DotKindFromName(const char* name) {
    for (int kind = kDotS; kind <= kDotLL; ++kind) {
        if (std::strcmp(name, kKindNames[kind]) == 0) return kind;
    }
    return -1;
}

}  // namespace vixo
