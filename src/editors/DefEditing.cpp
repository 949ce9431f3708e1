/*
 * The definitions editor's operations on the brand and part library, without its window. The
 * current brand, part, copy buffer and unsaved flag live in appl.Define. Boxes are filled from
 * numbers by ShowBrand and ShowPart; StoreBrand and StorePart read back only the texts the user
 * changed. The add, delete, move, copy, merge, import and bulk-set operations call MarkChanged,
 * and only a successful SaveAllDefinitions clears that flag. Deleting and reordering are refused
 * while the editor's brand is the design's brand.
 */
#include "DefEditing.h"

#include "app/Appl.h"
#include "base/TextValues.h"
#include "base/UiText.h"
#include "defs/DefinitionsFile.h"
#include "toolkit/Colors.h"

#include <cmath>

namespace {

constexpr const char* BRANDS_FULL =
    Texts::Mark("You cannot add any more track definitions (max 32) !");
constexpr const char* PARTS_FULL = Texts::Mark("You cannot add any more parts (max 256) !");
constexpr const char* ACTIVE_BRAND =
    Texts::Mark("Cannot delete this track brand because this track brand is "
                "active on the design panel!");
constexpr const char* ACTIVE_PART =
    Texts::Mark("Cannot delete the part because this track brand is active "
                "on the design panel!");
constexpr const char* ACTIVE_ORDER =
    Texts::Mark("Cannot change the order of parts because this track brand "
                "is active on the design panel!");
// Used only for the curve arc lengths in CalculateTravelDistance.
constexpr double PI = 3.14159265358979323846;
// The colours that silkscreens draw in the lane colours.
constexpr Rgb LANE1_COLOUR = 0xFF0000;
constexpr Rgb LANE2_COLOUR = 0x00FF00;

C_DEFINE& Editor(A_APPL& appl) {
    return appl.Define;
}

bool OnDesign(A_APPL& appl) {
    // Compares pointers: true when the editor works on the very brand the design uses.
    return Editor(appl).Brand == appl.Design.Design.Brand;
}

L_PARTDEF* PartAt(A_APPL& appl, int index) {
    L_BRAND* brand = Editor(appl).Brand;
    // Returns null with no current brand, or when the index falls outside 0..PartCount-1.
    return brand && index >= 0 && index < brand->PartCount ? &brand->Parts[index] : nullptr;
}

void Info(A_APPL& appl, const std::string& text) {
    appl.Dialogs().Message(text, MessageKind::Notice);
}

// Appends copies of the first `count` parts of `from` to `to`, each with its
// own silkscreen; stops at the brand's limit. False when it had to stop.
bool AppendParts(L_BRAND& to, const L_BRAND& from, int count) {
    // Stops at the first failing AddPart and keeps the copies already made. For example, with room
    // for 3 and a count of 5, it copies 3 parts and returns false.
    for (int i = 0; i < count; ++i) {
        L_PARTDEF* part = to.AddPart();
        if (!part)
            return false;
        *part = from.Parts[i];
    }
    return true;
}

// The part's numbers and the boxes that show them, by kind of number.
using PartText = std::string PartFields::*;
// ShowPart and StorePart walk these pointer-to-member pairs. A new numeric field needs a string in
// PartFields and an entry here.
const std::pair<PartText, float L_PARTDEF::*> PART_LENGTHS[] = {
    {&PartFields::InnerBorderWidth, &L_PARTDEF::InnerBorderWidth},
    {&PartFields::OuterBorderWidth, &L_PARTDEF::OuterBorderWidth},
    {&PartFields::TravelLane1, &L_PARTDEF::TravelLane1},
    {&PartFields::TravelLane2, &L_PARTDEF::TravelLane2},
    {&PartFields::LaneDistance, &L_PARTDEF::LaneDistance},
    {&PartFields::CurveWidth, &L_PARTDEF::CurveWidth},
    {&PartFields::CurveOuterRadius, &L_PARTDEF::CurveOuterRadius},
    {&PartFields::StraightWidth, &L_PARTDEF::StraightWidth},
    {&PartFields::StraightLength, &L_PARTDEF::StraightLength},
    {&PartFields::InterfaceWidth1, &L_PARTDEF::InterfaceWidth1},
    {&PartFields::InterfaceWidth2, &L_PARTDEF::InterfaceWidth2},
    {&PartFields::InterfaceLength, &L_PARTDEF::InterfaceLength},
    {&PartFields::FreeformWidth, &L_PARTDEF::FreeformWidth},
    {&PartFields::FreeformLength, &L_PARTDEF::FreeformLength},
    {&PartFields::FreeformNextX, &L_PARTDEF::FreeformNextX},
    {&PartFields::FreeformNextY, &L_PARTDEF::FreeformNextY},
};
const std::pair<PartText, QuarterDegrees L_PARTDEF::*> PART_ANGLES[] = {
    {&PartFields::CurveAngle, &L_PARTDEF::CurveAngle},
    {&PartFields::FreeformAngle, &L_PARTDEF::FreeformAngle},
};
const std::pair<PartText, int32_t L_PARTDEF::*> PART_STEPS[] = {
    {&PartFields::InnerBorderStep, &L_PARTDEF::InnerBorderStep},
    {&PartFields::OuterBorderStep, &L_PARTDEF::OuterBorderStep},
};

// A box shows fewer decimals than a value may have: what the user did not
// change keeps its value to the last bit.
template <class Value, class Read>
void StoreTyped(Value& value, const std::string& typed, const std::string& shown, Read read) {
    // With value 12.34567 shown as "12.3457", leaving the box alone keeps 12.34567, while typing
    // "12.5" stores 12.5.
    if (typed != shown)
        value = read(typed);
}

} // namespace

