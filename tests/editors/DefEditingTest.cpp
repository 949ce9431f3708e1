/*
 * Exercises the definitions editor's functions on the loaded library, through a fixture that
 * points the editor at brand W124WIDE while the design stays on S132SPORT. PartFields and
 * BrandFields hold a part and a brand as text: ShowPart and ShowBrand format them, StorePart and
 * StoreBrand parse them back, and the tests check what survives that round trip. The editor
 * commands act on the editor's current brand and part. They report refusals through the fixture's
 * recorded dialogs, which the tests read back from Messages.
 */
#include "editors/DefEditing.h"
#include "../ui/MainFixture.h"
#include "defs/DefinitionsFile.h"

#include <QTest>

// The definitions editor's commands on the shipped library, the design on S132SPORT.
class DefEditingTest : public QObject {
    Q_OBJECT

    struct Fixture : MainFixture {
        // The editor's brand is chosen by name here, so Brand() returns W124WIDE until a test
        // selects another.
        Fixture() { SelectBrand(*Appl, Appl->Library.FindBrand("W124WIDE")); }
        C_DEFINE& Editor() { return Appl->Define; }
        // Dereferences the editor's brand pointer, so it follows whichever brand the last command
        // made current.
        L_BRAND& Brand() { return *Editor().Brand; }
    };

