/*
 * Lays each track's parts into one shared placement, starting from the anchor part and working
 * backwards, then forwards. Each entry's pose is stored relative to its track, then in world units
 * and then in pixels, so cheaper updaters can redo only one stage. MovePlacement redoes the world
 * and pixel poses, MapPlacement only the pixels, and RecolourSelection only the fill. A chain of
 * fingerprints tells which stage changed. ShapeKey covers everything but track positions,
 * LayoutKey adds the tracks' X and Y, and MappedKey adds scale and origin. SelectionKey covers the
 * selection alone.
 */
#include "Placement.h"

#include "base/KeyHash.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

std::unique_ptr<T_PLACEMENT> NewPlacement() {
    return std::make_unique<T_PLACEMENT>();
}

const T_PLACEMENT& PlaceTrackAlone(T_TRACK& track, const P_VIEW& view) {
    // One placement per thread is reused. Restart drops the old entries and bumps Builds, so the
    // returned reference changes under a caller that keeps it past its next call on this thread.
    thread_local const std::unique_ptr<T_PLACEMENT> kept = NewPlacement();
    kept->Restart();
    PlaceTrack(*kept, view, track);
    return *kept;
}

namespace {

bool IsSelected(const P_VIEW& view, const T_TRACK& track, int index) {
    // Both ends of the selection are inclusive, and a selection on another track never matches.
    return view.SelectedTrack == &track && view.SelectionFirst <= index &&
           index <= view.SelectionLast;
}

// swapped exchanges the two lane colours. It is set after an odd number of cross-track parts lie
// between the anchor and this part's start side.
void Fill(T_PLACED& entry, const P_VIEW& view, T_TRACK& track, int index, bool swapped) {
    entry.Part = &track.Parts[index];
    entry.Anchor = index == track.Anchor;
    entry.FillColor = IsSelected(view, track, index) ? view.SelectedColor : view.NormalColor;
    entry.FirstLaneColor = swapped ? view.SecondLaneColor : view.FirstLaneColor;
    entry.SecondLaneColor = swapped ? view.FirstLaneColor : view.SecondLaneColor;
}

} // namespace

Pose StartFromEnd(const T_PART& part, const Pose& end, float scale) {
    const Pose delta = PartDelta(part);
    Pose start;
    // The start angle is the end angle minus the part's own turn. For example, an end at 360 with
    // a turn of 360 gives a start at 0.
    start.Angle = NormalizeAngle(end.Angle - delta.Angle);
    float dx = 0.0f, dy = 0.0f;
    QuarterDegrees angle = start.Angle;
    // The displacement depends on the angle the part starts at, so it is replayed from the origin
    // at that angle, at world scale, and only then scaled.
    AdvancePose(part, dx, dy, angle, 1.0f);
    start.X = end.X - dx * scale;
    start.Y = end.Y - dy * scale;
    return start;
}

namespace {

// Every part is laid in the world and mapped to pixels on its own, so that a
// new scale or scroll maps kept world poses to the same pixels.
void Map(T_PLACED& entry, const P_VIEW& view) {
    entry.X = entry.WorldX * view.Scale + view.OriginX;
    entry.Y = entry.WorldY * view.Scale + view.OriginY;
}

// Poses come relative to the track's position: a track moved as a whole
// moves its kept entries to exactly where laying it anew puts them.
void Store(T_PLACED& entry, const Pose& pose, const T_TRACK& track, const P_VIEW& view) {
    entry.Track = &track;
    entry.RelativeX = pose.X;
    entry.RelativeY = pose.Y;
    entry.WorldX = track.X + pose.X;
    entry.WorldY = track.Y + pose.Y;
    entry.Angle = pose.Angle;
    Map(entry, view);
}

} // namespace

