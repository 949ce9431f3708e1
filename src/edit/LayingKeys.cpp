/*
 * Keyboard commands that lay and trim the selected track at its laying end in the design panel.
 * Quick keys 1 to QUICK_KEY_COUNT map to part codes per brand name, and fall back to the brand's
 * defaults until one is bound. Each laying command first checks OnDesign, then edits the track and
 * records the step through PartAdded or SelectedTrackChanged. It then calls KeepEndInView, so the
 * end being laid stays on screen.
 */
#include "LayingKeys.h"

#include "PartSelector.h"
#include "TrackCommands.h"
#include "app/History.h"
#include "base/UiText.h"

#include <algorithm>

namespace {

// The end stays this far inside the canvas, or the view centres on it.
constexpr int END_MARGIN = 40;

bool OnDesign(const A_APPL& appl) {
    const T_TRACK* track = appl.Design.SelectedTrack;
    // Laying needs the design panel active, a selected track in use and the Select mode.
    return appl.CurrentPanel() == &appl.Design && track && track->InUse &&
           appl.Edit.Mode == EditMode::Select;
}

// The nearest curve from the laying end inward, or -1.
int NearestCurve(const T_TRACK& track, int end) {
    // From the front the scan goes forward, from the back backward: for parts S C S C S and end 4
    // it returns 3.
    const int step = end == 0 ? 1 : -1;
    for (int i = end; i >= 0 && i < track.PartCount; i += step)
        if (track.Parts[i].Def && track.Parts[i].Def->Type == PT_Curve)
            return i;
    return -1;
}

void SelectPart(C_VIRELDO& design, int part) {
    design.SelectionFirst = design.SelectionLast = part;
}

// Pans the design so that the end being laid lies inside its canvas.
void KeepEndInView(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    const int end = LayingEnd(design);
    const T_PLACED* entry =
        end < 0 ? nullptr : PlacedEntryOf(appl, design.SelectedTrack->Parts[end]);
    // When the placement has no entry for the end part, nothing is panned.
    if (!entry)
        return;
    const bool inside = entry->X >= END_MARGIN && entry->X <= design.Width - END_MARGIN &&
                        entry->Y >= END_MARGIN && entry->Y <= design.Height - END_MARGIN;
    if (inside)
        return;
    // The pan puts the end at the canvas centre: with width 800 and the end at X 900, Offset.X
    // changes by 400 - 900 = -500.
    design.Offset.X += design.Width / 2.0f - entry->X;
    design.Offset.Y += design.Height / 2.0f - entry->Y;
    RepaintPanel(appl.Canvases);
}

} // namespace

int LayingEnd(const C_VIRELDO& design) {
    const T_TRACK* track = design.SelectedTrack;
    if (!track || !track->InUse)
        return -1;
    // When laying at the front the end is part 0, otherwise the last part.
    return AddsAtFront(design) ? 0 : track->PartCount - 1;
}

std::string QuickKeyCode(const A_APPL& appl, int key) {
    const L_BRAND* brand = appl.Design.Design.Brand;
    if (!brand || key < 1 || key > QUICK_KEY_COUNT)
        return "";
    // Bindings are kept by brand name; a brand with no bindings reads the brand's defaults.
    const auto bound = appl.QuickKeys.find(brand->Name);
    const QuickKeySet keys =
        bound != appl.QuickKeys.end() ? bound->second : DefaultQuickKeys(*brand);
    return keys[key - 1];
}

void BindQuickKey(A_APPL& appl, int key, const std::string& code) {
    const L_BRAND* brand = appl.Design.Design.Brand;
    if (!brand || key < 1 || key > QUICK_KEY_COUNT)
        return;
    auto bound = appl.QuickKeys.find(brand->Name);
    if (bound == appl.QuickKeys.end())
        bound = appl.QuickKeys.emplace(brand->Name, DefaultQuickKeys(*brand)).first;
    bound->second[key - 1] = code;
    appl.Changes.Announce({ChangeKind::QuickKeys});
}