std::string LengthText(float value) {
    return FormatFixed(value, 4);
}

std::string AngleText(QuarterDegrees angle) {
    // Angles are stored in quarter degrees, so 360 is shown as "90.00".
    return FormatFixed(angle * 0.25, 2);
}

float LengthOf(const std::string& text) {
    return static_cast<float>(ParseDouble(text));
}

QuarterDegrees AngleOf(const std::string& text) {
    // "45.1" becomes 180.4, which truncates to 180.
    return TruncToInt32(ParseDouble(text) * 4);
}

int32_t StepOf(const std::string& text) {
    return TruncToInt32(ParseDouble(text));
}

BrandFields ShowBrand(const L_BRAND& brand) {
    return {brand.Description, LengthText(brand.DefaultWidth), LengthText(brand.PartSelectorZoom),
            brand.Lanes, brand.Metric};
}

void StoreBrand(L_BRAND& brand, const BrandFields& fields) {
    // The shown texts come from the old values, before any field is written.
    const BrandFields shown = ShowBrand(brand);
    brand.Description = fields.Description;
    StoreTyped(brand.PartSelectorZoom, fields.Zoom, shown.Zoom, LengthOf);
    StoreTyped(brand.DefaultWidth, fields.DefaultWidth, shown.DefaultWidth, LengthOf);
    brand.Metric = fields.Metric;
    brand.Lanes = fields.Lanes;
}

PartFields ShowPart(const L_PARTDEF& p) {
    PartFields f;
    f.Type = p.Type;
    f.CrossTrack = p.CrossTrack;
    for (const auto& [text, value] : PART_LENGTHS)
        f.*text = LengthText(p.*value);
    for (const auto& [text, value] : PART_ANGLES)
        f.*text = AngleText(p.*value);
    for (const auto& [text, value] : PART_STEPS)
        f.*text = std::to_string(p.*value);
    f.CurveInnerRadius = LengthText(p.CurveInnerRadius); // shown, never read back
    return f;
}

void StorePart(L_PARTDEF& p, const PartFields& f) {
    const PartFields shown = ShowPart(p);
    p.Type = f.Type;
    p.CrossTrack = f.CrossTrack;
    for (const auto& [text, value] : PART_LENGTHS)
        StoreTyped(p.*value, f.*text, shown.*text, LengthOf);
    for (const auto& [text, value] : PART_ANGLES)
        StoreTyped(p.*value, f.*text, shown.*text, AngleOf);
    for (const auto& [text, value] : PART_STEPS)
        StoreTyped(p.*value, f.*text, shown.*text, StepOf);
    // Worked out again only when its terms were typed: the file's own value
    // may differ from the difference in the last bit.
    if (f.CurveOuterRadius != shown.CurveOuterRadius || f.CurveWidth != shown.CurveWidth)
        p.CurveInnerRadius = p.CurveOuterRadius - p.CurveWidth;
}

void MarkChanged(A_APPL& appl) {
    Editor(appl).DefinitionsChanged = true;
}

void SelectPart(A_APPL& appl, L_PARTDEF* part) {
    C_DEFINE& editor = Editor(appl);
    editor.Part = part;
    editor.DeselectShape();
    // The silkscreen is created when the part is selected, so the drawing canvas always has a
    // layer to draw on.
    if (part && !part->Silkscreen)
        part->Silkscreen.Create();
}

void SelectBrand(A_APPL& appl, L_BRAND* brand) {
    Editor(appl).Brand = brand;
    // A brand with no parts leaves no part selected.
    SelectPart(appl, brand && brand->PartCount > 0 ? &brand->Parts[0] : nullptr);
}