void PlaceTrack(T_PLACEMENT& placement, const P_VIEW& view, T_TRACK& track) {
    // A track that would overflow MAX_PLACED is skipped whole and leaves the placement unchanged.
    if (placement.Count + track.PartCount > MAX_PLACED)
        return;
    placement.Grow(placement.Count + track.PartCount);
    const Pose anchor{0.0f, 0.0f, NormalizeAngle(track.Angle)};
    // Parts before the anchor are written at Count + i, so the track's slice ends up in part order
    // even though it is laid from the anchor outwards.
    const int anchorIndex = std::clamp(track.Anchor, 0, track.PartCount - 1);
    Pose pose = anchor;
    bool swapped = false;
    for (int i = anchorIndex - 1; i >= 0; --i) {
        // The toggle comes before the fill here but after it in the forward loop. Either way a
        // crossing part takes the colours of its own start side.
        if (track.Parts[i].Def->CrossTrack)
            swapped = !swapped;
        T_PLACED& entry = placement.Entries[placement.Count + i];
        Fill(entry, view, track, i, swapped);
        // pose holds the end of part i (the start of part i + 1) until it is replaced here by part
        // i's start.
        pose = StartFromEnd(track.Parts[i], pose, 1.0f);
        Store(entry, pose, track, view);
    }
    // The backward slice is counted only now. The forward loop then appends from the anchor's slot
    // onwards.
    placement.Count += anchorIndex;
    pose = anchor;
    swapped = false;
    for (int j = anchorIndex; j < track.PartCount; ++j) {
        T_PLACED& entry = placement.Entries[placement.Count++];
        Fill(entry, view, track, j, swapped);
        Store(entry, pose, track, view);
        // The entry keeps its start pose, and the pose moves on to the next part's start
        // afterwards.
        AdvancePose(track.Parts[j], pose.X, pose.Y, pose.Angle, 1.0f);
        if (track.Parts[j].Def->CrossTrack)
            swapped = !swapped;
    }
}

namespace {

// Lane colours of group members 1 to 5; later members repeat the previous pair.
constexpr LaneColours GROUP_LANES[] = {
    {0xFF0000, 0xFFFFFF}, {0x0000FF, 0xFFFF00}, {0x00FF00, 0xFF00FF},
    {0xFF8000, 0x800080}, {0x800000, 0x808000},
};

} // namespace

// member counts group tracks in slot order, even without colorLanes. With group tracks in slots 0
// to 6, slots 0 to 4 get pairs 1 to 5, and slots 5 and 6 keep the fifth pair. Slots not in use
// stay red and green.
std::vector<LaneColours> LaneColoursOf(const T_DESIGN& design, bool colorLanes) {
    std::vector<LaneColours> colours(MAX_TRACKS);
    // A group member beyond the fifth repeats the pair of the track before it.
    LaneColours previous;
    int member = 0;
    for (size_t slot = 0; slot < MAX_TRACKS; ++slot) {
        const T_TRACK& track = design.Tracks[slot];
        if (!track.InUse)
            continue;
        if (!colorLanes)
            previous = {RGB_SILVER, RGB_SILVER};
        else if (!track.Group)
            previous = {RGB_RED, RGB_GREEN};
        else if (member < static_cast<int>(std::size(GROUP_LANES)))
            previous = GROUP_LANES[member];
        if (track.Group)
            ++member;
        colours[slot] = previous;
    }
    return colours;
}

void PlaceDesign(T_PLACEMENT& placement, P_VIEW& view, T_DESIGN& design, bool colorLanes) {
    const std::vector<LaneColours> colours = LaneColoursOf(design, colorLanes);
    for (size_t slot = 0; slot < MAX_TRACKS; ++slot) {
        T_TRACK& track = design.Tracks[slot];
        if (!track.InUse)
            continue;
        // The view is changed in place, so it still holds the last track's lane colours
        // afterwards.
        view.FirstLaneColor = colours[slot].First;
        view.SecondLaneColor = colours[slot].Second;
        if (view.Monochrome())
            view.FirstLaneColor = view.SecondLaneColor = view.Filled ? RGB_WHITE : RGB_BLACK;
        PlaceTrack(placement, view, track);
    }
}

