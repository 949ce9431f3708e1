/*
 * Builds the inventory rows for the current design's brand and stores a typed stock count per
 * part.
 */
#include "StockEditing.h"

#include "app/Appl.h"
#include "base/TextValues.h"
#include "base/UiText.h"
#include "defs/SharedPiece.h"
#include "defs/StockFile.h"

std::vector<StockRow> StockRows(A_APPL& appl) {
    std::vector<StockRow> rows;
    L_BRAND* brand = appl.Design.Design.Brand;
    if (!brand)
        return rows;
    // Every count is zeroed first so that CountUses recounts from nothing.
    for (int i = 0; i < brand->PartCount; ++i)
        brand->Parts[i].Used = 0;
    appl.Design.Design.CountUses();
    for (int i = 0; i < brand->PartCount; ++i) {
        const L_PARTDEF& def = brand->Parts[i];
        const L_PARTDEF* first = FirstRoadOf(*brand, def);
        rows.push_back({def.Code, def.Description, static_cast<int>(StockOf(*brand, def)), def.Used,
                        FreeOf(*brand, def), first ? first->Code : std::string()});
    }
    return rows;
}

void SetStock(A_APPL& appl, int part, const std::string& text) {
    L_BRAND* brand = appl.Design.Design.Brand;
    if (!brand || part < 0 || part >= brand->PartCount)
        return;
    L_PARTDEF& def = brand->Parts[part];
    // Text without a leading number gives 0, and larger values are clamped to the 32-bit range.
    def.Stock = ClampToInt32(ParseLong(text));
    // The whole stock table is saved after each change.
    if (!SaveStock(appl.Library, appl.ProgramDir))
        ShowAppError(appl, Texts::Fill(Texts::Mark("Cannot write file %1 !"),
                                       {appl.ProgramDir + STOCK_FILE_NAME}));
}
