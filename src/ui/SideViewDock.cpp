#include "SideViewDock.h"

#include "app/Appl.h"
#include "app/LapCommands.h"
#include "i18n/Translate.h"
#include "report/SideView.h"

#include <QComboBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

TSideViewDock::TSideViewDock(A_APPL& appl, QWidget* parent)
    : QDockWidget(Texts::tr("Side View"), parent), ApplRef(appl) {
    setObjectName("SideViewDock");
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    TrackChoice = new QComboBox(body);
    TrackChoice->setObjectName("SideViewTrack");
    layout->addWidget(TrackChoice);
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
    const bool firstShow = Slots.empty();
    Slots.clear();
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
    TrackChoice->setCurrentIndex(std::clamp(choice, 0, TrackChoice->count() - 1));
    ShowChosen();
}

void TSideViewDock::ShowChosen() {
    const int index = TrackChoice->currentIndex();
    if (index < 0 || index >= static_cast<int>(Slots.size())) {
        Chart->Show({});
        return;
    }
    auto view = std::make_shared<SideView>(SideViewOf(
        ApplRef.Design.Design, Slots[static_cast<size_t>(index)], DesignHeights(ApplRef)));
    SideViewWords words;
    words.Title = Texts::tr("Track %1, %2 m").toStdString();
    words.Comfortable = Texts::tr("up to %1 %").toStdString();
    words.Steep = Texts::tr("over %1 %").toStdString();
    words.TooSteep = Texts::tr("over %1 %, too steep").toStdString();
    Chart->Show(
        [view, words](int width, int height) { return SideViewSvg(*view, width, height, words); });
}

TSideViewChart::TSideViewChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 160);
}

void TSideViewChart::Show(std::function<std::string(int, int)> picture) {
    Picture = std::move(picture);
    update();
}

void TSideViewChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!Picture)
        return;
    QSvgRenderer renderer(QByteArray::fromStdString(Picture(width(), height())));
    renderer.render(&painter, rect());
}