namespace {

// What of a definition the poses and lane colours depend on.
void AddShape(KeyHash& hash, const L_PARTDEF& def) {
    hash.Add(&def);
    // The type is shifted up one bit so the cross-track flag fits in the low bit.
    hash.Add(static_cast<uint64_t>(def.Type) << 1 | (def.CrossTrack ? 1 : 0));
    // What moves the next part (an interface's widths shift it sideways) and
    // what widens the part's box in the index.
    for (float value :
         {def.StraightLength, def.StraightWidth, def.CurveOuterRadius, def.CurveInnerRadius,
          def.CurveWidth, def.InterfaceLength, def.InterfaceWidth1, def.InterfaceWidth2,
          def.FreeformNextX, def.FreeformNextY, def.FreeformWidth, def.FreeformLength,
          def.InnerBorderWidth, def.OuterBorderWidth})
        hash.Add(value);
    hash.Add(static_cast<uint64_t>(static_cast<uint32_t>(def.CurveAngle)) << 32 |
             static_cast<uint32_t>(def.FreeformAngle));
}

bool InBrand(const L_BRAND* brand, const L_PARTDEF* def) {
    // This is an address range test against the brand's parts array. A null brand or an empty
    // brand holds no part.
    return brand && brand->PartCount > 0 && def >= &brand->Parts[0] &&
           def < &brand->Parts[0] + brand->PartCount;
}

// The track's turn and parts: their definitions (the shapes of those not of
// the brand), levels and status.
void AddParts(KeyHash& hash, const T_TRACK& track, const L_BRAND* brand) {
    hash.Add(static_cast<uint64_t>(static_cast<uint32_t>(track.Angle)) << 32 |
             static_cast<uint32_t>(track.PartCount));
    for (int i = 0; i < track.PartCount; ++i) {
        const T_PART& part = track.Parts[i];
        // Brand parts are covered by BrandShapeKey, so only their address goes in here. A part
        // with a null definition contributes only the address 0.
        if (!InBrand(brand, part.Def) && part.Def)
            AddShape(hash, *part.Def); // the empty part, or one of another brand
        // The height sits in the top byte and the status in the byte below it, both mixed with the
        // definition's address.
        hash.Add(reinterpret_cast<uintptr_t>(part.Def) ^
                 static_cast<uint64_t>(static_cast<uint8_t>(part.Height)) << 56 ^
                 static_cast<uint64_t>(part.Status) << 48);
    }
}

} // namespace

unsigned long long SelectionKey(const P_VIEW& view) {
    KeyHash hash;
    hash.Add(view.SelectedTrack);
    hash.Add(static_cast<uint64_t>(static_cast<uint32_t>(view.SelectionFirst)) << 32 |
             static_cast<uint32_t>(view.SelectionLast));
    return hash.Result();
}

void RecolourSelection(T_PLACEMENT& placement, const P_VIEW& view) {
    const T_TRACK* track = view.SelectedTrack;
    // Only a selection that overlaps 0 .. MAX_TRACK_PARTS - 1 recolours anything. Its ends are
    // clamped into that range.
    const bool any = track && view.SelectionFirst <= view.SelectionLast &&
                     view.SelectionLast >= 0 && view.SelectionFirst < MAX_TRACK_PARTS;
    const T_PART* first = any ? &track->Parts[std::max(view.SelectionFirst, 0)] : nullptr;
    const T_PART* last =
        any ? &track->Parts[std::min(view.SelectionLast, MAX_TRACK_PARTS - 1)] : nullptr;
    for (int i = 0; i < placement.Count; ++i) {
        T_PLACED& entry = placement.Entries[i];
        // The test compares part addresses. A selection of 3..5 marks the entries whose Part lies
        // between Parts[3] and Parts[5] inclusive.
        const bool selected = any && entry.Part >= first && entry.Part <= last;
        entry.FillColor = selected ? view.SelectedColor : view.NormalColor;
    }
}

