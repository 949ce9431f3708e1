#pragma once
#include "Design.h"

#include <memory>

// A design with copies of its own of its brand and of the empty part, so that
// work away from the window (a report file) reads nothing the window may be
// editing meanwhile. Its parts refer to the copied definitions.
struct DesignCopy {
    std::unique_ptr<L_BRAND> Brand;
    std::unique_ptr<L_PARTDEF> EmptyDef;
    std::unique_ptr<T_DESIGN> Design;
};
DesignCopy CopyWithBrand(const T_DESIGN& design);
