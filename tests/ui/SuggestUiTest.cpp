/*
 * Drives the layout suggestion form against a fixture program, mostly through widgets found by
 * object name, so renaming a widget breaks these tests. Form opens a two-part design, builds and
 * shows the form with a one-unit time limit, and Search starts the worker and then waits for it to
 * stop. StockOnly clears every part's stock before setting the listed counts, so no leftover stock
 * widens the search. One test calls OptionsForRequest directly to check the budget without a
 * search. The rest read proposals, status text and the progress bar after a search ends or is
 * cancelled.
 */
#include "MainFixture.h"
#include "app/DesignCommands.h"
#include "app/LayoutSuggestions.h"
#include "check/LayoutCheck.h"
#include "room/Newroom.h"
#include "ui/SuggestDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

// File > "Suggest Layouts...": the search on its worker, the proposals, Open.
class SuggestUiTest : public QObject {
    Q_OBJECT

    static constexpr int SEARCH_MS = 60000;

    // The form over a design of the shipped 1:32 system, searching briefly.
    static std::unique_ptr<TSuggestForm> Form(MainFixture& f) {
        // Later tests rely on this design's first track holding two parts.
        OpenDesign(*f.Appl, f.DesignFile("two.tr3"));
        auto form = std::make_unique<TSuggestForm>(*f.Appl, f.Form.get());
        // Tests that need a complete or long-running search raise this limit before starting.
        form->findChild<QDoubleSpinBox*>("TimeLimit")->setValue(1);
        form->show();
        return form;
    }
    // Checking Searching right after Suggest shows the search runs on a worker and not inside the
    // call. QTRY then keeps the event loop turning until it stops or SEARCH_MS passes.
    static void Search(TSuggestForm& form) {
        form.Suggest();
        QVERIFY(form.Searching());
        QTRY_VERIFY_WITH_TIMEOUT(!form.Searching(), SEARCH_MS);
    }

    // Only these parts in stock, and only parts in stock asked for.
    static void StockOnly(MainFixture& f, TSuggestForm& form,
                          std::initializer_list<std::pair<const char*, int>> stock) {
        // Every part is zeroed first, so only the listed codes have stock.
        L_BRAND& brand = *f.Design().Brand;
        for (int i = 0; i < brand.PartCount; ++i)
            brand.Parts[i].Stock = 0;
        for (const auto& [code, count] : stock)
            brand.FindCode(code)->Stock = count;
        form.findChild<QCheckBox*>("InStockOnly")->setChecked(true);
    }

  private slots:
    // "Only parts in stock" draws on the stock: the open design, which a
    // suggestion replaces, takes nothing of it.
    void theInStockBudgetIsTheStockWhateverTheDesignUses() {
        MainFixture f;
        // The open design uses parts of its own, yet the budget checks below must still equal the
        // raw stock counts.
        OpenDesign(*f.Appl, f.DesignFile("ten.tr3", 10));
        L_BRAND& brand = *f.Design().Brand;
        for (int i = 0; i < brand.PartCount; ++i)
            brand.Parts[i].Stock = 0;
        brand.FindCode("S350")->Stock = 10;
        brand.FindCode("X350A")->Stock = 1;
        SuggestRequest request;
        request.InStockOnly = true;
        SuggestOptions options;
        std::string error;
        QVERIFY(OptionsForRequest(*f.Appl, request, options, error));
        // Budget is indexed by the part's position in the brand, so each code is mapped through
        // IndexOfPart.
        const auto budget = [&](const char* code) {
            return options.Budget[size_t(brand.IndexOfPart(brand.FindCode(code)))];
        };
        QCOMPARE(budget("S350"), int64_t(10));
        QCOMPARE(budget("X350B"), int64_t(1)); // through the one X piece
        QCOMPARE(budget("S175"), int64_t(0));
        request.InStockOnly = false;
        QVERIFY(OptionsForRequest(*f.Appl, request, options, error));
        // Without the stock limit, every part gets a budget far larger than any stock set here.
        QVERIFY(budget("S175") > 1000);
    }

