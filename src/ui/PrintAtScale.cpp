/*
 * Lets the user choose a scale, paper, style and whether empty pages print, shows the page count
 * those choices give, then previews and prints the tiled pages. TPrintAtScaleDialog builds a fresh
 * TiledDocument on every change of a choice, only to count its pages. PrintAtScale reads the
 * accepted choices, asks before printing more than MANY_PAGES pages, and opens TTilePreviewDialog
 * on a copy of the canvases. The preview draws one page at a time into an image at PREVIEW_DPI.
 * PrintTiles prints every page with progress, through a partial file when the printer writes to a
 * file.
 */
#include "PrintAtScale.h"

#include "JobRunner.h"
#include "app/Appl.h"
#include "app/ExportCommands.h"
#include "i18n/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Scale denominators offered, each shown as "1:n" with n stored as the item data. A page is
// previewed at 72 pixels per inch, while the document draws in EXPORT_UNITS_DPI units per inch.
const int SCALES[] = {1, 2, 3, 4, 5, 10, 20, 25, 50};
constexpr int PREVIEW_DPI = 72;
constexpr double UNITS_PER_INCH = EXPORT_UNITS_DPI;

} // namespace

TPrintAtScaleDialog::TPrintAtScaleDialog(CanvasSet& canvases, TrueScaleStyle style, QWidget* parent)
    : QDialog(parent), Canvases(canvases), ScaleBox(new QComboBox(this)),
      PaperBox(new QComboBox(this)), StyleBox(new QComboBox(this)),
      AllPagesBox(new QCheckBox(Texts::tr("Print &empty pages too"), this)),
      PagesLabel(new QLabel(this)) {
    setObjectName("PrintAtScaleDialog");
    setWindowTitle(Texts::tr("Print at Scale"));
    for (int scale : SCALES)
        ScaleBox->addItem(QStringLiteral("1:%1").arg(scale), scale);
    for (const PaperChoice& paper : TILE_PAPERS)
        PaperBox->addItem(paper.Name, static_cast<int>(paper.Id));
    StyleBox->addItem(Texts::tr("Template: outlines, lane lines, codes and numbers"),
                      static_cast<int>(TrueScaleStyle::Template));
    StyleBox->addItem(Texts::tr("As on screen"), static_cast<int>(TrueScaleStyle::Screen));
    // Index 0 is Template; any other incoming style selects "As on screen".
    StyleBox->setCurrentIndex(style == TrueScaleStyle::Template ? 0 : 1);
    ScaleBox->setObjectName("ScaleBox");
    PaperBox->setObjectName("PaperBox");
    StyleBox->setObjectName("StyleBox");
    PagesLabel->setObjectName("PagesLabel");
    AllPagesBox->setObjectName("AllPagesBox");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is renamed Preview, because accepting leads to the preview dialog, not to
    // printing.
    buttons->button(QDialogButtonBox::Ok)->setText(Texts::tr("Pre&view..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(Texts::tr("&Scale:"), ScaleBox);
    form->addRow(Texts::tr("&Paper:"), PaperBox);
    form->addRow(Texts::tr("S&tyle:"), StyleBox);
    form->addRow("", AllPagesBox);
    form->addRow(Texts::tr("Pages:"), PagesLabel);
    form->addRow(buttons);
    // Any change of scale, paper, style or the empty pages box recounts the pages.
    connect(ScaleBox, &QComboBox::currentIndexChanged, this, [this] { ShowPageCount(); });
    connect(PaperBox, &QComboBox::currentIndexChanged, this, [this] { ShowPageCount(); });
    connect(StyleBox, &QComboBox::currentIndexChanged, this, [this] { ShowPageCount(); });
    connect(AllPagesBox, &QCheckBox::toggled, this, [this] { ShowPageCount(); });
    // Counting once here makes Counted exist before Pages() can dereference it, and fills the
    // label for the first choices.
    ShowPageCount();
}

// currentData returns the stored denominator, such as 25 for "1:25", not the index of the item.
int TPrintAtScaleDialog::ScaleDenominator() const {
    return ScaleBox->currentData().toInt();
}

QPageSize::PageSizeId TPrintAtScaleDialog::Paper() const {
    return static_cast<QPageSize::PageSizeId>(PaperBox->currentData().toInt());
}

TrueScaleStyle TPrintAtScaleDialog::Style() const {
    return static_cast<TrueScaleStyle>(StyleBox->currentData().toInt());
}

bool TPrintAtScaleDialog::AllPages() const {
    return AllPagesBox->isChecked();
}

int TPrintAtScaleDialog::Pages() const {
    return Counted->Pages();
}

// Replaces Counted with a document built from the current choices, then describes its tile grid
// and orientation in PagesLabel.
void TPrintAtScaleDialog::ShowPageCount() {
    Counted =
        std::make_unique<TiledDocument>(Canvases, ScaleDenominator(), Paper(), Style(), AllPages());
    const PageTiles& tiles = Counted->Tiles();
    const QString grid = Texts::tr("%1 x %2 = %3 pages (%4), and an overview page")
                             .arg(tiles.Columns)
                             .arg(tiles.Rows)
                             .arg(tiles.Columns * tiles.Rows)
                             .arg(tiles.Landscape ? Texts::tr("landscape") : Texts::tr("portrait"));
    // Pages() counts the overview, hence the minus 1. For example, a 3 x 2 grid has 6 tiles; if
    // Pages() is 5, then 4 tiles print and 2 are reported as left out. When the result is zero or
    // less, only the grid line is shown.
    const int empty = tiles.Columns * tiles.Rows - (Counted->Pages() - 1);
    PagesLabel->setText(empty > 0 ? grid + "\n" +
                                        Texts::tr("%1 of them without anything of the layout "
                                                  "are left out")
                                            .arg(empty)
                                  : grid);
}

// Layout is declared before Document, so it is moved in before Document is built from Layout->Set.
TTilePreviewDialog::TTilePreviewDialog(A_APPL& appl, std::unique_ptr<StandaloneCanvases> layout,
                                       int scale, QPageSize::PageSizeId paper, TrueScaleStyle style,
                                       bool allPages, QPrinter& printer, QWidget* parent)
    : QDialog(parent), ApplRef(appl), Layout(std::move(layout)),
      Document(std::make_unique<TiledDocument>(Layout->Set, scale, paper, style, allPages)),
      Printer(printer), PageView(new QLabel(this)), PageBox(new QSpinBox(this)) {
    setObjectName("TilePreviewDialog");
    setWindowTitle(Texts::tr("Print at 1:%1").arg(scale));
    PageView->setObjectName("PageView");
    PageView->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(PageView);
    scroll->setWidgetResizable(true);
    PageBox->setObjectName("PageBox");
    // The spin box counts pages from 1, while ShowPage counts from 0, where page 0 is the
    // overview.
    PageBox->setRange(1, Document->Pages());
    auto* previous = new QPushButton(Texts::tr("&Previous"), this);
    auto* next = new QPushButton(Texts::tr("&Next"), this);
    auto* print = new QPushButton(Texts::tr("P&rint..."), this);
    print->setObjectName("PrintButton");
    auto* close = new QPushButton(Texts::tr("Close"), this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(previous);
    bar->addWidget(new QLabel(Texts::tr("Page"), this));
    bar->addWidget(PageBox);
    bar->addWidget(new QLabel(Texts::tr("of %1 (1 is the overview)").arg(Pages()), this));
    bar->addWidget(next);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(close);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(bar);
    layoutBox->addWidget(scroll, 1);
    // This connection is made after setRange, so the spin box moving to 1 draws nothing by itself.
    // Previous and Next step the spin box, which stays in range, and every change redraws.
    connect(PageBox, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
    connect(previous, &QPushButton::clicked, this, [this] { PageBox->stepBy(-1); });
    connect(next, &QPushButton::clicked, this, [this] { PageBox->stepBy(1); });
    // The preview closes only when PrintAll reports success; a cancelled or failed print leaves it
    // open.
    connect(print, &QPushButton::clicked, this, [this] {
        if (PrintAll())
            accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // As large as a page shows, within the screen.
    QSize size(760, 900);
    // For example, with an available area of 1366x728, 90% is 1229x655, so the window becomes
    // 760x655.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    // Draws the overview as the first page shown.
    ShowPage(0);
}

TTilePreviewDialog::~TTilePreviewDialog() = default;

// Renders one page into Shown at the page's full size at 72 dpi on white, with the painter scaled
// from document units to preview pixels. The page number is clamped into 0..Pages()-1.
void TTilePreviewDialog::ShowPage(int page) {
    const QPageLayout layout = Document->PageLayout();
    const QSize size = layout.fullRectPixels(PREVIEW_DPI).size();
    Shown = QImage(size, QImage::Format_ARGB32_Premultiplied);
    Shown.fill(Qt::white);
    QPainter painter(&Shown);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(PREVIEW_DPI / UNITS_PER_INCH, PREVIEW_DPI / UNITS_PER_INCH);
    Document->PaintPage(painter, std::clamp(page, 0, Pages() - 1));
    painter.end();
    PageView->setPixmap(QPixmap::fromImage(Shown));
}

// Shows the print dialog first and returns false if it is declined. The pages are then printed
// under a progress window. Only a failure shows an error, and true is returned only when the job
// reports Done.
bool TTilePreviewDialog::PrintAll() {
    if (!ApplRef.Dialogs().Print(Printer))
        return false;
    const JobResult result = RunWithProgress(
        this, Texts::tr("Printing"), Texts::tr("pages"),
        [this](JobProgress& progress) { return PrintTiles(*Document, Printer, progress); });
    if (result == JobResult::Failed)
        ShowAppError(ApplRef, Texts::Mark("The pages could not be printed."));
    return result == JobResult::Done;
}

// An empty output file name means a real printer. In that case a cancel calls abort, so the
// printer drops the job.
bool PrintTiles(TiledDocument& document, QPrinter& printer, JobProgress& progress) {
    const QString target = printer.outputFileName();
    if (target.isEmpty())
        return PaintTiles(document, printer, &progress, [&] { printer.abort(); });
    // Printed to a file: written beside it and put in place only when whole,
    // so a cancelled or failed job leaves the file the user had, or none.
    const std::string file = target.toLocal8Bit().toStdString();
    const std::string partial = PartialFileName(file);
    printer.setOutputFileName(QString::fromLocal8Bit(partial.c_str()));
    const bool printed = PaintTiles(document, printer, &progress);
    // The original file name is put back, so the printer keeps the user's set-up for the next
    // print.
    printer.setOutputFileName(target);
    return CommitPartial(partial, file, printed);
}

void PrintAtScale(A_APPL& appl, QPrinter& printer, QWidget* parent) {
    // The dialog starts from appl.OutputStyle, and the chosen style is stored back into it after
    // OK.
    TPrintAtScaleDialog ask(appl.Canvases, appl.OutputStyle, parent);
    if (ask.exec() != QDialog::Accepted)
        return;
    appl.OutputStyle = ask.Style();
    // The question is asked only above MANY_PAGES pages; any answer other than Yes stops here.
    if (ask.Pages() > MANY_PAGES &&
        appl.Dialogs().YesNo(
            Texts::Fill(Texts::Mark("This prints %1 pages. Go on?"), {std::to_string(ask.Pages())}),
            DIALOG_CAPTION) != DialogAnswer::Yes)
        return;
    printer.setDocName(DesignTitle(appl.Canvases));
    // The preview takes ownership of a copy of the canvases and prints through the same printer
    // object.
    TTilePreviewDialog preview(appl, CopyCanvases(appl.Canvases), ask.ScaleDenominator(),
                               ask.Paper(), ask.Style(), ask.AllPages(), printer, parent);
    preview.exec();
}
