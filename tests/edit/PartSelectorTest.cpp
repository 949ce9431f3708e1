/*
 * Exercises the part palette through EditFixture: each test builds a fresh fixture, may swap in a
 * small four-part brand, redraws the palette with DrawPartSelector, then checks the placed cells,
 * boxes, images and tool tips, or drives the palette widget with Qt Test mouse and wheel events.
 * Cells and CellPoint both read the palette's placement list, which only reflects the last draw.
 * Cells redraws first; CellPoint does not, so a draw must come before it. Drag tests press on a
 * cell, move past DragDistance to enter DragPart mode, then move and release over canvas points
 * mapped into palette coordinates. Each _data function adds columns and rows that its test then
 * fetches.
 */
#include "EditFixture.h"
#include "defs/PartFamily.h"
#include "edit/PaletteCell.h"
#include "edit/PaletteDraw.h"
#include "render/FreehandRender.h"
#include "render/PartRender.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <set>

namespace {

// Appends a definition to the brand and gives every part the same geometry, so its shape and tool
// tip text are predictable. The code feeds both the code and the description, "Part " plus the
// code, which the filter test relies on.
L_PARTDEF& AddPart(L_BRAND& brand, const char* code, int type, int stock) {
    L_PARTDEF& def = *brand.AddPart();
    def.Code = code;
    def.Description = std::string("Part ") + code;
    def.Type = type;
    def.Stock = stock;
    def.StraightWidth = def.CurveWidth = 10.0f;
    def.StraightLength = 20.0f;
    // With inner radius 20 and outer radius 30, the tests expect the tool tip and the heading to
    // read "radius 25.0 cm", the midpoint of the two.
    def.CurveInnerRadius = 20.0f;
    def.CurveOuterRadius = 30.0f;
    def.CurveAngle = 180; // 45 degrees
    def.LaneDistance = 5.0f;
    // Both lanes are 20.0, which the tool tips render as "Lanes 20.0 and 20.0 cm".
    def.TravelLane1 = def.TravelLane2 = 20.0f;
    return def;
}

} // namespace

// The palette: its layout, stock colours and tool tips, the preview, the
// double-click and drag and drop onto the design.
class PartSelectorTest : public QObject {
    Q_OBJECT

    // A brand of straight A, straight B, curve C, straight D, made the design's.
    static L_BRAND& TestBrand(EditFixture& f, float zoom = 1.0f) {
        // The parts are added as A, B, C, D with the curve third, so the tests can see the palette
        // regroup them by family, giving A, B, D, then the curve's two cells.
        L_BRAND& brand = *f.Appl->Library.AddBrand();
        brand.Name = "TEST";
        brand.DefaultWidth = 10.0f;
        // The zoom is stored on the brand and is read by each later DrawPartSelector, so changing
        // it needs only a redraw.
        brand.PartSelectorZoom = zoom;
        AddPart(brand, "A", PT_Straight, 5);
        AddPart(brand, "B", PT_Straight, 5);
        AddPart(brand, "C", PT_Curve, 5);
        AddPart(brand, "D", PT_Straight, 5);
        f.Design().SetDesignBrand(&brand);
        // After the brand changes, track 0 is reset to the design's empty part and marked in use,
        // so the design has a track built from the new brand.
        f.Design().Tracks[0].Initialise(f.Design().EmptyDef());
        f.Design().Tracks[0].InUse = true;
        return brand;
    }

    // Code and side of every cell, in the palette's order.
    static QStringList Cells(EditFixture& f) {
        // Redrawing first makes the list follow the current filter, stock, zoom and visibility
        // settings rather than the previous draw.
        DrawPartSelector(*f.Appl);
        QStringList cells;
        const T_PLACEMENT& entries = *f.Appl->Palette.Entries;
        for (int i = 0; i < entries.Count; ++i) {
            const T_PLACED& cell = entries.Entries[i];
            QString text = QString::fromStdString(cell.Part->Def->Code);
            // A curve yields two cells, one flagged PS_RIGHT and one PS_LEFT, listed as "CR" and
            // "CL". A straight has neither flag and shows its code alone.
            if (cell.Part->Status & PS_RIGHT)
                text += "R";
            if (cell.Part->Status & PS_LEFT)
                text += "L";
            cells << text;
        }
        return cells;
    }

    // Returns the centre of the first cell whose code and status both match exactly. Straights
    // match status 0, while a curve needs PS_LEFT or PS_RIGHT. No redraw happens here, so it uses
    // the last drawn placement. When nothing matches it returns a null QPoint, which lands at the
    // palette's corner.
    static QPoint CellPoint(EditFixture& f, const char* code, uint8_t status = 0) {
        const T_PLACEMENT& entries = *f.Appl->Palette.Entries;
        for (int i = 0; i < entries.Count; ++i) {
            const T_PLACED& cell = entries.Entries[i];
            if (cell.Part->Def->Code == code && cell.Part->Status == status)
                return PointOn(cell, f.Appl->Palette.View.Scale);
        }
        return {};
    }