    void proposalsShowTheirLapAndOpenAsTheDesign() {
        MainFixture f;
        auto form = Form(f);
        Search(*form);
        QVERIFY(form->ProposalCount() > 0);
        // The caption must give the lap in metres, the part count, and end with a time in seconds.
        const QString caption = form->findChild<QListWidget*>("ProposalList")->item(0)->text();
        QVERIFY2(caption.contains(" m, ") && caption.contains(" parts, ") && caption.endsWith(" s"),
                 qPrintable(caption));
        QVERIFY(!form->findChild<QListWidget*>("ProposalList")->item(0)->icon().isNull());
        // The design was unchanged, so opening asks nothing. Messages stays empty, and the
        // proposal replaces the design as one closed track with no overlaps.
        QVERIFY(form->OpenProposal(0));
        QCOMPARE(f.Design().TrackCount(), 1);
        QVERIFY(f.Design().IsModified());
        const CheckResult check = CheckDesign(f.Design());
        QVERIFY(check.Tracks[0].Closed);
        QVERIFY(check.Overlaps.empty());
        QVERIFY(f.Dialogs->Messages.empty());
    }

    void aChangedDesignIsKeptWhenTheUserCancels() {
        MainFixture f;
        auto form = Form(f);
        Search(*form);
        f.Design().SetModified(true); // no answer scripted: Cancel
        QVERIFY(!form->OpenProposal(0));
        // The refusal leaves the original two parts in place.
        QCOMPARE(f.Design().Tracks[0].PartCount, 2);
        // An index equal to the count is past the end and is refused.
        QVERIFY(!form->OpenProposal(form->ProposalCount())); // none there
    }

    // Too few curves for any loop: the status says why and what to buy.
    void theStatusSaysWhyNoLoopComesAndWhatToBuy() {
        MainFixture f;
        auto form = Form(f);
        // The expected text implies each C2-450 turns 45 degrees: 6 × 45 = 270, and 2 more reach
        // 360.
        StockOnly(f, *form, {{"S350", 10}, {"C2-450", 6}});
        Search(*form);
        QCOMPARE(form->ProposalCount(), 0);
        const QString status = form->findChild<QLabel*>("SuggestStatus")->text();
        QVERIFY2(status.contains("No closed loop: your curves turn 270 degrees in all, a loop "
                                 "needs 360.\nBuy 2 x C2-450 for a closed loop."),
                 qPrintable(status));
    }

