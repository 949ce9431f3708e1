/*
 * Carries the user's options between the application and a QSettings store, one value name for
 * each option. Typed helpers fix the stored form of each value and make reading forgiving: an
 * absent value, or one of another type, leaves the current value in place. ReadSettings reads only
 * after a previous run has set the FreshInstall marker to 0, and it sets the marker itself before
 * reading. WriteSettings stores every value, while WriteRecentFiles stores the recent list on its
 * own. The car and the quick keys are checked before any of their values is taken.
 */
#include "Settings.h"

#include "Appl.h"
#include "HeightSettings.h"
#include "render/TrueScale.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>

namespace {

// Bools are 32-bit integers 0 or 1, read as true when not 0; floats are
// 8-byte binary values holding an IEEE double.
void WriteBool(QSettings& store, const char* name, bool value) {
    // ReadBool reads the value back through ReadInt, so any integer other than 0 counts as true.
    store.setValue(name, value ? 1 : 0);
}
void WriteInt(QSettings& store, const char* name, int value) {
    store.setValue(name, value);
}
void WriteText(QSettings& store, const char* name, const std::string& value) {
    store.setValue(name, QString::fromLatin1(value.c_str()));
}
void WriteFloat(QSettings& store, const char* name, float value) {
    // Widening to double gives the value 8 bytes; ReadFloat refuses a byte array of any other
    // size.
    const double wide = value;
    store.setValue(name, QByteArray(reinterpret_cast<const char*>(&wide), sizeof wide));
}

// Each reader leaves its target alone when the value is absent or not of its type.
void ReadInt(QSettings& store, const char* name, int& target) {
    bool ok = false;
    // toInt gives 0 for a missing name; checking contains and ok keeps the target's value instead.
    const int value = store.value(name).toInt(&ok);
    if (store.contains(name) && ok)
        target = value;
}
void ReadBool(QSettings& store, const char* name, bool& target) {
    // Seeding with the current value means an absent name leaves it as it was: true stays true.
    int value = target ? 1 : 0;
    ReadInt(store, name, value);
    target = value != 0;
}
void ReadText(QSettings& store, const char* name, std::string& target) {
    const QVariant value = store.value(name);
    if (store.contains(name) && value.canConvert<QString>())
        target = value.toString().toLatin1().toStdString();
}
void ReadFloat(QSettings& store, const char* name, float& target) {
    const QByteArray bytes = store.value(name).toByteArray();
    double wide = 0;
    // A value of any other length, 4 bytes for example, is ignored rather than misread.
    if (!store.contains(name) || bytes.size() != sizeof wide)
        return;
    std::memcpy(&wide, bytes.constData(), sizeof wide);
    target = static_cast<float>(wide);
}

// Value names of the recent file slots, in the order of appl.RecentFiles.
const char* const LAST_FILES[RECENT_FILE_COUNT] = {"LastFile1", "LastFile2", "LastFile3",
                                                   "LastFile4"};

// The car: a preset's name, or "Custom" with its four values.
void ReadCar(QSettings& store, CarPreset& car) {
    // Starting from the current name means a missing Car value keeps the current car.
    std::string name = car.Name;
    ReadText(store, "Car", name);
    // A preset takes its own values; any stored Car numbers are ignored for it.
    if (const CarPreset* preset = FindCarPreset(name)) {
        car = *preset;
        return;
    }
    if (name != CUSTOM_CAR)
        return;
    // A missing value stays 0 and passes only when 0 lies in the range; the negated test also
    // refuses NaN.
    float values[] = {0, 0, 0, 0};
    const char* const names[] = {"CarTopSpeed", "CarAcceleration", "CarBraking", "CarLateral"};
    for (int i = 0; i < 4; ++i) {
        ReadFloat(store, names[i], values[i]);
        if (!(values[i] >= CAR_LEAST && values[i] <= CAR_MOST))
            return; // a damaged value: the car stays as it was
    }
    // The car changes only after all four values have passed.
    car = {CUSTOM_CAR, {values[0], values[1], values[2], values[3]}};
}

void WriteCar(QSettings& store, const CarPreset& car) {
    WriteText(store, "Car", car.Name);
    // The values are written for presets too; ReadCar ignores them then.
    WriteFloat(store, "CarTopSpeed", static_cast<float>(car.Values.TopSpeed));
    WriteFloat(store, "CarAcceleration", static_cast<float>(car.Values.Acceleration));
    WriteFloat(store, "CarBraking", static_cast<float>(car.Values.Braking));
    WriteFloat(store, "CarLateral", static_cast<float>(car.Values.Lateral));
}

// The fresh-install marker: a previous run wrote the values.
bool WrittenBefore(QSettings& store) {
    // The default 1 makes a store without the marker, as on a first run, count as not written.
    int marker = 1;
    ReadInt(store, "FreshInstall", marker);
    return marker == 0;
}

// The quick keys of each brand the user bound, as a list of nine codes under
// the brand's name; a list of another length is not taken.
void ReadQuickKeys(QSettings& store, A_APPL& appl) {
    store.beginGroup("QuickKeys");
    // Each child key is a brand's name; a brand read here replaces that brand's entry, and brands
    // missing from the store keep theirs.
    for (const QString& brand : store.childKeys()) {
        const QStringList codes = store.value(brand).toStringList();
        if (codes.size() != QUICK_KEY_COUNT)
            continue;
        QuickKeySet keys;
        for (int k = 0; k < QUICK_KEY_COUNT; ++k)
            keys[k] = codes[k].toLatin1().toStdString();
        appl.QuickKeys[brand.toLatin1().toStdString()] = keys;
    }
    store.endGroup();
}

void WriteQuickKeys(QSettings& store, const A_APPL& appl) {
    // Removing the group first keeps a brand dropped from appl.QuickKeys from staying in the
    // store.
    store.remove("QuickKeys");
    store.beginGroup("QuickKeys");
    for (const auto& [brand, keys] : appl.QuickKeys) {
        QStringList codes;
        for (const std::string& code : keys)
            codes << QString::fromLatin1(code.c_str());
        store.setValue(QString::fromLatin1(brand.c_str()), codes);
    }
    store.endGroup();
}

void ReadValues(A_APPL& appl, QSettings& store) {
    C_VIRELDO& design = appl.Design;
    ReadBool(store, "WizardStartup", appl.WizardStartup);
    ReadBool(store, "PrintMono", appl.PrintMono);
    ReadBool(store, "Metric", appl.Metric);
    ReadInt(store, "WindowState", appl.StoredWindowState);
    ReadInt(store, "PaletteWidth", appl.PaletteWidth);
    ReadQuickKeys(store, appl);
    // The stored heights replace ChosenHeights outright.
    appl.ChosenHeights = StoredHeights(store);
    ReadText(store, "Brand", appl.StoredBrand);
    ReadText(store, "Room", appl.StoredRoom);
    ReadText(store, "Language", appl.Language);
    ReadBool(store, "Ruler", design.Ruler);
    ReadBool(store, "Filled", design.Filled);
    ReadBool(store, "ColorLanes", design.ColorLanes);
    ReadBool(store, "ShowPoints", design.ShowPoints);
    ReadBool(store, "ShowPartCodes", design.ShowPartCodes);
    ReadBool(store, "PaletteCodes", appl.Palette.ShowPartCodes);
    ReadBool(store, "ShowHeights", design.ShowHeights);
    // An empty name goes to StyleFromName when no style is stored; what that does to OutputStyle
    // is up to StyleFromName.
    std::string style;
    ReadText(store, "TrueScaleStyle", style);
    StyleFromName(style, appl.OutputStyle);
    ReadCar(store, appl.RaceCar);
    ReadBool(store, "ColorOutOfStock", design.ColorOutOfStock);
    ReadBool(store, "ShowOutOfStock", design.ShowOutOfStock);
    ReadText(store, "LastUsedPath", appl.LastUsedPath);
    // Earlier versions stored the program's own folder before the user had
    // chosen one: that is no choice.
    if (appl.LastUsedPath == appl.ProgramDir)
        appl.LastUsedPath.clear();
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        ReadText(store, LAST_FILES[i], appl.RecentFiles[i]);
    ReadBool(store, "DesignGrid", design.Grid);
    ReadFloat(store, "DesignXGrid", design.GridX);
    ReadFloat(store, "DesignYGrid", design.GridY);
    ReadBool(store, "RoomGrid", appl.Room.Grid);
    ReadFloat(store, "RoomXGrid", appl.Room.GridX);
    ReadFloat(store, "RoomYGrid", appl.Room.GridY);
    ReadBool(store, "DefineGrid", appl.Define.Grid);
    ReadFloat(store, "DefineXGrid", appl.Define.GridX);
    ReadFloat(store, "DefineYGrid", appl.Define.GridY);
}

void WriteRecent(QSettings& store, const A_APPL& appl) {
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        WriteText(store, LAST_FILES[i], appl.RecentFiles[i]);
}

} // namespace

