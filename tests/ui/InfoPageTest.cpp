/*
 * Tests the Info page and the info.html file written for it. The page's table and totals must
 * match the file's, row for row. FileRows pulls the cells of the file's section list out of its
 * HTML, and ModelRow reads the same row from the page's model, so the two can be compared.
 * LayTracks adds one track of four parts. FlushInfoFile is called before reading the file, so that
 * any pending write has been done.
 */
#include "ui/InfoPage.h"
#include "../../bench/MaxDesign.h"
#include "MainFixture.h"
#include "app/DesignCommands.h"
#include "app/History.h"
#include "app/ReportCommands.h"

#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

namespace {

// The cells of the "Track Section List" rows of a track list file, as text.
std::vector<QStringList> FileRows(const std::string& html) {
    // Data rows are found by this exact opening tag.
    const std::string row = "<TR bgcolor=#eeeeee>";
    const size_t start = html.find("Track Section List");
    // The table runs from its heading to the next closing table tag, so rows of other tables are
    // not counted.
    const std::string table = html.substr(start, html.find("</TABLE>", start) - start);
    std::vector<QStringList> rows;
    for (size_t at = table.find(row); at != std::string::npos; at = table.find(row, at + 1)) {
        QStringList cells;
        // A row ends where the next one starts, or at the table's end for the last row.
        const size_t end = std::min(table.find(row, at + 1), table.size());
        for (size_t td = table.find("<TD", at); td < end; td = table.find("<TD", td + 1)) {
            // The text starts after the tag's closing '>', which skips attributes such as
            // align=right.
            const size_t open = table.find('>', td) + 1;
            const std::string text = table.substr(open, table.find("</TD>", open) - open);
            cells << QString::fromLatin1(text.c_str())
                         .replace("&nbsp;", "")
                         .replace("&lt;", "<")
                         .replace("&gt;", ">")
                         .replace("&quot;", "\"")
                         .replace("&amp;", "&");
        }
        rows.push_back(cells);
    }
    return rows;
}

QStringList ModelRow(const QAbstractItemModel& model, int row) {
    QStringList cells;
    // Uses each column's display text, which is what the page shows.
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

} // namespace

// The Info page: the file written beside it and the page show the same rows
// and totals; the section list is a table however long the design.
class InfoPageTest : public QObject {
    Q_OBJECT

    static void LayTracks(MainFixture& f) {
        T_DESIGN& design = f.Design();
        T_TRACK& track = *design.AllocateTrack();
        // A straight, a left curve, a crossing and a right curve. Each part gets the next height,
        // 0 to 3.
        const std::pair<const char*, uint8_t> parts[] = {{"S350", 0},
                                                         {"C2-450", PS_LEFT | PS_OUTER_BORDER},
                                                         {"LC525", 0},
                                                         {"C2-450", PS_RIGHT | PS_INNER_BORDER}};
        int8_t height = 0;
        for (const auto& [code, status] : parts)
            track.InsertCopyAfter(nullptr, T_PART{height++, status, design.Brand->FindCode(code)});
    }

  private slots:
    void aHiddenPageWaits() {
        MainFixture f;
        const std::string info = f.Appl->ProgramDir + "info.html";
        // Any pending write is flushed first, so the removed file cannot be written back by an
        // earlier change.
        FlushInfoFile(*f.Appl);
        std::filesystem::remove(info);
        // While the page is hidden, a refresh writes no file; showing tab 1 does.
        RefreshInfoPage(*f.Appl);
        QVERIFY(!std::filesystem::exists(info));
        f.Form->MainTab->setCurrentIndex(1);
        QVERIFY(std::filesystem::exists(info));
    }