void MapPlacement(T_PLACEMENT& placement, const P_VIEW& view) {
    for (int i = 0; i < placement.Count; ++i)
        Map(placement.Entries[i], view);
}

unsigned long long PlacementKey(const P_VIEW& view, const T_DESIGN& design, bool colorLanes) {
    return MappedKey(view, LayoutKey(view, design, colorLanes));
}

// A zoom or scroll changes this key but not the layout key it wraps, so MapPlacement is enough.
unsigned long long MappedKey(const P_VIEW& view, unsigned long long layout) {
    KeyHash hash;
    hash.Add(static_cast<uint64_t>(layout));
    for (float value : {view.Scale, view.OriginX, view.OriginY})
        hash.Add(value);
    return hash.Result();
}

unsigned long long ShapeKey(const P_VIEW& view, const T_DESIGN& design, bool colorLanes) {
    KeyHash hash;
    hash.Add(static_cast<uint64_t>(view.NormalColor) << 32 | view.SelectedColor);
    // Filled or outlined (a drag) tells only monochrome lanes apart.
    hash.Add(static_cast<uint64_t>(colorLanes) | static_cast<uint64_t>(view.Monochrome()) << 1 |
             static_cast<uint64_t>(view.Monochrome() && view.Filled) << 2);
    const L_BRAND* brand = design.Brand;
    hash.Add(static_cast<uint64_t>(BrandShapeKey(brand)));
    // Every slot goes in, used or not, so taking a slot into use or out of it changes the key.
    for (const T_TRACK& track : design.Tracks) {
        hash.Add(static_cast<uint64_t>(track.InUse) | static_cast<uint64_t>(track.Group) << 1 |
                 static_cast<uint64_t>(static_cast<uint32_t>(track.Anchor)) << 32);
        if (!track.InUse)
            continue;
        AddParts(hash, track, brand);
    }
    return hash.Result();
}

unsigned long long BrandShapeKey(const L_BRAND* brand) {
    KeyHash hash;
    // A null brand hashes only the null pointer.
    hash.Add(brand);
    for (int i = 0; brand && i < brand->PartCount; ++i)
        AddShape(hash, brand->Parts[i]);
    return hash.Result();
}

unsigned long long TrackKey(const T_TRACK& track, const L_BRAND* brand) {
    KeyHash hash;
    // This hashes the same flags and parts as ShapeKey does per track, plus where the track lies.
    hash.Add(static_cast<uint64_t>(track.InUse) | static_cast<uint64_t>(track.Group) << 1 |
             static_cast<uint64_t>(static_cast<uint32_t>(track.Anchor)) << 32);
    hash.Add(track.X);
    hash.Add(track.Y);
    AddParts(hash, track, brand);
    return hash.Result();
}

unsigned long long LayoutKey(const T_DESIGN& design, unsigned long long shape) {
    KeyHash hash;
    hash.Add(static_cast<uint64_t>(shape));
    // Only tracks in use add their position, so moving an unused track leaves the layout
    // unchanged.
    for (const T_TRACK& track : design.Tracks)
        if (track.InUse) {
            hash.Add(track.X);
            hash.Add(track.Y);
        }
    return hash.Result();
}

unsigned long long LayoutKey(const P_VIEW& view, const T_DESIGN& design, bool colorLanes) {
    return LayoutKey(design, ShapeKey(view, design, colorLanes));
}

void MovePlacement(T_PLACEMENT& placement, const P_VIEW& view) {
    for (int i = 0; i < placement.Count; ++i) {
        T_PLACED& entry = placement.Entries[i];
        // This relies on each entry's Track pointer still naming the track it was laid from, which
        // holds only within the same build.
        entry.WorldX = entry.Track->X + entry.RelativeX;
        entry.WorldY = entry.Track->Y + entry.RelativeY;
        Map(entry, view);
    }
}