bool NewBrand(A_APPL& appl, const std::string& code) {
    L_BRAND* brand = appl.Library.AddBrand();
    if (!brand) {
        ShowAppMessage(appl, BRANDS_FULL);
        return false;
    }
    MarkChanged(appl);
    brand->Name = code;
    SelectBrand(appl, brand);
    // If AddPart fails here, no part is selected.
    SelectPart(appl, brand->AddPart());
    return true;
}

bool DeleteCurrentBrand(A_APPL& appl) {
    L_BRAND* brand = Editor(appl).Brand;
    if (!brand)
        return false;
    // At least one brand always remains in the library.
    if (appl.Library.Count <= 1) {
        ShowAppMessage(appl, Texts::Mark("You must have a minimum of 1 track definition!"));
        return false;
    }
    if (OnDesign(appl)) {
        ShowAppMessage(appl, ACTIVE_BRAND);
        return false;
    }
    if (appl.Dialogs().YesNo(
            Texts::Fill(Texts::Mark("Are you sure you want to delete definition '%1' ?"),
                        {brand->Name}),
            Texts::Mark(" Sure?")) != DialogAnswer::Yes)
        return false;
    MarkChanged(appl);
    appl.Library.DeleteBrand(brand);
    // After a deletion the first brand in the library becomes current.
    SelectBrand(appl, appl.Library.Brands[0]);
    return true;
}

namespace {

// A new part of the current brand, made current; null after the limit's message.
L_PARTDEF* AddCurrentPart(A_APPL& appl) {
    L_BRAND* brand = Editor(appl).Brand;
    L_PARTDEF* part = brand ? brand->AddPart() : nullptr;
    if (!part) {
        ShowAppMessage(appl, PARTS_FULL);
        return nullptr;
    }
    MarkChanged(appl);
    SelectPart(appl, part);
    return part;
}

} // namespace

bool NewPart(A_APPL& appl) {
    return AddCurrentPart(appl) != nullptr;
}

bool DeletePart(A_APPL& appl, int index) {
    L_BRAND* brand = Editor(appl).Brand;
    L_PARTDEF* part = PartAt(appl, index);
    if (!part)
        return false;
    if (OnDesign(appl)) {
        ShowAppMessage(appl, ACTIVE_PART);
        return false;
    }
    if (brand->PartCount <= 1) {
        ShowAppMessage(appl, Texts::Mark("You must have a minimum of 1 part!"));
        return false;
    }
    MarkChanged(appl);
    brand->DeletePart(part);
    // The same index stays selected, or the new last part when the last part was deleted: deleting
    // index 4 of 5 parts selects index 3.
    SelectPart(appl, &brand->Parts[std::min(index, brand->PartCount - 1)]);
    return true;
}

int MovePart(A_APPL& appl, int index, int step) {
    L_BRAND* brand = Editor(appl).Brand;
    L_PARTDEF* part = PartAt(appl, index);
    if (!part)
        return index;
    if (OnDesign(appl)) {
        ShowAppMessage(appl, ACTIVE_ORDER);
        return index;
    }
    // The move returns false at the end of the list, so moving index 0 up returns 0.
    const bool moved = step < 0 ? brand->MovePartUp(part) : brand->MovePartDown(part);
    const int now = moved ? index + step : index;
    // The definitions are marked changed even when the part did not move.
    MarkChanged(appl);
    SelectPart(appl, &brand->Parts[now]);
    return now;
}

void CopyPart(A_APPL& appl, int index) {
    if (const L_PARTDEF* part = PartAt(appl, index))
        Editor(appl).CopyBuffer = *part; // the silkscreen is copied with it
}

bool PastePart(A_APPL& appl) {
    L_PARTDEF* part = AddCurrentPart(appl);
    if (!part)
        return false;
    *part = Editor(appl).CopyBuffer; // with its own copy of the silkscreen
    // Selected again after the copy overwrote the part, so a pasted part without a silkscreen gets
    // one.
    SelectPart(appl, part);
    return true;
}

void SetAllBorders(A_APPL& appl) {
    C_DEFINE& editor = Editor(appl);
    if (!editor.Brand || !editor.Part)
        return;
    MarkChanged(appl);
    // The current part is itself among the parts being set, so its values are read from this copy.
    const L_PARTDEF model = *editor.Part;
    for (int i = 0; i < editor.Brand->PartCount; ++i) {
        L_PARTDEF& part = editor.Brand->Parts[i];
        part.InnerBorderStep = model.InnerBorderStep;
        part.InnerBorderWidth = model.InnerBorderWidth;
        part.OuterBorderStep = model.OuterBorderStep;
        part.OuterBorderWidth = model.OuterBorderWidth;
    }
}

void SetAllLaneDistances(A_APPL& appl) {
    C_DEFINE& editor = Editor(appl);
    if (!editor.Brand || !editor.Part)
        return;
    MarkChanged(appl);
    const float distance = editor.Part->LaneDistance;
    for (int i = 0; i < editor.Brand->PartCount; ++i)
        editor.Brand->Parts[i].LaneDistance = distance;
}