void AskQuickKeyCommand(A_APPL& appl, int entry) {
    const C_PALETTE& palette = appl.Palette;
    if (entry < 0 || entry >= palette.Entries->Count)
        return;
    const std::string code = palette.Records[entry].Def->Code;
    std::string answer;
    // The dialog opens with the first key already bound to this code, or empty when there is none.
    for (int key = 1; key <= QUICK_KEY_COUNT && answer.empty(); ++key)
        if (QuickKeyCode(appl, key) == code)
            answer = std::to_string(key);
    if (!appl.Dialogs().AskLine(Texts::Mark("Quick Key"),
                                Texts::Fill(Texts::Mark("Key 1 to 9 for %1:"), {code}), answer))
        return;
    // Spaces are removed before the check, so " 3 " is read as key 3.
    answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
    if (answer.size() != 1 || answer[0] < '1' || answer[0] > '9') {
        ShowAppMessage(appl, Texts::Fill(Texts::Mark("\"%1\" is no key from 1 to 9."), {answer}));
        return;
    }
    BindQuickKey(appl, answer[0] - '0', code);
}

void QuickKeyCommand(A_APPL& appl, int key) {
    if (!OnDesign(appl))
        return;
    L_BRAND* brand = appl.Design.Design.Brand;
    const std::string code = QuickKeyCode(appl, key);
    // Codes are matched exactly here; an unbound key, or a code the brand no longer holds, lays
    // nothing.
    L_PARTDEF* def = brand && !code.empty() ? brand->FindCode(code) : nullptr;
    if (!def)
        return;
    C_VIRELDO& design = appl.Design;
    T_TRACK& track = *design.SelectedTrack;
    const bool front = AddsAtFront(design);
    T_PART record{0, 0, def};
    if (def->Type == PT_Curve) {
        // It turns as the curve before it did: a run of curves is one bend.
        const int before = NearestCurve(track, front ? 0 : track.PartCount - 1);
        // With no curve on the track yet, the new curve turns right.
        record.Status = before >= 0 && (track.Parts[before].Status & PS_LEFT) ? PS_LEFT : PS_RIGHT;
    }
    // InsertCopyBefore is used when laying at the front and InsertCopyAfter otherwise, following
    // the same AddsAtFront test as LayingEnd.
    PartAdded(appl, track,
              front ? track.InsertCopyBefore(nullptr, record)
                    : track.InsertCopyAfter(nullptr, record));
    KeepEndInView(appl);
}

void TurnLastCurveCommand(A_APPL& appl, bool left) {
    if (!OnDesign(appl))
        return;
    T_TRACK& track = *appl.Design.SelectedTrack;
    const int curve = NearestCurve(track, LayingEnd(appl.Design));
    if (curve < 0)
        return;
    T_PART& part = track.Parts[curve];
    const uint8_t turn = left ? PS_LEFT : PS_RIGHT;
    // Asking for the turn the curve already has changes nothing and records no step.
    if ((part.Status & (PS_LEFT | PS_RIGHT)) == turn)
        return;
    // Both turn bits are cleared before the new one is set, while the kerb bits and any others are
    // kept.
    part.Status = static_cast<uint8_t>((part.Status & ~(PS_LEFT | PS_RIGHT)) | turn);
    track.Modified = true;
    SelectedTrackChanged(appl, left ? Texts::Mark("Turn Left") : Texts::Mark("Turn Right"));
    KeepEndInView(appl);
}

void RemoveEndPieceCommand(A_APPL& appl) {
    if (!OnDesign(appl))
        return;
    C_VIRELDO& design = appl.Design;
    T_TRACK& track = *design.SelectedTrack;
    if (track.HoldsOnlyEmptyPart())
        return;
    const bool front = AddsAtFront(design);
    const int end = LayingEnd(design);
    // The code is taken before the delete so it can name the step.
    const std::string code = track.Parts[end].Def ? track.Parts[end].Def->Code : "";
    DeleteRangeInPlace(track, end, end, appl.Canvases.Placement);
    // The next piece in becomes the end, so that Backspace goes on from there.
    SelectPart(design, front ? 0 : track.PartCount - 1);
    appl.Edit.PendingPreview = false;
    SelectedTrackChanged(appl, Texts::Fill(Texts::Mark("Remove %1"), {code}));
    KeepEndInView(appl);
}

void OtherEndCommand(A_APPL& appl) {
    if (!OnDesign(appl))
        return;
    C_VIRELDO& design = appl.Design;
    const T_TRACK& track = *design.SelectedTrack;
    // Only the selection moves: no history step is recorded, just a repaint and an update of the
    // buttons.
    SelectPart(design, AddsAtFront(design) ? track.PartCount - 1 : 0);
    appl.Edit.PendingPreview = false;
    RepaintPanel(appl.Canvases);
    UpdateEditButtons(appl);
    KeepEndInView(appl);
}
