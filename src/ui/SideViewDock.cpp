/*
 * Provides a dock that shows the side view of one track. Refresh rebuilds the track list from the
 * slots in use that hold more than an empty part. It keeps the current position in the list, or
 * selects the design's selected track when the list was empty before. ShowChosen turns the chosen
 * slot into a painting closure and hands it to TSideViewChart, which runs it over its whole
 * rectangle on every repaint. Save and Print act on the chosen slot. Refresh runs each time the
 * dock becomes visible.
 */
#include "SideViewDock.h"

#include "ProgramPrinter.h"
#include "SideViewPrint.h"
#include "app/Appl.h"
#include "app/SideViewCommands.h"
#include "i18n/Translate.h"
#include "render/SideViewFile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TSideViewDock::TSideViewDock(A_APPL& appl, QWidget* parent)
    : QDockWidget(Texts::tr("Side View"), parent), ApplRef(appl) {
    setObjectName("SideViewDock");
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* row = new QHBoxLayout;
    TrackChoice = new QComboBox(body);
    TrackChoice->setObjectName("SideViewTrack");
    row->addWidget(TrackChoice, 1);
    SaveButton = new QPushButton(Texts::tr("&Save..."), body);
    SaveButton->setObjectName("SideViewSave");
    row->addWidget(SaveButton);
    PrintButton = new QPushButton(Texts::tr("&Print..."), body);
    PrintButton->setObjectName("SideViewPrint");
    row->addWidget(PrintButton);
    layout->addLayout(row);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        // The placeholder row has no slot, so ChosenSlot is checked again here.
        if (ChosenSlot() >= 0)
            SaveSideViewCommand(ApplRef, ChosenSlot());
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        if (ChosenSlot() >= 0)
            PrintSideViewCommand(ApplRef, ChosenSlot(), ProgramPrinter());
    });
    Chart = new TSideViewChart(body);
    Chart->setObjectName("SideViewChart");
    layout->addWidget(Chart, 1);
    setWidget(body);
    connect(TrackChoice, &QComboBox::currentIndexChanged, this, &TSideViewDock::ShowChosen);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            Refresh();
    });
}

void TSideViewDock::Refresh() {
    T_DESIGN& design = ApplRef.Design.Design;
    const int kept = TrackChoice->currentIndex();
    const int selected = design.SlotOf(ApplRef.Design.SelectedTrack);
    // Also true after a refresh that found no tracks, so the selected track is picked again once
    // tracks come back.
    const bool firstShow = Slots.empty();
    Slots.clear();
    // Stops clear and addItem from calling ShowChosen for each change; it runs once at the end
    // instead.
    const QSignalBlocker quiet(TrackChoice);
    TrackChoice->clear();
    int choice = kept;
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const T_TRACK& track = design.Tracks[slot];
        if (!track.InUse || track.HoldsOnlyEmptyPart())
            continue;
        if (firstShow && slot == selected)
            choice = static_cast<int>(Slots.size());
        Slots.push_back(slot);
        TrackChoice->addItem(Texts::tr("Track %1").arg(design.TrackNumber(slot)));
    }
    if (Slots.empty())
        TrackChoice->addItem(Texts::tr("No track"));
    // There is always at least one row, because of the placeholder. A kept index of -1 becomes 0,
    // and one past the end of a shorter list becomes its last row.
    TrackChoice->setCurrentIndex(std::clamp(choice, 0, TrackChoice->count() - 1));
    ShowChosen();
}

int TSideViewDock::ChosenSlot() const {
    const int index = TrackChoice->currentIndex();
    // The placeholder row, index 0 when Slots is empty, gives -1.
    return index >= 0 && index < static_cast<int>(Slots.size()) ? Slots[static_cast<size_t>(index)]
                                                                : -1;
}

void TSideViewDock::ShowChosen() {
    const int slot = ChosenSlot();
    SaveButton->setEnabled(slot >= 0);
    PrintButton->setEnabled(slot >= 0);
    if (slot < 0) {
        Chart->Show({});
        return;
    }
    // The view is computed once per choice. Repaints reuse it through the shared pointer, which
    // also keeps the closure cheap to copy.
    auto view = std::make_shared<SideView>(WindowSideView(ApplRef, slot));
    Chart->Show([view, words = WindowSideViewWords()](QPainter& painter, const QRectF& area) {
        PaintSideView(*view, painter, area, words);
    });
}

TSideViewChart::TSideViewChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 160);
}

void TSideViewChart::Show(std::function<void(QPainter&, const QRectF&)> picture) {
    Picture = std::move(picture);
    update();
}

void TSideViewChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is painted first, so an empty Picture leaves a plain window.
    painter.fillRect(rect(), palette().window());
    if (Picture)
        Picture(painter, rect());
}