void CalculateTravelDistance(A_APPL& appl) {
    L_PARTDEF* part = Editor(appl).Part;
    if (!part)
        return;
    MarkChanged(appl);
    switch (part->Type) {
    case PT_Straight:
        part->TravelLane1 = part->TravelLane2 = part->StraightLength;
        break;
    case PT_Curve: {
        // A zero angle leaves both travel distances unchanged.
        if (part->CurveAngle == 0)
            break;
        // Lane 1 is the inner lane: the arcs of both lanes over the curve's angle.
        const double centre = part->CurveOuterRadius - 0.5 * part->CurveWidth;
        const double half = 0.5 * part->LaneDistance;
        part->TravelLane1 = static_cast<float>(2 * PI * (centre - half) * part->CurveAngle / 1440);
        part->TravelLane2 = static_cast<float>(2 * PI * (centre + half) * part->CurveAngle / 1440);
        break;
    }
    case PT_Interface:
        part->TravelLane1 = part->TravelLane2 = part->InterfaceLength;
        break;
    case PT_Freeform:
        part->TravelLane1 = part->TravelLane2 = part->FreeformLength;
        break;
    // Other part types keep their travel distances, though the definitions are still marked
    // changed.
    default:
        break;
    }
}

void SetLaneColour(A_APPL& appl, int lane) {
    C_DEFINE& editor = Editor(appl);
    // Any lane other than 1 gets the lane 2 colour.
    editor.CurrentColour = lane == 1 ? LANE1_COLOUR : LANE2_COLOUR;
    if (F_SHAPE* shape = editor.SelectedShape) {
        // A shape that is selected takes the colour and is then deselected.
        shape->Color = StoredFromRgb(editor.CurrentColour);
        editor.DeselectShape();
    }
}

void MirrorSilkscreen(A_APPL& appl, int index) {
    L_PARTDEF* part = PartAt(appl, index);
    if (!part || !part->Silkscreen)
        return;
    const float width = Editor(appl).Brand->DefaultWidth;
    F_FREEHAND& layer = *part->Silkscreen;
    // Reflects each point about half the default width: with width 60, X = 10 becomes 50.
    for (int s = 0; s < layer.ShapeCount; ++s)
        for (int i = 0; i < layer.Shapes[s].PointCount; ++i)
            layer.Shapes[s].Points[i].X = width - layer.Shapes[s].Points[i].X;
}

bool CopyBrandTo(A_APPL& appl, const std::string& code) {
    L_BRAND* from = Editor(appl).Brand;
    L_BRAND* brand = from ? appl.Library.AddBrand() : nullptr;
    if (!brand) {
        ShowAppMessage(appl, BRANDS_FULL);
        return false;
    }
    brand->Name = code;
    AppendParts(*brand, *from, from->PartCount);
    MarkChanged(appl);
    SelectBrand(appl, brand);
    Info(appl, Texts::Mark("Copied!"));
    return true;
}

bool MergeBrandWith(A_APPL& appl, const std::string& code) {
    L_BRAND* into = Editor(appl).Brand;
    L_BRAND* from = nullptr;
    // Brand names are compared exactly.
    for (int i = 0; i < appl.Library.Count; ++i)
        if (appl.Library.Brands[i]->Name == code)
            from = appl.Library.Brands[i]; // the last one of that name
    if (!into || !from) {
        ShowAppMessage(appl, Texts::Mark("Unknown brand code"));
        return false;
    }
    // The parts it had when the merge began, once, even when merged with itself.
    const bool whole = AppendParts(*into, *from, from->PartCount);
    MarkChanged(appl);
    // Parts added before the limit was reached stay in the brand.
    if (!whole)
        ShowAppMessage(appl, PARTS_FULL);
    Info(appl, Texts::Mark("Merged!"));
    return whole;
}

void ImportDefinitionFile(A_APPL& appl, const std::string& fileName) {
    L_BRAND* brand = Editor(appl).Brand;
    if (!brand)
        return;
    MarkChanged(appl);
    ImportV2Definitions(fileName, *brand);
    // Selected again after the import, so its part 0 is current and has a silkscreen.
    SelectBrand(appl, brand);
}

bool SaveAllDefinitions(A_APPL& appl) {
    // On failure DefinitionsChanged stays true, so the definitions still count as unsaved.
    if (!SaveDefinitions(appl.Library, appl.ProgramDir)) {
        ShowAppError(appl, Texts::Fill(Texts::Mark("Cannot write file %1 !"),
                                       {appl.ProgramDir + DEFINITIONS_FILE_NAME}));
        return false;
    }
    Editor(appl).DefinitionsChanged = false;
    return true;
}