    // Drags a palette cell and lets it go over a design canvas point; the
    // palette keeps the pointer all the way, as the platform does.
    static void DragToDesign(EditFixture& f, const char* code, QPoint onDesign) {
        const QPoint from = CellPoint(f, code);
        // The press starts on the cell. Only the next move, one pixel beyond DragDistance, turns
        // it into a drag.
        QTest::mousePress(f.Palette(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Palette(), from + QPoint(0, DragDistance() + 1));
        // The drop point is given in canvas coordinates and mapped through global coordinates into
        // the palette, because every event is still sent to the palette widget.
        const QPoint to = f.Palette()->mapFromGlobal(f.Canvas()->mapToGlobal(onDesign));
        QTest::mouseMove(f.Palette(), to);
        // Checking the mode before the release makes a drag that never started fail here, rather
        // than show up later as a wrong part count.
        QCOMPARE(f.Mode(), EditMode::DragPart);
        QTest::mouseRelease(f.Palette(), Qt::LeftButton, {}, to);
    }

    // Qt Test's double-click leaves the button down for the next test; the
    // pointer is let go where it was.
    static void DoubleClick(EditFixture& f, QPoint at) {
        QTest::mouseDClick(f.Palette(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(f.Palette(), Qt::LeftButton, {}, at);
    }

    // Counts pixels in the inclusive rectangle whose colour, with alpha masked off, is exactly
    // pure yellow. Blended edge pixels of another shade are not counted, so the thresholds in the
    // tests are lower bounds.
    static int YellowPixels(const QImage& image, QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
        return count;
    }

  private slots:
    // Straights first, then the curve, each curve as it turns: left and right.
    void cellsGoByFamily() {
        EditFixture f;
        TestBrand(f, 0.5f);
        // D comes before the curve cells although it was added after C, because every straight is
        // placed in the straights group first.
        QCOMPARE(Cells(f), QStringList({"A", "B", "D", "CL", "CR"}));
        const C_PALETTE& palette = f.Appl->Palette;
        // One heading for each family present: the three straights, then the one curve radius.
        QCOMPARE(palette.Headings.size(), size_t(2));
        QCOMPARE(palette.Headings[0].second, std::string("Straights"));
        QCOMPARE(palette.Headings[1].second, std::string("Curves, radius 25.0 cm"));
        // The first cell lies below the first heading. The curves' heading starts no higher than
        // the bottom of cell 2, which is D, the last straight.
        QVERIFY(palette.CellBoxes[0].Y > palette.Headings[0].first.Y);
        QVERIFY(palette.Headings[1].first.Y >=
                palette.CellBoxes[2].Y + palette.CellBoxes[2].Height);
    }

    // The brand's palette zoom scales the drawings, not the codes.
    void thePaletteZoomScalesTheDrawings() {
        EditFixture f;
        L_BRAND& brand = TestBrand(f, 1.0f);
        // Redraws through Cells and measures the drawn height of cell 0, part A, with the
        // palette's current view.
        auto heightOfA = [&] {
            Cells(f);
            const BoundingBox box =
                PartBox(f.Appl->Palette.Entries->Entries[0], f.Appl->Palette.View);
            return box.MaxY - box.MinY;
        };
        const int single = heightOfA();
        const int label = f.Appl->Palette.LabelBoxes[0].Height;
        QVERIFY(single >= 20); // 20 cm long: drawn larger than one pixel a centimetre
        brand.PartSelectorZoom = 2.0f;
        // Doubling the zoom should double the drawing; a tolerance of two pixels absorbs rounding
        // in the measured height.
        QVERIFY(std::abs(heightOfA() - 2 * single) <= 2);
        // The label box keeps its height, so codes are not scaled with the drawing.
        QCOMPARE(f.Appl->Palette.LabelBoxes[0].Height, label);
    }

    // A curve's cell bends the way the curve turns when it is added: the
    // cells run up the palette, so a left-hand curve ends left of its start.
    void curveCellsBendTheWayTheyTurn() {
        EditFixture f;
        TestBrand(f);
        Cells(f);
        const T_PLACEMENT& entries = *f.Appl->Palette.Entries;
        // Indices 3 and 4 are the two curve cells, CL and CR, as the family order in
        // cellsGoByFamily puts them.
        for (int i : {3, 4}) {
            const T_PLACED& cell = entries.Entries[i];
            // The end pose is found by advancing from the cell's start pose along the part at the
            // palette's scale. Comparing it with the cell's own X and Y then gives the bend
            // direction.
            Pose end = cell.StartPose();
            AdvancePose(*cell.Part, end.X, end.Y, end.Angle, f.Appl->Palette.View.Scale);
            QVERIFY(end.Y < cell.Y); // upward
            if (cell.Part->Status & PS_LEFT)
                QVERIFY2(end.X < cell.X, "the left-hand cell bends left");
            else
                QVERIFY2(end.X > cell.X, "the right-hand cell bends right");
        }
    }

    // The filter keeps parts whose code or description holds the text, in any case.
    void theFilterKeepsMatchingParts_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("cells");
        // An empty filter keeps every cell, both curve sides included.
        QTest::newRow("nothing typed") << "" << QStringList({"A", "B", "D", "CL", "CR"});
        // "c" appears in no description, since "Part " holds no c, so only the code C matches.
        // Both of its sides are kept.
        QTest::newRow("a code") << "c" << QStringList({"CL", "CR"});
        // "PART d" matches "Part D" only when case is ignored.
        QTest::newRow("a description in another case") << "PART d" << QStringList({"D"});
        QTest::newRow("nothing matches") << "zz" << QStringList();
    }
    void theFilterKeepsMatchingParts() {
        QFETCH(QString, filter);
        QFETCH(QStringList, cells);
        EditFixture f;
        TestBrand(f);
        // The field is found by object name. The QVERIFY stops the test cleanly if it is missing,
        // instead of dereferencing null.
        auto* field = f.Form->findChild<QLineEdit*>("PaletteFilter");
        QVERIFY(field);
        field->setText(filter);
        QCOMPARE(Cells(f), cells);
    }

    // The wheel scrolls the palette, within its scroll bar's range.
    void theWheelScrollsThePalette() {
        EditFixture f;
        // At 200 pixels high, the shipped palette cannot fit, so the scroll bar gets a positive
        // maximum.
        f.Palette()->resize(f.Palette()->width(), 200);
        DrawPartSelector(*f.Appl);
        QScrollBar& bar = *f.Form->PartSelectorScrollBar;
        QVERIFY(bar.maximum() > 0);
        const QPoint at(20, 100);
        auto turn = [&](int delta) {
            // The angle delta is vertical only. A negative value is one notch towards the user and
            // should increase the bar's value.
            QWheelEvent wheel(at, f.Palette()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.Palette(), &wheel);
        };
        turn(-120); // a notch towards the user
        QVERIFY(bar.value() > 0);
        // The palette keeps its own ScrollPosition, which must follow the bar's value.
        QCOMPARE(f.Appl->Palette.ScrollPosition, bar.value());
        // After many notches the value must be clamped at the maximum and not run past it; the
        // reverse loop checks the clamp at 0.
        for (int i = 0; i < 200; ++i)
            turn(-120);
        QCOMPARE(bar.value(), bar.maximum());
        for (int i = 0; i < 200; ++i)
            turn(120);
        QCOMPARE(bar.value(), 0);
    }

    void unavailablePartsLeaveNoCell() {
        EditFixture f;
        L_BRAND& brand = TestBrand(f);
        brand.Parts[0].Stock = 1; // A and C used up by the design
        brand.Parts[2].Stock = 1;
        T_TRACK& track = f.Design().Tracks[0];
        // One A and one left-hand C are placed, so for both parts the number used equals the stock
        // of 1.
        track.InsertCopyAfter(nullptr, T_PART{0, 0, &brand.Parts[0]});
        track.InsertCopyAfter(nullptr, T_PART{0, PS_LEFT, &brand.Parts[2]});
        f.Panel().ShowOutOfStock = false;
        // With out-of-stock parts hidden, the curve loses both cells, CL and CR, although only a
        // left-hand C was placed, because use is counted per definition.
        QCOMPARE(Cells(f), QStringList({"B", "D"}));
        f.Panel().ShowOutOfStock = true;
        QCOMPARE(Cells(f), QStringList({"A", "B", "D", "CL", "CR"}));
    }

    void stockColoursAndFreeCount_data() {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("hint");
        // The first three tool tip lines come from AddPart: code and description, length 20, and
        // the two 20.0 lanes.
        const QString lines = "A - Part A\nLength 20.0 cm\nLanes 20.0 and 20.0 cm\n";
        // The free count is stock minus used and may go negative: 2 owned and 3 used gives "free
        // -1". Each row pairs this with the expected fill colour.
        QTest::newRow("more used than owned")
            << 2 << 3 << 0x800000 << lines + "Stock 2, used 3, free -1";
        QTest::newRow("all used") << 2 << 2 << 0x000000 << lines + "Stock 2, used 2, free 0";
        QTest::newRow("some free") << 2 << 1 << 0x808080 << lines + "Stock 2, used 1, free 1";
    }
    void stockColoursAndFreeCount() {
        QFETCH(int, stock);
        QFETCH(int, used);
        QFETCH(int, colour);
        QFETCH(QString, hint);
        EditFixture f;
        L_BRAND& brand = TestBrand(f);
        brand.Parts[0].Stock = stock;
        // Each inserted copy of part A adds one to its use count, which the palette computes from
        // the design.
        for (int i = 0; i < used; ++i)
            f.Design().Tracks[0].InsertCopyAfter(nullptr, T_PART{0, 0, &brand.Parts[0]});
        f.Panel().ColorOutOfStock = true;
        Cells(f);
        QCOMPARE(int(f.Appl->Palette.Entries->Entries[0].FillColor), colour);
        // Hovering over the cell sets the palette widget's tool tip, read back on the next line.
        MoveOnto(f.Palette(), CellPoint(f, "A"));
        QCOMPARE(f.Palette()->toolTip(), hint);
        // With stock colouring off, the fill is 0 whatever the stock and use.
        f.Panel().ColorOutOfStock = false;
        Cells(f);
        QCOMPARE(int(f.Appl->Palette.Entries->Entries[0].FillColor), 0);
    }

    // Four looks, each with a mark of its own: not owned, free, all used, short.
    void stockLooksHaveMarks_data() {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("mark");
        // A part with no stock and no use is "not owned" and marked with a multiplication sign
        // rather than a count.
        QTest::newRow("not owned") << 0 << 0 << int(StockLook::NotOwned) << QString("\u00d7");
        // Free shows the remaining count, here 3 minus 1 gives "2".
        QTest::newRow("free") << 3 << 1 << int(StockLook::Free) << "2";
        QTest::newRow("all used") << 2 << 2 << int(StockLook::AllUsed) << "0";
        // Short shows the shortfall with a true minus sign and "!": 1 owned, 3 used gives "−2 !".
        QTest::newRow("short") << 1 << 3 << int(StockLook::Short) << QString("\u22122 !");
        // Use without any stock is still short, not "not owned": 0 minus 2 gives the same "−2 !".
        QTest::newRow("used, never owned")
            << 0 << 2 << int(StockLook::Short) << QString("\u22122 !");
    }
    void stockLooksHaveMarks() {
        QFETCH(int, stock);
        QFETCH(int, used);
        QFETCH(int, look);
        QFETCH(QString, mark);
        EditFixture f;
        L_BRAND& brand = TestBrand(f);
        brand.Parts[0].Stock = stock;
        // Used is set directly on the definition, so StockLookOf and StockMark read that field
        // without any parts being laid.
        brand.Parts[0].Used = used;
        QCOMPARE(int(StockLookOf(brand, brand.Parts[0])), look);
        QCOMPARE(QString::fromStdString(StockMark(brand, brand.Parts[0])), mark);
        for (int i = 0; i < brand.PartCount; ++i)
            brand.Parts[i].Stock = 0; // a brand without any stock has nothing to say
        // Once every part in the brand has zero stock, part 0 reads Plain with an empty mark even
        // though its Used count is still set.
        QCOMPARE(int(StockLookOf(brand, brand.Parts[0])), int(StockLook::Plain));
        QCOMPARE(StockMark(brand, brand.Parts[0]), std::string());
    }

    // The mark sits at the right end of the code's line: a filled box for
    // free and short parts, a hollow one for parts all used or not owned.
    void marksAreFilledOrHollow_data() {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("used");
        QTest::addColumn<QRgb>("inside");
        // Each row gives the colour expected one pixel inside the mark's box. The two hollow looks
        // expect the same value as each other.
        QTest::newRow("free") << 3 << 1 << QRgb(0xFF2E7D32);
        QTest::newRow("short") << 1 << 2 << QRgb(0xFFC62828);
        QTest::newRow("all used") << 2 << 2 << QRgb(0xFFFFFFFF);
        QTest::newRow("not owned") << 0 << 0 << QRgb(0xFFFFFFFF);
    }
    void marksAreFilledOrHollow() {
        QFETCH(int, stock);
        QFETCH(int, used);
        QFETCH(QRgb, inside);
        EditFixture f;
        L_BRAND& brand = TestBrand(f);
        brand.Parts[0].Stock = stock;
        for (int i = 0; i < used; ++i)
            f.Design().Tracks[0].InsertCopyAfter(nullptr, T_PART{0, 0, &brand.Parts[0]});
        Cells(f);
        const C_PALETTE& palette = f.Appl->Palette;
        const PaletteBox& label = palette.LabelBoxes[0];
        const QImage& image = palette.WindowImage;
        // The mark is measured from the right end of the label, inside the cell padding.
        const int right = label.X + label.Width - PALETTE_CELL_PADDING;
        // One pixel in from the box's corner: its frame or its fill.
        QCOMPARE(image.pixel(right - 2, label.Y + 1), inside);
        // The frame of a hollow box, or the fill again.
        const QRgb edge = image.pixel(right - 1, label.Y + label.Height / 2);
        // Halfway down the box's right edge the pixel must not be white, for filled and hollow
        // marks alike.
        QVERIFY(edge != 0xFFFFFFFF);
    }

    // A curve's tool tip says its radius, angle and which way it turns.
    void aCurvesTooltipSaysWhichWay() {
        EditFixture f;
        TestBrand(f);
        Cells(f);
        // The left-hand cell's tool tip has four lines: code and description, the curve's turn,
        // radius and angle, then the lanes and the stock line.
        MoveOnto(f.Palette(), CellPoint(f, "C", PS_LEFT));
        QCOMPARE(f.Palette()->toolTip(), QString("C - Part C\nLeft-hand curve, radius 25.0 cm, "
                                                 "45°\nLanes 20.0 and 20.0 cm\nStock 5, used 0, "
                                                 "free 5"));
        MoveOnto(f.Palette(), CellPoint(f, "C", PS_RIGHT));
        QVERIFY(f.Palette()->toolTip().contains("Right-hand curve, radius 25.0 cm, 45°"));
        // With Metric off, lengths switch to inches: 25 cm divided by 2.54 gives 9.84 in.
        f.Appl->Metric = false;
        MoveOnto(f.Palette(), CellPoint(f, "C", PS_LEFT));
        QVERIFY(f.Palette()->toolTip().contains("radius 9.84 in"));
    }

    // The free counts follow the design through undo, redo and New without
    // anyone redrawing the palette by hand.
    void freeCountsFollowUndoRedoAndNew() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 3);
        // ResetUndo clears the history so the first undo below removes the double-clicked part and
        // nothing else.
        ResetUndo(*f.Appl); // as an opened design starts
        // With a stock of 1, one added S175 brings its free count from 1 to 0, so each step below
        // flips the colour.
        f.Part("S175")->Stock = 1;
        f.Panel().ColorOutOfStock = true;
        // A track must be selected for the double-click to add a part.
        f.Select(track, 2, 2);
        DrawPartSelector(*f.Appl);
        const auto fill = [&] {
            const T_PLACEMENT& entries = *f.Appl->Palette.Entries;
            for (int i = 0; i < entries.Count; ++i)
                if (entries.Entries[i].Part->Def->Code == "S175")
                    return int(entries.Entries[i].FillColor);
            return -1;
        };
        const auto hint = [&] {
            MoveOnto(f.Palette(), CellPoint(f, "S175"));
            return f.Palette()->toolTip();
        };
        QCOMPARE(fill(), int(STOCK_FREE));
        // No redraw is called after this or the undo, redo and New steps: the fill and tool tip
        // are expected to follow on their own.
        DoubleClick(f, CellPoint(f, "S175"));
        QCOMPARE(track.PartCount, 4);
        QCOMPARE(fill(), int(RGB_BLACK));
        QVERIFY2(hint().endsWith("free 0"), qPrintable(hint()));
        f.Trigger("UndoItemMenu");
        QCOMPARE(f.Design().Tracks[0].PartCount, 3);
        QCOMPARE(fill(), int(STOCK_FREE));
        QVERIFY2(hint().endsWith("free 1"), qPrintable(hint()));
        f.Trigger("RedoItemMenu");
        QCOMPARE(fill(), int(RGB_BLACK));
        f.Part("S175")->Stock = 0; // now one too many
        // The stock change is announced through the change list, with no redraw called. The
        // palette must refill the cell from that announcement.
        f.Appl->Changes.Announce({ChangeKind::Stock});
        QCOMPARE(fill(), int(STOCK_OVERUSED));
        // The No answer is the reply to the save question that New raises for the unsaved design.
        f.Dialogs->Answers = {DialogAnswer::No}; // not saved
        f.NewGroupedDesign(2);
        QCOMPARE(f.Design().Tracks[0].PartCount, 1);
        QCOMPARE(fill(), int(RGB_BLACK)); // none used, none owned
        QVERIFY2(hint().endsWith("free 0"), qPrintable(hint()));
    }

