#pragma once
#include "defs/SystemHeights.h"

#include <QSettings>
#include <map>
#include <string>

// Each system's heights the user set, as six numbers in the "C" format under
// the system's name in the group "Heights": level, deck, clearance (mm),
// comfortable and maximum gradient (%), support span (cm). A list that is
// not six sound numbers is not taken.
std::map<std::string, SystemHeights> StoredHeights(QSettings& store);
void StoreHeights(QSettings& store, const std::map<std::string, SystemHeights>& chosen);
