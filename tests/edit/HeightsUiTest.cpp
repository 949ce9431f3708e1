#include "EditFixture.h"
#include "app/LapCommands.h"
#include "app/ReportCommands.h"
#include "ui/HeightsDialog.h"
#include "ui/LayoutCheckDock.h"
#include "ui/SideViewDock.h"
#include "ui/SideViewPrint.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

// Heights in the window: the dialog, the check that follows it, the settings.
class HeightsUiTest : public QObject {
    Q_OBJECT

    static QString CheckText(EditFixture& f) {
        QStringList lines;
        const QListWidget* list = f.Form->LayoutCheck->LayoutCheckList;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines.join('\n');
    }

  private slots:
    void theDialogGivesBackItsFiguresAndItsDefaults() {
        SystemHeights defaults;
        THeightsForm form(nullptr, "S132SPORT", defaults);
        QCOMPARE(form.windowTitle(), QString("Heights of S132SPORT"));
        form.SetHeights({30, 12, 70, 5, 8, 40});
        const SystemHeights shown = form.ChosenHeights();
        QCOMPARE(shown.LevelMm, 30.0f);
        QCOMPARE(shown.DeckMm, 12.0f);
        QCOMPARE(shown.ClearanceMm, 70.0f);
        QCOMPARE(shown.ComfortablePercent, 5.0f);
        QCOMPARE(shown.MaximumPercent, 8.0f);
        QCOMPARE(shown.SupportSpanCm, 40.0f);
        // The comfortable climb is held to the maximum.
        form.Maximum->setValue(4);
        QCOMPARE(form.Comfortable->value(), 4.0);
        form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(form.ChosenHeights().ClearanceMm, defaults.ClearanceMm);
        QCOMPARE(form.ChosenHeights().ComfortablePercent, defaults.ComfortablePercent);
    }

    // A road two levels over another: too low for 60 mm, enough for 35 mm;
    // the figures are kept per system, the defaults are no choice.
    void theCheckFollowsTheHeightsTheUserSets() {
        EditFixture f;
        f.Lay(0, {"S350"});
        f.Lay(1, {"S350"}).Parts[0].Height = 2;
        f.Repaint();
        f.Trigger("LayoutCheckMenu");
        const QString tooLow =
            "under track 2 part 1: 40.0 mm below the deck, the cars need 60.0 mm";
        QVERIFY2(CheckText(f).contains(tooLow), qPrintable(CheckText(f)));
        QVERIFY(CheckText(f).contains("Supports: 2 at 5.0 cm"));
        // A shopping line, not an open end: not in the open ends' colour.
        const QListWidget* list = f.Form->LayoutCheck->LayoutCheckList;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith("Supports"))
                QVERIFY(!list->item(i)->data(Qt::ForegroundRole).isValid());
        // The Info page and the track list name them too; a flat design none.
        QVERIFY(TrackListHtml(InfoPageOfDesign(*f.Appl))
                    .find("<TD>5.0 cm</TD><TD align=right>2</TD>") != std::string::npos);
        QVERIFY(TrackListOfDesign(*f.Appl).find("Supports to buy") != std::string::npos);

        SystemHeights lower = DesignHeights(*f.Appl);
        lower.ClearanceMm = 35;
        f.Dialogs->HeightsAnswers = {lower};
        f.Trigger("HeightsMenu");
        QCOMPARE(f.Dialogs->HeightsAsked.back().ClearanceMm, 60.0f);
        QVERIFY2(!CheckText(f).contains("below the deck"), qPrintable(CheckText(f)));

        SystemHeights unsound = lower;
        unsound.ComfortablePercent = 20; // steeper than the maximum
        f.Dialogs->HeightsAnswers = {unsound};
        f.Trigger("HeightsMenu");
        QCOMPARE(DesignHeights(*f.Appl).ComfortablePercent, 6.0f);