    void doubleClickAddsAtTheNearerEnd_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("added");
        // Of ten parts numbered 0 to 9, part 3 is nearer the start, so the new part goes in at
        // index 0.
        QTest::newRow("nearer the start") << 3 << 0;
        // Part 5 is five from the start but four from the last part, so the new part is appended
        // at index 10.
        QTest::newRow("nearer the end") << 5 << 10;
    }
    void doubleClickAddsAtTheNearerEnd() {
        QFETCH(int, selected);
        QFETCH(int, added);
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 10);
        f.Panel().SelectedTrack = &track;
        f.Panel().SelectionFirst = f.Panel().SelectionLast = selected;
        const std::vector<Pose> before = f.WorldPoses(track);
        DrawPartSelector(*f.Appl);
        DoubleClick(f, CellPoint(f, "S175"));
        QCOMPARE(track.PartCount, 11);
        QCOMPARE(track.Parts[added].Def->Code, std::string("S175"));
        QCOMPARE(f.Panel().SelectionFirst, added);
        QCOMPARE(f.Panel().SelectionLast, added);
        const std::vector<Pose> after = f.WorldPoses(track);
        // The part that was first must keep its world pose. After an insert at 0 it has moved to
        // index 1, otherwise it is still index 0.
        QVERIFY(SamePose(after[added == 0 ? 1 : 0], before[0])); // the track stays put
        // The insertion is recorded as a single undo step.
        QCOMPARE(f.UndoCount(), 1);
    }

    void doubleClickNeedsATrack() {
        EditFixture f;
        f.Panel().SelectedTrack = nullptr;
        DrawPartSelector(*f.Appl);
        DoubleClick(f, CellPoint(f, "S175"));
        // With no selected track the double-click adds nothing, so no undo entry is made.
        QCOMPARE(f.UndoCount(), 0);
    }

    void hoverShowsTheYellowPreview() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 3);
        f.Panel().SelectedTrack = &track;
        // Selecting the last part, index 2, makes the hover preview appear after the track's end.
        f.Panel().SelectionFirst = f.Panel().SelectionLast = 2;
        f.Repaint();
        DrawPartSelector(*f.Appl);
        MoveOnto(f.Palette(), CellPoint(f, "S350"));
        QVERIFY(f.Appl->Edit.PendingPreview);
        // After the last part, where the track ends: yellow on the window only.
        Pose end = f.Placed(track.Parts[2])->StartPose();
        // The end of part 2 is found at the canvas zoom, so the rectangle below is in window
        // pixels.
        AdvancePose(track.Parts[2], end.X, end.Y, end.Angle, f.Panel().Zoom);
        // The 40 by 60 rectangle starts two pixels below the end, centred on its X. More than 500
        // yellow pixels there means the preview was drawn.
        const QRect below(static_cast<int>(end.X) - 20, static_cast<int>(end.Y) + 2, 40, 60);
        QVERIFY(YellowPixels(f.Panel().WindowImage, below) > 500);
        // The preview goes on the window image only. The design bitmap stays free of yellow, so
        // removing the preview means copying the bitmap back.
        QCOMPARE(YellowPixels(f.Panel().Bitmap.Pixels(), below), 0);
        const PaletteBox heading = f.Appl->Palette.Headings[0].first; // no cell there
        // The heading area holds no cell, so moving there must drop the preview and restore the
        // window from the bitmap.
        QTest::mouseMove(f.Palette(), QPoint(heading.X + 1, heading.Y + 1));
        QVERIFY(!f.Appl->Edit.PendingPreview);
        QCOMPARE(f.Panel().WindowImage, f.Panel().Bitmap.Pixels());
    }

    void dropInsertsBeforeOrAfter_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<float>("along");
        QTest::addColumn<int>("added");
        // Three quarters along the last part falls in its second half, so the new part goes after
        // it, at index 3.
        QTest::newRow("second half of the last part") << 2 << 0.75f << 3;
        // A quarter along a part falls in its first half, so the new part goes before it: at index
        // 0 for part 0, at index 1 for part 1.
        QTest::newRow("first half of part 0") << 0 << 0.25f << 0;
        QTest::newRow("first half of part 1") << 1 << 0.25f << 1;
    }
    void dropInsertsBeforeOrAfter() {
        QFETCH(int, part);
        QFETCH(float, along);
        QFETCH(int, added);
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 3);
        const Pose first = f.WorldPoses(track)[0];
        DrawPartSelector(*f.Appl);
        DragToDesign(f, "S175", f.At(track, part, along));
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(track.PartCount, 4);
        QCOMPARE(track.Parts[added].Def->Code, std::string("S175"));
        QCOMPARE(f.Panel().SelectedTrack, &track);
        QCOMPARE(f.Panel().SelectionFirst, added);
        // As with the double-click, the old first part must keep its world pose, wherever it now
        // sits.
        QVERIFY(SamePose(f.WorldPoses(track)[added == 0 ? 1 : 0], first));
        QCOMPARE(f.UndoCount(), 1);
        // The undo entry is named after the operation and the dropped code.
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Insert S175"));
    }

    void overwriteDropReplacesThePart() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 3);
        // Part 1 gets border flags and a height so the test can check that replacing it does not
        // carry them over.
        track.Parts[1].Status = PS_INNER_BORDER | PS_OUTER_BORDER;
        track.Parts[1].Height = 4;
        f.Repaint();
        // Toggling overwrite mode makes a drop replace the part under it instead of inserting.
        f.Trigger("ToggleOverwriteMenu");
        QCOMPARE(f.Form->OverwriteButton->text(), QString("Overwri&te"));
        DrawPartSelector(*f.Appl);
        const QPoint from = CellPoint(f, "C2-450", PS_RIGHT);
        QTest::mousePress(f.Palette(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Palette(), from + QPoint(0, DragDistance() + 1));
        const QPoint to = f.Palette()->mapFromGlobal(f.Canvas()->mapToGlobal(f.At(track, 1)));
        QTest::mouseMove(f.Palette(), to);
        QTest::mouseRelease(f.Palette(), Qt::LeftButton, {}, to);
        QCOMPARE(track.PartCount, 3);
        QCOMPARE(track.Parts[1].Def->Code, std::string("C2-450"));
        // The replaced part keeps only the dropped cell's side, PS_RIGHT. Its borders are gone and
        // its height is back to 0.
        QCOMPARE(track.Parts[1].Status, uint8_t(PS_RIGHT));
        QCOMPARE(track.Parts[1].Height, int8_t(0));
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Replace C2-450"));
    }

    void dropOnTheEmptyPartStartsTheTrack() {
        EditFixture f;
        T_TRACK& track = f.Design().Tracks[0];
        // A fresh design's track 0 holds only the empty part, which a drop must replace rather
        // than add to.
        QVERIFY(track.HoldsOnlyEmptyPart());
        f.Repaint();
        DrawPartSelector(*f.Appl);
        DragToDesign(f, "S350", f.At(track, 0, 0.25f));
        // The count stays 1 because the empty part is swapped for S350, not kept beside it.
        QCOMPARE(track.PartCount, 1);
        QCOMPARE(track.Parts[0].Def->Code, std::string("S350"));
    }

    void dropOutsideEveryPartAddsNothing() {
        EditFixture f;
        f.LayStraights(0, 2);
        DrawPartSelector(*f.Appl);
        // Canvas point (5, 5) lies on no part, so the drop has no target and leaves no undo entry.
        DragToDesign(f, "S350", QPoint(5, 5));
        QCOMPARE(f.Design().Tracks[0].PartCount, 2);
        QCOMPARE(f.UndoCount(), 0);
    }

    void aFullTrackRefusesTheDrop() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 1);
        // Starting from one straight, MAX_TRACK_PARTS − 1 more copies fill the track to its limit
        // before the drop.
        for (int i = 1; i < MAX_TRACK_PARTS; ++i)
            track.InsertCopyBefore(nullptr, T_PART{0, 0, f.Part("S088")});
        f.Repaint();
        DrawPartSelector(*f.Appl);
        DragToDesign(f, "S350", f.At(track, MAX_TRACK_PARTS - 1));
        // The refusal is shown as a message. The limit in its text matches the track's
        // MAX_TRACK_PARTS.
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot add any more parts to this track (max 2000) !"));
        QCOMPARE(track.PartCount, MAX_TRACK_PARTS);
        QCOMPARE(f.UndoCount(), 0);
    }

    void aDragLetGoOverThePaletteIsCancelled() {
        EditFixture f;
        f.LayStraights(0, 2);
        DrawPartSelector(*f.Appl);
        // The palette image is copied before the drag so the drawn ghost can be told apart and its
        // removal checked.
        const QImage palette = f.Appl->Palette.WindowImage;
        const QPoint from = CellPoint(f, "S350");
        QTest::mousePress(f.Palette(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Palette(), from + QPoint(10, DragDistance() + 1));
        QCOMPARE(f.Mode(), EditMode::DragPart);
        QVERIFY(f.Appl->Palette.WindowImage != palette); // the ghost shows
        // The release point is still inside the palette, so the drag is cancelled and nothing is
        // added.
        QTest::mouseRelease(f.Palette(), Qt::LeftButton, {}, from + QPoint(10, 20));
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(f.Appl->Palette.WindowImage, palette);
        QCOMPARE(f.Design().Tracks[0].PartCount, 2);
    }

    void ghostOverTheDesignErasesItself() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 2);
        DrawPartSelector(*f.Appl);
        const QPoint from = CellPoint(f, "S350");
        QTest::mousePress(f.Palette(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Palette(), from + QPoint(0, DragDistance() + 1));
        auto over = [&](QPoint p) {
            QTest::mouseMove(f.Palette(), f.Palette()->mapFromGlobal(f.Canvas()->mapToGlobal(p)));
        };
        over(QPoint(40, 40)); // empty space: only the ghost differs
        QVERIFY(f.Panel().WindowImage != f.Panel().Bitmap.Pixels());
        over(f.At(track, 1));
        // Hovering over part 1 makes it the drop target that a release would use.
        QVERIFY(DropTargetOf(*f.Appl));
        QCOMPARE(DropTargetOf(*f.Appl)->Part, &track.Parts[1]);
        f.Trigger("CancelEditing");
        QCOMPARE(f.Mode(), EditMode::Select);
        QVERIFY(!DropTargetOf(*f.Appl));
        // Cancelling must clear the target and copy the bitmap back over the window, leaving no
        // ghost or tint.
        QCOMPARE(f.Panel().WindowImage, f.Panel().Bitmap.Pixels());
    }

    // Every shipped system's palette at several widths: each cell holds its
    // drawing and its code, lies within the palette, below the hint, on no
    // other cell; the families come in order; wider palettes take more columns.
    void shippedPalettesShowEveryCellWhole_data() {
        QTest::addColumn<int>("width");
        // The minimum and starting widths, plus two wider ones, let the test see the column count
        // grow.
        for (int width : {PALETTE_MIN_WIDTH, PALETTE_START_WIDTH, 420, 900})
            QTest::newRow(qPrintable(QString::number(width))) << width;
    }
    void shippedPalettesShowEveryCellWhole() {
        QFETCH(int, width);
        EditFixture f;
        f.Panel().ShowOutOfStock = true;
        f.Palette()->resize(width, f.Palette()->height());
        C_PALETTE& palette = f.Appl->Palette;
        QCOMPARE(palette.Width, width);
        // Cells must fit in the width left after the scroll bar.
        const int inside = width - PART_SELECTOR_SCROLLBAR_WIDTH;
        for (int b = 0; b < f.Appl->Library.Count; ++b) {
            L_BRAND& brand = *f.Appl->Library.Brands[b];
            f.Design().SetDesignBrand(&brand);
            DrawPartSelector(*f.Appl);
            const T_PLACEMENT& cells = *palette.Entries;
            int expected = 0;
            for (int i = 0; i < brand.PartCount; ++i)
                expected += brand.Parts[i].Type == PT_Curve ? 2 : 1;
            QCOMPARE(cells.Count, expected);
            std::set<int> columns;
            size_t largestGroup = 0;
            // Finds the most cells any family group produces, doubling groups whose first part is
            // a curve. This is the most columns one row could use.
            for (const FamilyGroup& group :
                 GroupByFamily(brand, [](const L_PARTDEF&) { return true; }))
                largestGroup = std::max(largestGroup,
                                        group.Parts.size() *
                                            (brand.Parts[group.Parts[0]].Type == PT_Curve ? 2 : 1));
            PartFamily family = PartFamily::Straight;
            for (int i = 0; i < cells.Count; ++i) {
                const PaletteBox& box = palette.CellBoxes[i];
                const QString cell =
                    QString::fromStdString(brand.Name + " " + cells.Entries[i].Part->Def->Code);
                QVERIFY2(box.X >= 0 && box.X + box.Width <= inside, qPrintable(cell));
                // Every cell lies below the hint panel at the top of the palette.
                QVERIFY2(box.Y > HINT_PANEL_HEIGHT, qPrintable(cell));
                const BoundingBox drawn = PartBox(cells.Entries[i], palette.View);
                // Both corners of the part's drawn bounding box must lie inside the cell, so the
                // drawing is whole.
                QVERIFY2(box.Contains(drawn.MinX, drawn.MinY) &&
                             box.Contains(drawn.MaxX, drawn.MaxY),
                         qPrintable(cell));
                const PaletteBox& label = palette.LabelBoxes[i];
                // The code's label sits below the drawing, and its bottom row is still inside the
                // cell.
                QVERIFY2(label.Y > drawn.MaxY && box.Contains(label.X, label.Y + label.Height - 1),
                         qPrintable(cell));
                QCOMPARE(label.Height, palette.Bitmap.TextHeight());
                columns.insert(box.X);
                const PartFamily next = FamilyOf(*cells.Entries[i].Part->Def);
                // Family values must never decrease along the cells, so families appear in order
                // and are not mixed.
                QVERIFY2(next >= family, qPrintable(cell));
                family = next;
                for (int j = i + 1; j < cells.Count; ++j)
                    QVERIFY2(!box.Overlaps(palette.CellBoxes[j]),
                             qPrintable(cell + " meets " +
                                        QString::fromStdString(cells.Entries[j].Part->Def->Code)));
            }
            const int cellWidth = palette.CellBoxes[0].Width;
            // Columns are as many cells as fit between the margins, at least one, capped by the
            // largest group. For instance, 400 pixels inside, margins of 10 and cells 90 wide give
            // 380 / 90 = 4, which a largest group of 3 lowers to 3.
            QCOMPARE(int(columns.size()),
                     std::min(int(largestGroup),
                              std::max(1, (inside - 2 * PALETTE_MARGIN) / cellWidth)));
        }
    }

    // Codes are written under the cells in the window's font, whatever the
    // palette zoom; the option turns them off.
    void cellsShowTheirCodesUnlessTurnedOff() {
        EditFixture f;
        L_BRAND& brand = TestBrand(f, 0.3f);
        for (int i = 0; i < brand.PartCount; ++i)
            brand.Parts[i].Stock = 0; // no stock kept: no marks beside the codes
        C_PALETTE& palette = f.Appl->Palette;
        // The label font follows the widget's font size, not the palette zoom of 0.3 set above.
        QCOMPARE(palette.FontPixels, QFontInfo(f.Palette()->font()).pixelSize());
        // Counts dark pixels, grey below 128, inside every label box. Text in the labels produces
        // them, and with no stock kept no marks are drawn there.
        auto inked = [&] {
            int count = 0;
            const QImage& image = palette.WindowImage;
            for (const PaletteBox& label : palette.LabelBoxes)
                for (int y = label.Y; y < label.Y + label.Height; ++y)
                    for (int x = label.X; x < label.X + label.Width; ++x)
                        count += qGray(image.pixel(x, y)) < 128;
            return count;
        };
        QVERIFY(palette.ShowPartCodes);
        DrawPartSelector(*f.Appl);
        // More than five dark pixels per label, on average, means the codes were drawn.
        QVERIFY(inked() > 5 * int(palette.LabelBoxes.size()));
        f.Trigger("PaletteCodesMenu");
        // Turning the codes off must leave every label box free of ink.
        QCOMPARE(inked(), 0);
    }

    // A drag across several parts that is cancelled (Escape, or let go over
    // the palette) leaves the design looking exactly as before.
    void aCancelledDragLeavesNoTint_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("back over the palette") << false;
    }
    void aCancelledDragLeavesNoTint() {
        QFETCH(bool, escape);
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 4);
        // A border on part 1 makes the design image differ between parts, so a tint left behind on
        // any part would show.
        track.Parts[1].Status = PS_OUTER_BORDER;
        f.Repaint();
        DrawPartSelector(*f.Appl);
        const QImage before = f.Panel().WindowImage;
        const QPoint from = CellPoint(f, "S350");
        QTest::mousePress(f.Palette(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Palette(), from + QPoint(0, DragDistance() + 1));
        auto over = [&](QPoint p) {
            QTest::mouseMove(f.Palette(), f.Palette()->mapFromGlobal(f.Canvas()->mapToGlobal(p)));
        };
        // Passing over every part and back to part 2 moves the drop target several times. Each
        // move must restore the part it leaves.
        for (int k : {0, 1, 2, 3, 2})
            over(f.At(track, k));
        QVERIFY(DropTargetOf(*f.Appl));
        if (escape) {
            f.Trigger("CancelEditing");
        } else {
            QTest::mouseMove(f.Palette(), from);
            // Moving back over the palette must end the target at once, before the release.
            QVERIFY(!DropTargetOf(*f.Appl)); // the tint left with the ghost
            QTest::mouseRelease(f.Palette(), Qt::LeftButton, {}, from);
        }
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(f.Panel().WindowImage, before);
        // Both the window image and the design bitmap must match the snapshot, so nothing of the
        // drag remains in either.
        QCOMPARE(f.Panel().Bitmap.Pixels(), before);
        QCOMPARE(track.PartCount, 4);
    }

    void scrollingMovesTheCellsUp() {
        EditFixture f;
        // A 200-pixel-high palette overflows, giving the scroll bar room to move.
        f.Palette()->resize(f.Palette()->width(), 200);
        DrawPartSelector(*f.Appl);
        QVERIFY(f.Form->PartSelectorScrollBar->maximum() > 0);
        const float top = f.Appl->Palette.Entries->Entries[0].Y;
        // Moving the bar directly, without a wheel event, must shift every cell by the same number
        // of pixels: a cell at Y 50 would move to 18.
        f.Form->PartSelectorScrollBar->setValue(32);
        QCOMPARE(f.Appl->Palette.Entries->Entries[0].Y, top - 32);
    }
};

// QTEST_MAIN supplies main, creating the application and running each private slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(PartSelectorTest)
#include "PartSelectorTest.moc"
