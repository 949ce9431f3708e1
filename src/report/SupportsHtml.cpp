/*
 * Writes the "Supports to buy" table as HTML. An empty list gives back the Html's starting text.
 * Otherwise it writes a blank paragraph and a two-column table, with one row per entry in the
 * order given.
 */
#include "SupportsHtml.h"

#include "ReportHtml.h"

#include <cmath>

using namespace report_html;

std::string SupportsHtml(const std::vector<SupportCount>& supports, const TrackListUnits& units) {
    constexpr double MM_PER_CM = 10.0;
    Html out{std::string(), units};
    if (supports.empty())
        return out.Text;
    out << "<P></P>";
    out.Table(2, "Supports to buy", "<TD>Height</TD><TD align=right>Count</TD>");
    for (const SupportCount& s : supports) {
        out << DATA_ROW;
        // Rounding to whole millimetres before dividing gives, for example, 123.6 mm → 124 → "12.4
        // cm".
        out.Cell(FormatDecimals(std::round(s.HeightMm) / MM_PER_CM, 1, units.DecimalPoint) + " cm");
        out.Number(s.Count);
        out << "</TR>";
    }
    out << "</TABLE>";
    return out.Text;
}