  private slots:
    void numberFormats_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        // The leading number is read and trailing letters are dropped; text with no number stores
        // 0. The shown form has four decimals, rounding 12.34567 to 12.3457.
        QTest::newRow("trailing letters") << "1x" << 1.0f << "1.0000";
        QTest::newRow("no number") << "abc" << 0.0f << "0.0000";
        QTest::newRow("decimals") << "12.34567" << 12.34567f << "12.3457";
    }
    void numberFormats() {
        QFETCH(QString, typed);
        QFETCH(float, stored);
        QFETCH(QString, shown);
        L_PARTDEF part;
        PartFields fields = ShowPart(part);
        fields.StraightWidth = typed.toStdString();
        StorePart(part, fields);
        QCOMPARE(part.StraightWidth, stored);
        QCOMPARE(QString::fromStdString(ShowPart(part).StraightWidth), shown);
    }

    void anglesAreQuarterDegreesAndTheInnerRadiusFollows() {
        L_PARTDEF part;
        PartFields fields = ShowPart(part);
        fields.Type = PT_Curve;
        fields.CurveAngle = "22.6";
        fields.CurveOuterRadius = "40";
        fields.CurveWidth = "15.5";
        fields.CurveInnerRadius = "99"; // never read
        fields.InnerBorderStep = "3.9";
        StorePart(part, fields);
        // 22.6 degrees becomes 90 quarter degrees (22.6 × 4 = 90.4, truncated), which is shown
        // back as 22.50.
        QCOMPARE(part.CurveAngle, 90);
        QCOMPARE(ShowPart(part).CurveAngle, std::string("22.50"));
        // The inner radius is outer minus width, 40 − 15.5 = 24.5, whatever was typed in its own
        // box. The border step 3.9 is cut to 3.
        QCOMPARE(part.CurveInnerRadius, 24.5f);
        QCOMPARE(part.InnerBorderStep, 3);
    }

    // A box shows four decimals: leaving it without typing keeps the value
    // to the last bit, and the inner radius follows only its typed terms.
    void untypedBoxesKeepEveryBit() {
        L_PARTDEF part;
        part.Type = PT_Curve;
        part.StraightWidth = 12.34567f;
        part.CurveOuterRadius = 40.0f;
        part.CurveWidth = 20.0f;
        part.CurveInnerRadius = 19.999998f;
        part.FreeformAngle = 3;
        // Storing the shown text unchanged keeps 12.34567 and 19.999998 exactly rather than their
        // four-decimal text. It also leaves the inner radius as it was instead of recomputing 40 −
        // 20.
        StorePart(part, ShowPart(part));
        QCOMPARE(part.StraightWidth, 12.34567f);
        QCOMPARE(part.CurveInnerRadius, 19.999998f);
        QCOMPARE(part.FreeformAngle, 3);
        PartFields fields = ShowPart(part);
        fields.CurveWidth = "15";
        StorePart(part, fields);
        // Typing only the width recomputes the inner radius from it, 40 − 15 = 25. Typing the
        // outer radius next gives 41 − 15 = 26.
        QCOMPARE(part.CurveInnerRadius, 25.0f);
        fields = ShowPart(part);
        fields.CurveOuterRadius = "41";
        StorePart(part, fields);
        QCOMPARE(part.CurveInnerRadius, 26.0f);
        auto brand = std::make_unique<L_BRAND>();
        brand->PartSelectorZoom = 1.23456f;
        StoreBrand(*brand, ShowBrand(*brand));
        // The brand's zoom follows the same rule: left untouched it keeps 1.23456, and typed as
        // "2" it becomes 2.
        QCOMPARE(brand->PartSelectorZoom, 1.23456f);
        BrandFields typed = ShowBrand(*brand);
        typed.Zoom = "2";
        StoreBrand(*brand, typed);
        QCOMPARE(brand->PartSelectorZoom, 2.0f);
    }

    void travelDistanceOfCurves_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<float>("lane1");
        QTest::addColumn<float>("lane2");
        // Angles are in quarter degrees, so 360 is 90°. With outer radius 40 and width 20 the
        // expected lengths equal arcs of radius 25 and 35: π/2 × 25 ≈ 39.27 and π/2 × 35 ≈ 54.98.
        // At 270 they are 3π/8 × 25 ≈ 29.45 and 3π/8 × 35 ≈ 41.23.
        QTest::newRow("90 degrees") << 360 << 39.27f << 54.98f;
        QTest::newRow("67.5 degrees") << 270 << 29.45f << 41.23f;
    }
    void travelDistanceOfCurves() {
        QFETCH(int, angle);
        QFETCH(float, lane1);
        QFETCH(float, lane2);
        Fixture f;
        L_PARTDEF& part = *f.Editor().Part;
        part.Type = PT_Curve;
        part.CurveAngle = angle;
        part.CurveOuterRadius = 40;
        part.CurveWidth = 20;
        part.LaneDistance = 10;
        CalculateTravelDistance(*f.Appl);
        QVERIFY(std::fabs(part.TravelLane1 - lane1) < 0.005f);
        QVERIFY(std::fabs(part.TravelLane2 - lane2) < 0.005f);
        // Recalculating marks the definitions as changed.
        QVERIFY(f.Editor().DefinitionsChanged);
        part.Type = PT_Straight;
        part.StraightLength = 34.5f;
        CalculateTravelDistance(*f.Appl);
        // For a straight, the second lane's travel distance is the straight length.
        QCOMPARE(part.TravelLane2, 34.5f);
    }

    void brandsComeAndGo() {
        Fixture f;
        const int brands = f.Appl->Library.Count;
        QVERIFY(NewBrand(*f.Appl, "MYTRACK"));
        QCOMPARE(f.Appl->Library.Count, brands + 1);
        QCOMPARE(f.Brand().Name, std::string("MYTRACK"));
        // A new brand starts with one part, which becomes the editor's part and already has a
        // silkscreen.
        QCOMPARE(f.Brand().PartCount, 1);
        QCOMPARE(f.Editor().Part, &f.Brand().Parts[0]);
        QVERIFY(f.Editor().Part->Silkscreen); // ready to draw on
        f.Dialogs->Answers = {DialogAnswer::No};
        // Answering No to the confirmation keeps the brand and returns false. The question uses
        // the caption " Sure?".
        QVERIFY(!DeleteCurrentBrand(*f.Appl));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Are you sure you want to delete definition 'MYTRACK' ?"));
        QCOMPARE(f.Dialogs->YesNoCaptions, std::vector<std::string>{" Sure?"});
        f.Dialogs->Answers = {DialogAnswer::Yes};
        QVERIFY(DeleteCurrentBrand(*f.Appl));
        QCOMPARE(f.Appl->Library.Count, brands);
        // After a delete the editor falls back to the library's first brand.
        QCOMPARE(f.Editor().Brand, f.Appl->Library.Brands[0]); // back to brand 0
        // The design's brand, the last brand, the limit.
        SelectBrand(*f.Appl, f.Design().Brand);
        // The brand the design uses cannot be deleted.
        QVERIFY(!DeleteCurrentBrand(*f.Appl));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Cannot delete this track brand because this track brand is active "
                             "on the design panel!"));
        // AddBrand is called until it refuses, filling the library to its limit, so NewBrand has
        // to refuse with the 32-brand message.
        while (f.Appl->Library.AddBrand()) {
        }
        QVERIFY(!NewBrand(*f.Appl, "ONEMORE"));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot add any more track definitions (max 32) !"));
    }

    void theLastBrandStays() {
        Fixture f;
        // Brands are removed directly through the library, bypassing the editor's checks, until
        // one is left. The editor command then refuses to delete that last one.
        while (f.Appl->Library.Count > 1)
            f.Appl->Library.DeleteBrand(f.Appl->Library.Brands[f.Appl->Library.Count - 1]);
        SelectBrand(*f.Appl, f.Appl->Library.Brands[0]);
        QVERIFY(!DeleteCurrentBrand(*f.Appl));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You must have a minimum of 1 track definition!"));
    }

    void partsOfTheDesignsBrandStayInPlace() {
        Fixture f;
        SelectBrand(*f.Appl, f.Design().Brand);
        // On the design's brand, MovePart refuses and returns 1 and DeletePart returns false, each
        // with its own message.
        QCOMPARE(MovePart(*f.Appl, 1, -1), 1);
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Cannot change the order of parts because this track brand is "
                             "active on the design panel!"));
        QVERIFY(!DeletePart(*f.Appl, 1));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Cannot delete the part because this track brand is active on the "
                             "design panel!"));
        SelectBrand(*f.Appl, f.Appl->Library.FindBrand("W124WIDE"));
        const std::string second = f.Brand().Parts[1].Code;
        // On another brand, moving part 1 up swaps it into index 0, the editor's part follows it,
        // and MovePart returns 0. Moving the first part up again also returns 0.
        QCOMPARE(MovePart(*f.Appl, 1, -1), 0);
        QCOMPARE(f.Brand().Parts[0].Code, second);
        QCOMPARE(f.Editor().Part, &f.Brand().Parts[0]);
        QCOMPARE(MovePart(*f.Appl, 0, -1), 0); // already first
        const int parts = f.Brand().PartCount;
        QVERIFY(DeletePart(*f.Appl, 0));
        QCOMPARE(f.Brand().PartCount, parts - 1);
        while (f.Brand().PartCount > 1)
            f.Brand().DeletePart(&f.Brand().Parts[0]);
        // With one part left, DeletePart refuses.
        QVERIFY(!DeletePart(*f.Appl, 0));
        QCOMPARE(f.Dialogs->Messages.back(), std::string("You must have a minimum of 1 part!"));
    }

    void pastingTwiceGivesTwoIndependentSilkscreens() {
        Fixture f;
        L_PARTDEF& model = f.Brand().Parts[0];
        // Gives the model part a silkscreen with one shape holding the point (1, 2).
        model.Silkscreen.Create().AddShape()->AddPoint(1, 2);
        CopyPart(*f.Appl, 0);
        const int parts = f.Brand().PartCount;
        QVERIFY(PastePart(*f.Appl));
        QVERIFY(PastePart(*f.Appl));
        // Each paste appends, so the two copies land at the old end, at indices parts and parts +
        // 1.
        L_PARTDEF& first = f.Brand().Parts[parts];
        L_PARTDEF& second = f.Brand().Parts[parts + 1];
        QCOMPARE(first.Code, model.Code);
        QCOMPARE(second.Silkscreen->Shapes[0].Points[0].Y, 2.0f);
        first.Silkscreen->Shapes[0].Points[0].Y = 7;
        // Changing the first paste's point leaves the second paste and the model at 2, so each
        // paste has its own silkscreen.
        QCOMPARE(second.Silkscreen->Shapes[0].Points[0].Y, 2.0f);
        QCOMPARE(model.Silkscreen->Shapes[0].Points[0].Y, 2.0f);
        // The editor is left on the last pasted part.
        QCOMPARE(f.Editor().Part, &second);
        while (f.Brand().AddPart()) {
        }
        // Once AddPart has filled the brand, a paste is refused at 256 parts.
        QVERIFY(!PastePart(*f.Appl));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot add any more parts (max 256) !"));
    }

    void copyAndMergeBrands() {
        Fixture f;
        L_BRAND& wide = f.Brand();
        const int parts = wide.PartCount;
        QVERIFY(CopyBrandTo(*f.Appl, "WIDECOPY"));
        QCOMPARE(f.Dialogs->Messages.back(), std::string("Copied!"));
        QCOMPARE(f.Dialogs->Kinds.back(), MessageKind::Notice);
        // CopyBrandTo makes the copy the editor's brand, so Brand() now returns it.
        L_BRAND& copy = f.Brand();
        QCOMPARE(copy.Name, std::string("WIDECOPY"));
        QCOMPARE(copy.PartCount, parts);
        QCOMPARE(copy.Description, std::string("New BRAND")); // only the parts are copied
        // Brand codes are matched case by case, so the lower-case name is unknown.
        QVERIFY(!MergeBrandWith(*f.Appl, "w124wide"));
        QCOMPARE(f.Dialogs->Messages.back(), std::string("Unknown brand code"));
        QVERIFY(MergeBrandWith(*f.Appl, "WIDECOPY")); // with itself: its parts, once
        // Merging a brand with itself appends each of its parts once, doubling the count.
        QCOMPARE(copy.PartCount, 2 * parts);
        QCOMPARE(f.Dialogs->Messages.back(), std::string("Merged!"));
        QCOMPARE(f.Dialogs->Kinds.back(), MessageKind::Notice);
        while (copy.PartCount < MAX_PARTDEFS - 1)
            copy.AddPart();
        QVERIFY(!MergeBrandWith(*f.Appl, "W124WIDE"));
        // Filled to 255, merging W124WIDE adds parts up to the limit of 256 and keeps them. It
        // returns false and reports the limit among the messages.
        QCOMPARE(copy.PartCount, MAX_PARTDEFS);
        QVERIFY(std::find(f.Dialogs->Messages.begin(), f.Dialogs->Messages.end(),
                          "You cannot add any more parts (max 256) !") !=
                f.Dialogs->Messages.end());
    }

    void laneColoursAndMirroredSilkscreens() {
        Fixture f;
        F_SHAPE* shape = f.Brand().Parts[0].Silkscreen.Create().AddShape();
        shape->AddPoint(2, 5);
        f.Editor().SelectedShape = shape;
        SetLaneColour(*f.Appl, 2);
        // With a shape selected, lane 2 sets the shape's colour to 65280, which is 0x00FF00. It
        // also makes that the current colour and clears the selection.
        QCOMPARE(shape->Color, 65280);
        QCOMPARE(f.Editor().CurrentColour, Rgb(0x00FF00));
        QVERIFY(!f.Editor().SelectedShape);
        SetLaneColour(*f.Appl, 1);
        QCOMPARE(f.Editor().CurrentColour, Rgb(0xFF0000));
        MirrorSilkscreen(*f.Appl, 0);
        // Mirroring part 0's silkscreen maps x to the brand default width minus x and leaves y as
        // it was.
        QCOMPARE(shape->Points[0].X, f.Brand().DefaultWidth - 2);
        QCOMPARE(shape->Points[0].Y, 5.0f);
    }

    void importAndSave() {
        Fixture f;
        ImportDefinitionFile(*f.Appl, std::string(VIRELDO_FIXTURES) + "legacy_metric.def");
        // After the import the editor's brand has parts, its first part is selected, and the
        // definitions are marked changed.
        QVERIFY(f.Brand().PartCount > 0);
        QCOMPARE(f.Editor().Part, &f.Brand().Parts[0]);
        QVERIFY(f.Editor().DefinitionsChanged);
        const std::string programDir = f.Appl->ProgramDir;
        f.Appl->ProgramDir = f.Dir.File("missing") + "/";
        // Saving into a folder that does not exist fails and keeps the changed flag.
        QVERIFY(!SaveAllDefinitions(*f.Appl));
        QVERIFY(f.Editor().DefinitionsChanged);
        f.Appl->ProgramDir = programDir;
        // Saving into the real program folder succeeds and clears the flag. Reading the
        // definitions back from there into a fresh object gives the same part count.
        QVERIFY(SaveAllDefinitions(*f.Appl));
        QVERIFY(!f.Editor().DefinitionsChanged);
        auto reread = std::make_unique<L_DEFINITIONS>();
        LoadDefinitions(*reread, programDir);
        QCOMPARE(reread->FindBrand("W124WIDE")->PartCount, f.Brand().PartCount);
    }
};

QTEST_MAIN(DefEditingTest)
#include "DefEditingTest.moc"