void ReadSettings(A_APPL& appl, QSettings& store) {
    // The marker is read before it is overwritten; writing 0 and syncing at once means the next
    // start reads the values even if this run never reaches WriteSettings.
    const bool written = WrittenBefore(store);
    WriteInt(store, "FreshInstall", 0);
    store.sync();
    if (written)
        ReadValues(appl, store);
}

std::string StoredLanguage(QSettings& store) {
    // Reads the marker but does not write it; ReadSettings does that later.
    std::string language;
    if (WrittenBefore(store))
        ReadText(store, "Language", language);
    return language;
}

void WriteRecentFiles(const A_APPL& appl) {
    // The temporary store writes out when it is destroyed at the end of the statement.
    WriteRecent(*OpenSettings(appl.SettingsFile), appl);
}

void WriteSettings(A_APPL& appl, QSettings& store, int windowState) {
    const C_VIRELDO& design = appl.Design;
    WriteBool(store, "PrintMono", appl.PrintMono);
    WriteBool(store, "Metric", appl.Metric);
    // A design without a brand stores an empty name.
    WriteText(store, "Brand", design.Design.Brand ? design.Design.Brand->Name : "");
    WriteText(store, "Room", appl.Room.RoomFileName);
    WriteText(store, "Language", appl.Language);
    WriteInt(store, "WindowState", windowState);
    WriteInt(store, "PaletteWidth", appl.PaletteWidth);
    WriteQuickKeys(store, appl);
    StoreHeights(store, appl.ChosenHeights);
    WriteBool(store, "Ruler", design.Ruler);
    WriteBool(store, "ColorLanes", design.ColorLanes);
    WriteBool(store, "Filled", design.Filled);
    WriteBool(store, "ShowPoints", design.ShowPoints);
    WriteBool(store, "ShowPartCodes", design.ShowPartCodes);
    WriteBool(store, "PaletteCodes", appl.Palette.ShowPartCodes);
    WriteBool(store, "ShowHeights", design.ShowHeights);
    WriteText(store, "TrueScaleStyle", StyleName(appl.OutputStyle));
    WriteCar(store, appl.RaceCar);
    WriteBool(store, "ShowOutOfStock", design.ShowOutOfStock);
    WriteBool(store, "ColorOutOfStock", design.ColorOutOfStock);
    WriteText(store, "LastUsedPath", appl.LastUsedPath);
    WriteRecent(store, appl);
    WriteFloat(store, "DesignZoom", design.Zoom);
    WriteBool(store, "WizardStartup", appl.WizardStartup);
    WriteBool(store, "DesignGrid", design.Grid);
    WriteFloat(store, "DesignXGrid", design.GridX);
    WriteFloat(store, "DesignYGrid", design.GridY);
    WriteBool(store, "RoomGrid", appl.Room.Grid);
    WriteFloat(store, "RoomXGrid", appl.Room.GridX);
    WriteFloat(store, "RoomYGrid", appl.Room.GridY);
    WriteBool(store, "DefineGrid", appl.Define.Grid);
    WriteFloat(store, "DefineXGrid", appl.Define.GridX);
    WriteFloat(store, "DefineYGrid", appl.Define.GridY);
    // Pushes every value to the store before returning.
    store.sync();
}
