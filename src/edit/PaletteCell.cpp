/*
 * Turns a brand's part definitions into the words a palette cell shows: the stock look and its
 * corner mark, the tool tip and the group heading. Lengths are held in centimetres and shown in
 * centimetres or inches according to the metric flag. StockMark reads the look from StockLookOf,
 * so the mark and the look always describe the same case.
 */
#include "PaletteCell.h"

#include "base/UiText.h"
#include "defs/SharedPiece.h"
#include "design/Design.h"

#include <cmath>

namespace {

constexpr double CM_PER_INCH = 2.54;

// A brand keeps stock when any part has a positive Stock; with none, every look is Plain.
bool BrandKeepsStock(const L_BRAND& brand) {
    for (int i = 0; i < brand.PartCount; ++i)
        if (brand.Parts[i].Stock > 0)
            return true;
    return false;
}

// A length in the user's units, as the arguments of "%1 %2".
std::string Amount(float centimetres, bool metric) {
    // Metric uses one decimal and inches use two: 25.4 cm gives "10.00" in.
    return metric ? Texts::Number(centimetres, 1) : Texts::Number(centimetres / CM_PER_INCH, 2);
}

const char* Unit(bool metric) {
    return metric ? "cm" : "in";
}

// 45 rather than 45.0; 22.5 as it is.
std::string Degrees(QuarterDegrees angle) {
    // The angle is in quarter degrees: 180 gives "45", 90 gives "22.5" with one decimal, and 45
    // gives "11.25" with two.
    return angle % 4 == 0 ? std::to_string(angle / 4)
                          : Texts::Number(angle / 4.0, angle % 2 == 0 ? 1 : 2);
}

std::string ShapeLine(const L_PARTDEF& def, uint8_t status, bool metric) {
    // The radius shown is the mean of the inner and outer radii: 30 and 40 give 35.
    if (def.Type == PT_Curve) {
        const char* key = (status & PS_LEFT) ? Texts::Mark("Left-hand curve, radius %1 %2, %3°")
                                             : Texts::Mark("Right-hand curve, radius %1 %2, %3°");
        return Texts::Fill(key, {Amount((def.CurveInnerRadius + def.CurveOuterRadius) / 2, metric),
                                 Unit(metric), Degrees(def.CurveAngle)});
    }
    // Straights and interfaces have their own length fields; any other non-curve type uses
    // FreeformLength.
    const float length = def.Type == PT_Straight    ? def.StraightLength
                         : def.Type == PT_Interface ? def.InterfaceLength
                                                    : def.FreeformLength;
    return Texts::Fill(Texts::Mark("Length %1 %2"), {Amount(length, metric), Unit(metric)});
}

} // namespace

// Overuse is checked before ownership, so a negative free count is Short even when StockOf is
// zero. Otherwise, no stock means NotOwned, zero free means AllUsed and anything above zero means
// Free.
StockLook StockLookOf(const L_BRAND& brand, const L_PARTDEF& def) {
    if (!BrandKeepsStock(brand))
        return StockLook::Plain;
    const int64_t free = FreeOf(brand, def);
    if (free < 0)
        return StockLook::Short;
    if (StockOf(brand, def) == 0)
        return StockLook::NotOwned;
    return free == 0 ? StockLook::AllUsed : StockLook::Free;
}

std::string StockMark(const L_BRAND& brand, const L_PARTDEF& def) {
    switch (StockLookOf(brand, def)) {
    case StockLook::Plain:
        return "";
    case StockLook::NotOwned:
        return "\u00d7";
    case StockLook::Short:
        // Written with a real minus sign and the magnitude: a free count of -2 gives "−2 !".
        return "\u2212" + std::to_string(-FreeOf(brand, def)) + " !";
    default:
        // Free and AllUsed both write the free count, so a fully used part shows "0".
        return std::to_string(FreeOf(brand, def));
    }
}

std::string PaletteTooltip(const L_BRAND& brand, const L_PARTDEF& def, uint8_t status,
                           bool metric) {
    const float lane1 = def.TravelLane1, lane2 = def.TravelLane2;
    return Texts::Fill(Texts::Mark("%1 - %2"), {def.Code, def.Description}) + "\n" +
           ShapeLine(def, status, metric) + "\n" +
           Texts::Fill(Texts::Mark("Lanes %1 and %2 %3"),
                       {Amount(lane1, metric), Amount(lane2, metric), Unit(metric)}) +
           "\n" +
           Texts::Fill(Texts::Mark("Stock %1, used %2, free %3"),
                       {std::to_string(StockOf(brand, def)), std::to_string(def.Used),
                        std::to_string(FreeOf(brand, def))});
}

std::string FamilyHeading(const FamilyGroup& group, bool metric) {
    switch (group.Family) {
    case PartFamily::Straight:
        return Texts::Mark("Straights");
    case PartFamily::Curve:
        return Texts::Fill(Texts::Mark("Curves, radius %1 %2"),
                           {Amount(group.Radius, metric), Unit(metric)});
    case PartFamily::Crossing:
        return Texts::Mark("Crossings");
    case PartFamily::LaneChange:
        return Texts::Mark("Lane changers and changeovers");
    case PartFamily::Special:
        return Texts::Mark("Pit, start and other specials");
    default:
        return Texts::Mark("Other parts");
    }
}