        f.Restart();
        QCOMPARE(DesignHeights(*f.Appl).ClearanceMm, 35.0f);
        f.Trigger("HeightsMenu"); // cancelled: nothing changes
        QCOMPARE(DesignHeights(*f.Appl).ClearanceMm, 35.0f);
        f.Dialogs->HeightsAnswers = {DefaultHeightsFor(*f.Design().Brand)};
        f.Trigger("HeightsMenu");
        QVERIFY(f.Appl->ChosenHeights.empty());
    }

    // The side view lists the tracks, opens on the selected one and draws its
    // climb in the colour of its gradient; it follows an edit.
    void theSideViewShowsTheChosenTracksProfile() {
        EditFixture f;
        f.Lay(0, {"S350"});
        f.Lay(1, {"S350", "S350"}, 100, 0).Parts[1].Height = 4;
        f.Appl->Design.SelectedTrack = &f.Design().Tracks[1];
        f.Repaint();
        f.Trigger("SideViewMenu");
        TSideViewDock* dock = f.Form->SideView;
        QVERIFY(dock->isVisible());
        QCOMPARE(dock->TrackChoice->count(), 2);
        QCOMPARE(dock->TrackChoice->currentText(), QString("Track 2"));
        const auto count = [&](QColor colour) {
            const QImage chart = dock->Chart->grab().toImage();
            int found = 0;
            for (int y = 0; y < chart.height(); ++y)
                for (int x = 0; x < chart.width(); ++x)
                    found += chart.pixelColor(x, y) == colour;
            return found;
        };
        // 50 mm a part: 14 %, too steep; the legend shows each colour too.
        const int red = count(QColor("#d00000")), green = count(QColor("#2e7d32"));
        f.Design().Tracks[1].Parts[1].Height = 0;
        f.Appl->Changes.Announce({ChangeKind::Track, 1});
        QVERIFY(count(QColor("#d00000")) < red - 100);
        QVERIFY(count(QColor("#2e7d32")) > green + 100);
        f.Design().Tracks[1].InUse = false;
        f.Appl->Changes.Announce({ChangeKind::Design});
        QCOMPARE(dock->TrackChoice->count(), 1);
    }

    // The side view of the track shown saves as a picture or a table by the
    // extension chosen (an SVG without one) and prints across a page; a file
    // it cannot write is said, and a cancelled dialog writes nothing.
    void theSideViewSavesAndPrints() {
        EditFixture f;
        f.Lay(0, {"S350"});
        f.Lay(1, {"S350", "S350", "S350"}, 100, 0).Parts[1].Height = 2;
        f.Appl->Design.SelectedTrack = &f.Design().Tracks[1];
        f.Trigger("SideViewMenu");
        TSideViewDock* dock = f.Form->SideView;
        QTemporaryDir folder;
        const QString dir = folder.path() + "/";
        for (const char* name : {"a.csv", "b.png", "c", "d.SVG"})
            f.Dialogs->FileNames.push_back((dir + name).toStdString());
        for (int i = 0; i < 4; ++i)
            dock->SaveButton->click();
        QCOMPARE(f.Dialogs->FileDialogs.back().Title, std::string("Save Side View"));
        const std::string proposed = f.Dialogs->FileDialogs.back().FileName;
        QVERIFY2(proposed.size() > 16 &&
                     proposed.substr(proposed.size() - 16) == "-track2-side.svg",
                 proposed.c_str());
        QFile csv(dir + "a.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray table = csv.readAll();
        QVERIFY(table.startsWith("lane,distance_cm,height_mm,gradient_percent,part"));
        QVERIFY(table.contains("\n1,35.00,25.00,")); // up to the raised part: one level of 25 mm
        QCOMPARE(QImage(dir + "b.png").size(), QSize(1200, 400));
        QFile svg(dir + "c.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("Track 2"));
        QVERIFY(QFile::exists(dir + "d.SVG"));
        QVERIFY(f.Dialogs->Messages.empty());
        // Into a folder that is not there.
        f.Dialogs->FileNames.push_back((dir + "none/e.svg").toStdString());
        dock->SaveButton->click();
        QCOMPARE(f.Dialogs->Messages.size(), size_t{1});
        QVERIFY(f.Dialogs->Messages[0].find("none/e.svg") != std::string::npos);
        // Cancelled: nothing written.
        dock->SaveButton->click();
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 4);
        // Printed to a PDF file; refused by the print dialog, nothing printed.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir + "side.pdf");
        f.Dialogs->PrintAnswer = false;
        PrintSideViewCommand(*f.Appl, 1, printer);
        QVERIFY(!QFile::exists(dir + "side.pdf"));
        f.Dialogs->PrintAnswer = true;
        PrintSideViewCommand(*f.Appl, 1, printer);
        QFile pdf(dir + "side.pdf");
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QCOMPARE(f.Dialogs->Messages.size(), size_t{1});
        // Without a track there is nothing to save or print.
        f.Design().Tracks[0].InUse = f.Design().Tracks[1].InUse = false;
        f.Appl->Changes.Announce({ChangeKind::Design});
        QVERIFY(!dock->SaveButton->isEnabled());
        QVERIFY(!dock->PrintButton->isEnabled());
    }
};

QTEST_MAIN(HeightsUiTest)
#include "HeightsUiTest.moc"
