/*
 * Drives the stock editor form over the main fixture's design, after three S350 pieces are put on
 * its first track. The tests check the grid's code, stock, used and left columns and which cells
 * are editable. Typing goes through Type, which sets the text of column 2; each test then reads
 * back the stored stock, the re-read Stock.df3 file or the failure message. The last test opens
 * the editor through its menu entry and checks the palette colouring after it closes.
 */
#include "../ui/MainFixture.h"
#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"
#include "editors/Stockedit.h"

#include <QTableWidget>
#include <QTest>
#include <QTimer>

// The inventory editor over the shipped 1:32 system with a design using three S350.
class StockEditorTest : public QObject {
    Q_OBJECT

    struct Fixture : MainFixture {
        // Declared after the MainFixture base, so Appl already exists when the form is built from
        // it.
        TStockEditorForm Editor{*Appl, nullptr};
        int S350 = -1; // its row

        Fixture() {
            T_TRACK& track = Design().Tracks[0];
            for (int i = 0; i < 3; ++i)
                track.InsertCopyAfter(nullptr, T_PART{0, 0, Design().Brand->FindCode("S350")});
            // The grid has one row per brand part in the brand's own order, so the part's offset
            // in Parts is its row.
            S350 =
                static_cast<int>(Design().Brand->FindCode("S350") - Design().Brand->Parts.data());
            // Runs after the three parts are inserted, so the used column counts them.
            Editor.FormShow();
        }
        // Columns used here: 0 code, 2 stock, 3 used, 4 left.
        QString Cell(int row, int column) {
            return Editor.InfoTrackSectionsGrid->item(row, column)->text();
        }
        void Type(int row, const QString& text) {
            Editor.InfoTrackSectionsGrid->item(row, 2)->setText(text);
        }
    };

  private slots:
    // With stock 0 and 3 used, left is 0 - 3 = -3. A second FormShow must rebuild the counts
    // rather than add to them.
    void showsStockUseAndWhatIsLeft() {
        Fixture f;
        QTableWidget* grid = f.Editor.InfoTrackSectionsGrid;
        QCOMPARE(grid->rowCount(), f.Design().Brand->PartCount);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString(" Code"));
        QCOMPARE(f.Cell(f.S350, 0), QString("S350"));
        QCOMPARE(f.Cell(f.S350, 2), QString("0"));
        QCOMPARE(f.Cell(f.S350, 3), QString("3"));
        QCOMPARE(f.Cell(f.S350, 4), QString("-3"));
        QVERIFY(!(grid->item(f.S350, 3)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(f.S350, 2)->flags() & Qt::ItemIsEditable);
        f.Editor.FormShow(); // again: the same numbers
        QCOMPARE(f.Cell(f.S350, 4), QString("-3"));
    }

    void typedStockIsStoredAndWritten_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stock");
        QTest::newRow("a number") << "12" << 12;
        QTest::newRow("cleared") << "" << 0;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("leading digits") << " 7 pieces" << 7;
        QTest::newRow("negative") << "-2" << -2;
        // Values past the int range are clamped, not wrapped.
        QTest::newRow("lowest int") << "-2147483648" << INT32_MIN;
        QTest::newRow("beyond int") << "99999999999" << INT32_MAX;
    }
    void typedStockIsStoredAndWritten() {
        QFETCH(QString, typed);
        QFETCH(int, stock);
        Fixture f;
        f.Type(f.S350, typed);
        QCOMPARE(f.Design().Brand->Parts[f.S350].Stock, stock);
        // Left is computed in 64 bits: for INT32_MIN the cell must read -2147483651, not a wrapped
        // value.
        QCOMPARE(f.Cell(f.S350, 4), QString::number(int64_t(stock) - 3));
        // A fresh library loaded from ProgramDir shows that typing alone wrote the stock file.
        auto reread = std::make_unique<L_DEFINITIONS>();
        LoadDefinitions(*reread, f.Appl->ProgramDir);
        LoadStock(*reread, f.Appl->ProgramDir);
        QCOMPARE(reread->FindPart("S132SPORT", "S350")->Stock, stock);
    }

    // The second road of an X piece counts the first road's pieces: its row
    // follows the first road's stock at once.
    void theSecondRoadsRowFollowsTheFirstRoadsStock() {
        Fixture f;
        L_BRAND& brand = *f.Design().Brand;
        const int first = brand.IndexOfPart(brand.FindCode("X350A"));
        const int second = brand.IndexOfPart(brand.FindCode("X350B"));
        f.Editor.FormShow();
        f.Type(first, "2");
        // Nothing uses X pieces, so both roads show left equal to the typed stock, 2.
        QCOMPARE(f.Cell(second, 2), QString("2"));
        QCOMPARE(f.Cell(second, 4), QString("2"));
        QCOMPARE(f.Cell(first, 4), QString("2"));
        f.Type(first, "0");
        QCOMPARE(f.Cell(second, 2), QString("0"));
        QCOMPARE(f.Cell(f.S350, 4), QString("-3")); // other rows as they were
    }

    void anUnwritableTableIsReported() {
        Fixture f;
        // A folder that does not exist makes the stock write fail.
        f.Appl->ProgramDir = f.Dir.File("missing") + "/";
        f.Type(f.S350, "4");
        QCOMPARE(f.Dialogs->Messages.back(),
                 "Cannot write file " + f.Appl->ProgramDir + "Stock.df3 !");
        QCOMPARE(f.Design().Brand->Parts[f.S350].Stock, 4); // kept for the next write
    }

    void closingRedrawsThePalette() {
        Fixture f;
        f.Design().Brand->Parts[f.S350].Stock = 5;
        f.Appl->Design.ColorOutOfStock = true;
        // The zero-delay timer fires only once the modal editor runs its own loop, and closing it
        // lets Trigger return.
        QTimer::singleShot(0, [&f] {
            if (QWidget* editor = QApplication::activeModalWidget())
                editor->close();
        });
        f.Trigger("StockEditorMenu");
        const T_PLACEMENT& cells = *f.Appl->Palette.Entries;
        bool grey = false;
        // Looks for any S350 palette entry filled grey. With stock 5 and 3 used, 2 are left, and
        // ColorOutOfStock is switched on.
        for (int i = 0; i < cells.Count; ++i)
            grey |= cells.Entries[i].Part->Def->Code == "S350" &&
                    cells.Entries[i].FillColor == 0x808080;
        QVERIFY(grey); // 3 used of 5: some free
    }
};

QTEST_MAIN(StockEditorTest)
#include "StockEditorTest.moc"
