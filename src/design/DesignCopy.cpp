#include "DesignCopy.h"

#include <functional>

namespace {

// The index of a definition among the brand's parts; -1 for any other.
int IndexIn(const L_BRAND& brand, const L_PARTDEF* def) {
    const std::less<const L_PARTDEF*> before;
    const L_PARTDEF* first = brand.Parts.data();
    if (before(def, first) || !before(def, first + brand.PartCount))
        return -1;
    return static_cast<int>(def - first);
}

} // namespace

DesignCopy CopyWithBrand(const T_DESIGN& design) {
    DesignCopy copy;
    copy.EmptyDef = std::make_unique<L_PARTDEF>(*design.EmptyDef());
    copy.Design = std::make_unique<T_DESIGN>(copy.EmptyDef.get());
    *copy.Design = design;
    if (design.Brand)
        copy.Brand = std::make_unique<L_BRAND>(*design.Brand);
    copy.Design->Brand = copy.Brand.get();
    for (T_TRACK& track : copy.Design->Tracks) {
        track.EmptyDef = copy.EmptyDef.get();
        for (int i = 0; i < track.PartCount; ++i) {
            T_PART& part = track.Parts[i];
            const int index = design.Brand ? IndexIn(*design.Brand, part.Def) : -1;
            // A part of no definition of the brand stands as the empty part.
            part.Def = index >= 0 ? &copy.Brand->Parts[index] : copy.EmptyDef.get();
        }
    }
    return copy;
}
