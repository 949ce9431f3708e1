/*
 * Reads and writes each system's chosen heights in QSettings as a six-string list under the
 * system's name.
 */
#include "HeightSettings.h"

#include <QStringList>

std::map<std::string, SystemHeights> StoredHeights(QSettings& store) {
    std::map<std::string, SystemHeights> chosen;
    store.beginGroup("Heights");
    for (const QString& brand : store.childKeys()) {
        const QStringList values = store.value(brand).toStringList();
        float v[6] = {};
        // A wrong count or any figure that fails to parse clears sound and stops the loop, so the
        // entry is dropped rather than half read.
        bool sound = values.size() == 6;
        for (int i = 0; sound && i < 6; ++i)
            v[i] = values[i].toFloat(&sound);
        const SystemHeights heights{v[0], v[1], v[2], v[3], v[4], v[5]};
        if (sound && SoundHeights(heights))
            chosen[brand.toLatin1().toStdString()] = heights;
    }
    store.endGroup();
    return chosen;
}

void StoreHeights(QSettings& store, const std::map<std::string, SystemHeights>& chosen) {
    // The group is cleared first, so a system no longer in chosen leaves no stale entry behind.
    store.remove("Heights");
    store.beginGroup("Heights");
    for (const auto& [brand, h] : chosen) {
        QStringList values;
        for (float v : {h.LevelMm, h.DeckMm, h.ClearanceMm, h.ComfortablePercent, h.MaximumPercent,
                        h.SupportSpanCm})
            values << QString::number(static_cast<double>(v), 'g', 9);
        store.setValue(QString::fromLatin1(brand.c_str()), values);
    }
    store.endGroup();
}
