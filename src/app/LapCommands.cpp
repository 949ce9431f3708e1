/*
 * Handles the commands that change the race car and the heights of the design's system. Each one
 * stores the user's choice in appl and then announces its kind of change.
 */
#include "LapCommands.h"

#include "Appl.h"

void CarCommand(A_APPL& appl) {
    CarPreset car = appl.RaceCar;
    if (!appl.Dialogs().AskCar(car))
        return;
    // A preset's values stay the preset's; changed values make the car the user's own.
    if (const CarPreset* preset = FindCarPreset(car.Name))
        car.Values = preset->Values;
    else
        car.Name = CUSTOM_CAR;
    appl.RaceCar = car;
    appl.Changes.Announce({ChangeKind::Car});
}

SystemHeights DesignHeights(const A_APPL& appl) {
    return HeightsFor(appl.Design.Design.Brand, appl.ChosenHeights);
}

void HeightsCommand(A_APPL& appl) {
    const L_BRAND* brand = appl.Design.Design.Brand;
    if (!brand)
        return;
    const SystemHeights defaults = DefaultHeightsFor(*brand);
    SystemHeights heights = DesignHeights(appl);
    // A cancelled dialog or figures that are not sound change nothing and announce nothing.
    if (!appl.Dialogs().AskHeights(brand->Name, defaults, heights) || !SoundHeights(heights))
        return;
    // Keeping the defaults out of ChosenHeights means StoreHeights writes only real choices.
    if (heights == defaults)
        appl.ChosenHeights.erase(brand->Name);
    else
        appl.ChosenHeights[brand->Name] = heights;
    appl.Changes.Announce({ChangeKind::Heights});
}