    // While the page is hidden, its file still follows a new design, an open,
    // an import and the units; an edit alone leaves it.
    void theHiddenPagesFileFollowsNewDesignsAndTheUnits() {
        MainFixture f;
        const std::string info = f.Appl->ProgramDir + "info.html";
        // Each call flushes, reads and removes the file, so it sees only what was written since
        // the last call, or an empty text.
        auto written = [&] {
            FlushInfoFile(*f.Appl);
            const std::string html = std::filesystem::exists(info) ? ReadFile(info) : "";
            std::filesystem::remove(info);
            return html;
        };
        QVERIFY(written().find("Track Sections Info") != std::string::npos); // the start's
        OpenDesign(*f.Appl, f.DesignFile("three.tr3", 3));
        // Three straights at 35 cm each total 1.05 m.
        QVERIFY(written().find("<TD align=right>1.05 m</TD>") != std::string::npos);
        // MetricMenu toggles the units: the first press gives feet, the second returns to metres.
        f.Trigger("MetricMenu");
        QVERIFY(written().find(" ft</TD>") != std::string::npos);
        f.Trigger("MetricMenu");
        f.Dialogs->FileNames.push_back(std::string(VIRELDO_FIXTURES) + "oval.tr2");
        f.Trigger("ImportTr2Menu");
        const std::string imported = written();
        QVERIFY(imported.find("C2-450") != std::string::npos);
        f.Dialogs->WizardAnswers.push_back({true, 0, 4, true});
        f.Dialogs->Answers.push_back(DialogAnswer::No);
        NewDesignWizardCommand(*f.Appl);
        const std::string fresh = written();
        QVERIFY(!fresh.empty() && fresh != imported);
        LayTracks(f);
        PushUndo(*f.Appl, {ChangeKind::Track, 1}, "Lay");
        // Laying tracks and pushing an undo step is an edit, so no file appears while the page
        // stays hidden.
        QCOMPARE(written(), std::string());
        QVERIFY(f.Form->MainTab->currentIndex() != 1);
    }

    void thePageShowsTheRowsAndTotalsOfTheFile_data() {
        QTest::addColumn<bool>("metric");
        QTest::newRow("metres") << true;
        QTest::newRow("feet") << false;
    }
    void thePageShowsTheRowsAndTotalsOfTheFile() {
        QFETCH(bool, metric);
        MainFixture f;
        LayTracks(f);
        if (!metric)
            f.Trigger("MetricMenu");
        f.Form->MainTab->setCurrentIndex(1);
        const std::string html = ReadFile(f.Appl->ProgramDir + "info.html");
        const std::vector<QStringList> rows = FileRows(html);
        // The new track's four parts follow the row for the design's first track.
        QCOMPARE(rows.size(), size_t(5)); // the first track's empty part, then four parts
        const QAbstractItemModel& model = *f.Form->InfoPage->List->model();
        QCOMPARE(model.rowCount(), 5);
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(ModelRow(model, r), rows[size_t(r)]);
        QCOMPARE(rows[0][1], QString("Nothing"));
        // Column 8 carries the unit, which follows the metric setting.
        QVERIFY(rows[4][8].endsWith(metric ? " m" : " ft"));

        const QString totals = f.Form->InfoPage->Totals->toPlainText();
        for (const char* title : {"Track Lengths", "Track Curve Count", "Design Size"})
            QVERIFY2(totals.contains(title), title);
        QVERIFY(totals.contains(rows[4][7])); // the second track's lane 1 total
        QVERIFY(f.Form->InfoPage->Sections->toPlainText().contains("Track Sections Info"));
    }

    // The page follows a change of the units while it shows.
    void theListFollowsTheUnits() {
        MainFixture f;
        LayTracks(f);
        f.Form->MainTab->setCurrentIndex(1);
        const QAbstractItemModel& model = *f.Form->InfoPage->List->model();
        // Column 7 is re-rendered when MetricMenu toggles the units, without switching tabs.
        QVERIFY(ModelRow(model, 1)[7].endsWith(" m"));
        f.Trigger("MetricMenu");
        QVERIFY(ModelRow(model, 1)[7].endsWith(" ft"));
    }

    // Every one of the largest design's parts is a row of the table.
    void theLargestDesignIsListedWhole() {
        MaxDesign source;
        MainFixture f;
        // The largest design replaces the fixture's design before the page is shown.
        f.Design() = *source.Design;
        f.Form->MainTab->setCurrentIndex(1);
        const QAbstractItemModel& model = *f.Form->InfoPage->List->model();
        QCOMPARE(model.rowCount(), MAX_TRACKS * MAX_TRACK_PARTS);
        const QStringList last = ModelRow(model, model.rowCount() - 1);
        // Tracks are numbered from one, so the last row belongs to track MAX_TRACKS.
        QCOMPARE(last[0], QString::number(MAX_TRACKS));
        QVERIFY(f.Form->InfoPage->Totals->toPlainText().contains(last[7]));
    }
};

QTEST_MAIN(InfoPageTest)
#include "InfoPageTest.moc"