    // A box the search tries completely says so: all of them when they are
    // all shown, how many there are when fewer are asked for.
    void aSmallBoxIsSearchedCompletelyAndSaysSo() {
        // Both cases use a box that makes 12 layouts. Asking for 24 shows all 12 and says so,
        // while asking for 8 shows 8 and still reports 12.
        struct Case {
            int Count;
            int Shown;
            const char* Says;
        };
        for (const Case& c :
             {Case{24, 12, "These are all 12 layouts your parts make on this board."},
              Case{8, 8, "The search is complete: your parts make 12 layouts on this board."}}) {
            MainFixture f;
            auto form = Form(f);
            StockOnly(f, *form, {{"S350", 4}, {"S175", 2}, {"C2-450", 8}, {"C2-225", 2}});
            form->findChild<QSpinBox*>("ProposalCount")->setValue(c.Count);
            // A 60-unit limit lets the search finish completely instead of stopping on time.
            form->findChild<QDoubleSpinBox*>("TimeLimit")->setValue(60);
            form->Suggest();
            QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), SEARCH_MS);
            QCOMPARE(form->ProposalCount(), c.Shown);
            const QString status = form->findChild<QLabel*>("SuggestStatus")->text();
            QVERIFY2(status.contains(c.Says), qPrintable(status));
        }
    }

    // While it tries every layout the bar says so (a starter box takes long
    // enough to be seen; a small one is done at once).
    void theBarSaysWhileItTriesEveryLayout() {
        MainFixture f;
        auto form = Form(f);
        StockOnly(f, *form,
                  {{"S350", 4},
                   {"S175", 2},
                   {"S088", 2},
                   {"S078", 4},
                   {"SF175", 1},
                   {"SP350", 1},
                   {"C2-450", 8},
                   {"C2-225", 2}});
        // The long limit keeps the exhaustive phase running long enough for its text to appear
        // within 10000 ms.
        form->findChild<QDoubleSpinBox*>("TimeLimit")->setValue(600);
        form->Suggest();
        auto* progress = form->findChild<QProgressBar*>("SuggestProgress");
        QTRY_VERIFY_WITH_TIMEOUT(progress->text().startsWith("Trying every layout: "), 10000);
        // Cancelling ends the long search, so the test does not wait out the limit.
        form->findChild<QPushButton*>("CancelSearchButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), SEARCH_MS);
        // The summary text is checked directly for a fixed count of 5 found layouts.
        QCOMPARE(QString::fromStdString(ProgressSummary(5, false)),
                 QString("5 distinct layouts found"));
    }

    // The order chosen ranks the proposals and the status names it.
    void theOrderChosenRanksTheProposals() {
        MainFixture f;
        auto form = Form(f);
        auto* order = form->findChild<QComboBox*>("ProposalOrder");
        // The form offers four orders. Index 1 is the one the status names as most technical
        // first.
        QCOMPARE(order->count(), 4);
        order->setCurrentIndex(1);
        Search(*form);
        QVERIFY(form->ProposalCount() > 1);
        const QString status = form->findChild<QLabel*>("SuggestStatus")->text();
        QVERIFY2(status.contains("; the most technical first."), qPrintable(status));
    }

    void cancelStopsTheSearch() {
        MainFixture f;
        auto form = Form(f);
        // The long limit means the search is still running when it is cancelled.
        form->findChild<QDoubleSpinBox*>("TimeLimit")->setValue(600);
        form->Suggest();
        QVERIFY(form->Searching());
        // While it runs the search shows how many layouts it has found.
        auto* progress = form->findChild<QProgressBar*>("SuggestProgress");
        QVERIFY(progress->isTextVisible());
        // The count must be at least 1 before Cancel is pressed, so the final status has a
        // non-zero count to report.
        QTRY_VERIFY_WITH_TIMEOUT(
            progress->text().contains(QRegularExpression("^[1-9][0-9]* distinct layouts found$")),
            10000);
        form->findChild<QPushButton*>("CancelSearchButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 10000);
        const QString status = form->findChild<QLabel*>("SuggestStatus")->text();
        QVERIFY(status.contains("cancelled"));
        // The default order is longest laps first, and the cancelled status still reports how many
        // layouts were found.
        QVERIFY2(status.contains(QRegularExpression("; the longest laps first\\. [1-9][0-9]* "
                                                    "distinct layouts found\\.")),
                 qPrintable(status));
    }

    void theRoomIsOfferedOnceItHasAnOutline() {
        MainFixture f;
        auto form = Form(f);
        auto* room = form->findChild<QRadioButton*>("RoomChoice");
        // With no room outline, the room choice is disabled.
        QVERIFY(!room->isEnabled());
        // The form is hidden and shown again around the change, and only after showing it is the
        // room choice enabled.
        form->hide();
        RoomOutlineRequest request;
        request.Measures = {"3", "2", "0", "0", "0", "0"};
        AddRoomOutline(f.Appl->Room.Layer, request, true);
        form->show();
        QVERIFY(room->isEnabled());
        room->setChecked(true);
        // Searching with the room chosen must still give proposals.
        Search(*form);
        QVERIFY(form->ProposalCount() > 0);
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(SuggestUiTest)
#include "SuggestUiTest.moc"
