/*
 * Builds a dialog that searches for track layouts on a worker thread. The form becomes a
 * SuggestRequest, and OptionsForRequest turns it into SuggestOptions or an error message. Suggest
 * starts a QThread that runs SuggestLayouts into Result while updating the atomic counters in Job,
 * and a timer reads those counters into the progress bar. When the thread ends, Finished joins it,
 * lists a thumbnail and caption for each layout and writes the status. StopSearch cancels and
 * waits, and it runs on close and on destruction, so the thread never outlives the dialog.
 */
#include "SuggestDialog.h"

#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "i18n/Translate.h"
#include "render/LayoutThumbnail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int POLL_MS = 100;
// The bar counts in thousandths of the work.
constexpr int PROGRESS_STEPS = 1000;
// Used both as the icon size of the list and as the size of each rendered thumbnail.
const QSize THUMBNAIL(220, 140);

QDoubleSpinBox* NumberBox(QWidget* parent, const char* name, double low, double high, double value,
                          const char* suffix) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    // No decimals, so the values stay whole even though the box holds doubles.
    box->setDecimals(0);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

QSpinBox* CountingBox(QWidget* parent, const char* name, int low, int high, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

TSuggestForm::TSuggestForm(A_APPL& appl, QWidget* parent) : QDialog(parent), Appl(appl) {
    setObjectName("SuggestForm");
    setWindowTitle(Texts::tr("Suggest Layouts"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildForm());
    auto* right = new QVBoxLayout;
    Proposals = new QListWidget(this);
    Proposals->setObjectName("ProposalList");
    Proposals->setViewMode(QListView::IconMode);
    Proposals->setIconSize(THUMBNAIL);
    Proposals->setResizeMode(QListView::Adjust);
    Proposals->setMovement(QListView::Static);
    Proposals->setSpacing(6);
    // Room for three thumbnails across and two down, with space for captions: 720 by 380 pixels.
    Proposals->setMinimumSize(3 * (THUMBNAIL.width() + 20), 2 * (THUMBNAIL.height() + 50));
    right->addWidget(Proposals, 1);
    Status = new QLabel(Texts::tr("Choose the board and the track, then Suggest."), this);
    Status->setObjectName("SuggestStatus");
    Status->setWordWrap(true);
    right->addWidget(Status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OpenButton = new QPushButton(Texts::tr("&Open"), this);
    OpenButton->setObjectName("OpenProposalButton");
    OpenButton->setEnabled(false);
    auto* close = new QPushButton(Texts::tr("Close"), this);
    buttons->addWidget(OpenButton);
    buttons->addWidget(close);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    connect(close, &QPushButton::clicked, this, &TSuggestForm::reject);
    connect(OpenButton, &QPushButton::clicked, this,
            [this] { OpenProposal(Proposals->currentRow()); });
    connect(Proposals, &QListWidget::currentRowChanged, this,
            [this](int row) { OpenButton->setEnabled(row >= 0 && !Searching()); });
    connect(Proposals, &QListWidget::itemDoubleClicked, this,
            [this] { OpenProposal(Proposals->currentRow()); });
    // Starts idle: Suggest on, Cancel off, progress hidden. This must run after both Proposals and
    // OpenButton exist.
    ShowSearching(false);
    Poll = new QTimer(this);
    Poll->setInterval(POLL_MS);
    connect(Poll, &QTimer::timeout, this, [this] {
        const long long total = Job.Total.load();
        // Integer arithmetic: 3 done of 7 gives 3000 / 7 = 428. A total of 0 shows 0 rather than
        // dividing by zero.
        Progress->setValue(total > 0 ? static_cast<int>(Job.Done.load() * PROGRESS_STEPS / total)
                                     : 0);
        Progress->setFormat(
            Texts::Message(ProgressSummary(Job.Found.load(), Job.TryingAll.load())));
    });
}

QWidget* TSuggestForm::BuildForm() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* board = new QGroupBox(Texts::tr("Where"), panel);
    auto* boardForm = new QFormLayout(board);
    BoardChoice = new QRadioButton(Texts::tr("A &board"), board);
    BoardChoice->setObjectName("BoardChoice");
    BoardChoice->setChecked(true);
    RoomChoice = new QRadioButton(Texts::tr("The &room"), board);
    RoomChoice->setObjectName("RoomChoice");
    // Board defaults are 240 by 120 cm, each within 20 to 10000 cm.
    WidthBox = NumberBox(board, "BoardWidth", 20, 10000, 240, " cm");
    HeightBox = NumberBox(board, "BoardHeight", 20, 10000, 120, " cm");
    boardForm->addRow(BoardChoice);
    boardForm->addRow(Texts::tr("&Width:"), WidthBox);
    boardForm->addRow(Texts::tr("&Height:"), HeightBox);
    boardForm->addRow(RoomChoice);
    column->addWidget(board);
    // Width and height can only be edited for a board, not for the room.
    connect(BoardChoice, &QRadioButton::toggled, this, [this](bool on) {
        WidthBox->setEnabled(on);
        HeightBox->setEnabled(on);
    });

    auto* track = new QGroupBox(Texts::tr("Track"), panel);
    auto* trackForm = new QFormLayout(track);
    InStockBox = new QCheckBox(Texts::tr("Only parts in &stock"), track);
    InStockBox->setObjectName("InStockOnly");
    MinimumLapBox = NumberBox(track, "MinimumLap", 0, 100000, 0, " cm");
    CrossingBox = new QCheckBox(Texts::tr("Allow a &crossing (figure-eight)"), track);
    CrossingBox->setObjectName("AllowCrossing");
    BridgesBox = new QCheckBox(Texts::tr("Allow &bridges"), track);
    BridgesBox->setObjectName("AllowBridges");
    trackForm->addRow(InStockBox);
    trackForm->addRow(Texts::tr("Shortest &lap:"), MinimumLapBox);
    trackForm->addRow(CrossingBox);
    trackForm->addRow(BridgesBox);
    column->addWidget(track);

    auto* search = new QGroupBox(Texts::tr("Search"), panel);
    auto* searchForm = new QFormLayout(search);
    CountBox = CountingBox(search, "ProposalCount", 1, 24, 8);
    SeedBox = CountingBox(search, "Seed", 0, 999999, 1);
    OrderBox = new QComboBox(search);
    OrderBox->setObjectName("ProposalOrder");
    for (const auto& [text, order] :
         {std::pair{Texts::Mark("Longest lap"), SuggestOrder::Lap},
          std::pair{Texts::Mark("Most technical"), SuggestOrder::Technical},
          std::pair{Texts::Mark("Most equal lanes"), SuggestOrder::Equal},
          std::pair{Texts::Mark("Fewest parts to buy"), SuggestOrder::Buy}})
        OrderBox->addItem(Texts::tr(text), static_cast<int>(order));
    TimeLimitBox = NumberBox(search, "TimeLimit", 1, 600, 10, " s");
    searchForm->addRow(Texts::tr("&Proposals:"), CountBox);
    searchForm->addRow(Texts::tr("&Order:"), OrderBox);
    searchForm->addRow(Texts::tr("S&eed:"), SeedBox);
    searchForm->addRow(Texts::tr("&Time limit:"), TimeLimitBox);
    column->addWidget(search);

    SuggestButton = new QPushButton(Texts::tr("S&uggest"), panel);
    SuggestButton->setObjectName("SuggestButton");
    SuggestButton->setDefault(true);
    CancelButton = new QPushButton(Texts::tr("Cancel"), panel);
    CancelButton->setObjectName("CancelSearchButton");
    Progress = new QProgressBar(panel);
    Progress->setObjectName("SuggestProgress");
    Progress->setRange(0, PROGRESS_STEPS);
    Progress->setTextVisible(true);
    column->addWidget(SuggestButton);
    column->addWidget(Progress);
    column->addWidget(CancelButton);
    column->addStretch();
    connect(SuggestButton, &QPushButton::clicked, this, &TSuggestForm::Suggest);
    // Only the flag is set here. The thread is not waited for, and Finished runs when it ends.
    connect(CancelButton, &QPushButton::clicked, this, [this] { Job.CancelRequested = true; });
    return panel;
}

TSuggestForm::~TSuggestForm() {
    // The thread writes into Result and Job, so it must have ended before they are destroyed.
    StopSearch();
}

// The room and the crossing as they are now: the user may have drawn a room
// or changed the brand since the last time.
void TSuggestForm::showEvent(QShowEvent* event) {
    const bool room = RoomHasOutline(Appl);
    RoomChoice->setEnabled(room);
    if (!room)
        BoardChoice->setChecked(true);
    // SuggestedFor is the brand of the last search; brands are compared as pointers.
    if (Appl.Design.Design.Brand != SuggestedFor) {
        Proposals->clear(); // of another track system
        // Result is cleared too, so OpenProposal cannot open a layout of another track system.
        Result = SuggestResult{};
    }
    CrossingBox->setEnabled(BrandHasCrossing(Appl));
    if (!CrossingBox->isEnabled())
        CrossingBox->setChecked(false);
    QDialog::showEvent(event);
}

void TSuggestForm::reject() {
    // Escape, the window's close button and Close all stop a running search before the dialog
    // hides.
    StopSearch();
    QDialog::reject();
}

SuggestRequest TSuggestForm::RequestOfForm() const {
    SuggestRequest request;
    request.UseRoom = RoomChoice->isChecked();
    request.WidthCm = WidthBox->value();
    request.HeightCm = HeightBox->value();
    request.InStockOnly = InStockBox->isChecked();
    request.MinimumLapCm = MinimumLapBox->value();
    request.Crossing = CrossingBox->isChecked();
    request.Bridges = BridgesBox->isChecked();
    request.Count = CountBox->value();
    request.Order = static_cast<SuggestOrder>(OrderBox->currentData().toInt());
    request.Seed = static_cast<uint64_t>(SeedBox->value());
    request.TimeLimitSeconds = TimeLimitBox->value();
    return request;
}

void TSuggestForm::ShowSearching(bool searching) {
    SuggestButton->setEnabled(!searching);
    CancelButton->setEnabled(searching);
    Progress->setVisible(searching);
    OpenButton->setEnabled(!searching && Proposals->currentRow() >= 0);
}

bool TSuggestForm::Searching() const {
    // Worker is non-null from the start of a search until Finished.
    return Worker != nullptr;
}

int TSuggestForm::ProposalCount() const {
    return Proposals->count();
}

void TSuggestForm::Suggest() {
    // A second Suggest during a search is ignored.
    if (Searching())
        return;
    SuggestOptions options;
    std::string error;
    // Invalid options show the error as a message, and no search starts.
    if (!OptionsForRequest(Appl, RequestOfForm(), options, error)) {
        QMessageBox::information(this, windowTitle(), Texts::Message(error));
        return;
    }
    Proposals->clear();
    Result = SuggestResult{};
    // Only Done and the cancel flag are reset here, before the thread starts.
    Job.Done = 0;
    Job.CancelRequested = false;
    Progress->setValue(0);
    Progress->setFormat(Texts::Message(FoundSummary(0)));
    Status->setText(Texts::tr("Searching..."));
    ShowSearching(true);
    // The brand pointer is captured by value, so the search uses the brand of this moment.
    // SuggestedFor then tells Finished and showEvent which brand the results belong to.
    SuggestedFor = Appl.Design.Design.Brand;
    SuggestedOrder = options.Order;
    // The worker writes Result. The GUI thread reads it only in Finished, after wait.
    Worker = QThread::create(
        [this, brand = SuggestedFor, options] { Result = SuggestLayouts(*brand, options, &Job); });
    // The signal comes from the worker thread, so it is queued to this dialog's thread.
    connect(Worker, &QThread::finished, this, &TSuggestForm::Finished);
    Worker->start();
    Poll->start();
}

void TSuggestForm::Finished() {
    // StopSearch calls Finished itself, and the queued finished signal can still arrive
    // afterwards; by then Worker is null and this returns.
    if (!Worker)
        return; // stopped already
    Poll->stop();
    Worker->wait();
    // Deleted later rather than now, because this may be running inside the thread's own finished
    // signal.
    Worker->deleteLater();
    Worker = nullptr;
    ShowSearching(false);
    L_BRAND* brand = SuggestedFor;
    // The first character of the locale's decimal point, as a Latin-1 byte, is passed on for the
    // captions.
    const char point = QLocale().decimalPoint().at(0).toLatin1();
    for (const SuggestedLayout& layout : Result.Layouts) {
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(LayoutThumbnail(*brand, layout, THUMBNAIL))),
            Texts::Message(ProposalCaption(Appl, layout, point)), Proposals);
        item->setTextAlignment(Qt::AlignHCenter);
    }
    // The status text is chosen in order: a too-small message first, then no layouts, then the
    // summary. A cancelled note follows, then each reason on its own line.
    QString text = !Result.TooSmall.empty() ? Texts::Message(Result.TooSmall)
                   : Result.Layouts.empty()
                       ? Texts::tr("No layout fits with these parts and options.")
                       : Texts::Message(ResultSummary(Result, SuggestedOrder));
    if (Result.Cancelled)
        text += Texts::tr(" (cancelled)");
    for (const std::string& why : Result.WhyNot)
        text += "\n" + Texts::Message(why);
    Status->setText(text);
    if (!Result.Layouts.empty())
        Proposals->setCurrentRow(0);
}

void TSuggestForm::StopSearch() {
    if (!Worker)
        return;
    // Cancel, block until the thread returns, then finish at once, so the list and the buttons are
    // up to date when this returns.
    Job.CancelRequested = true;
    Worker->wait();
    Finished();
}

bool TSuggestForm::OpenProposal(int index) {
    // Returns false during a search, for a row outside Result, or when opening fails; the dialog
    // stays open in every such case.
    if (Searching() || index < 0 || index >= static_cast<int>(Result.Layouts.size()))
        return false;
    if (!OpenSuggestedLayout(Appl, Result.Layouts[index]))
        return false;
    accept();
    return true;
}
