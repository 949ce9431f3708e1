/*
 * Builds a form of six spin boxes for a track system's height figures, fills it from a
 * SystemHeights and reads it back as one. SetHeights writes the boxes and ChosenHeights turns each
 * value into a float in one fixed order. The Restore Defaults button reuses SetHeights with the
 * figures given to the constructor. Changing Maximum lowers or raises the upper bound of
 * Comfortable, so the spin box clamps a comfortable gradient above the maximum.
 */
#include "HeightsDialog.h"
#include "i18n/Translate.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every figure box shows one decimal and a unit after a space; QDoubleSpinBox clamps typed or set
// values into least..most.
QDoubleSpinBox* FigureBox(QWidget* parent, const char* name, double least, double most,
                          const char* unit) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(least, most);
    box->setDecimals(1);
    box->setSuffix(QString(" ") + unit);
    return box;
}

} // namespace

THeightsForm::THeightsForm(QWidget* parent, const QString& brand, const SystemHeights& defaults)
    : QDialog(parent), Defaults(defaults) {
    setObjectName("HeightsForm");
    setWindowTitle(Texts::tr("Heights of %1").arg(brand));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Level and both gradients start at 0.1, not 0, so none of them can be set to zero; Deck and
    // Clearance may be 0.
    Level = FigureBox(this, "HeightsLevel", 0.1, 1000, "mm");
    Deck = FigureBox(this, "HeightsDeck", 0, 1000, "mm");
    Clearance = FigureBox(this, "HeightsClearance", 0, 1000, "mm");
    Comfortable = FigureBox(this, "HeightsComfortable", 0.1, 100, "%");
    Maximum = FigureBox(this, "HeightsMaximum", 0.1, 100, "%");
    Span = FigureBox(this, "HeightsSpan", 1, 1000, "cm");
    form->addRow(Texts::tr("One height &level:"), Level);
    form->addRow(Texts::tr("&Deck thickness:"), Deck);
    form->addRow(Texts::tr("&Room the cars need under a deck:"), Clearance);
    form->addRow(Texts::tr("&Comfortable gradient:"), Comfortable);
    form->addRow(Texts::tr("&Maximum gradient:"), Maximum);
    form->addRow(Texts::tr("&Support span:"), Span);
    layout->addLayout(form);
    auto* note = new QLabel(Texts::tr("A part longer than the support span stands on one more "
                                      "support in its middle."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Restore Defaults goes through SetHeights, so the order kept there, Maximum before
    // Comfortable, holds here too.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { SetHeights(Defaults); });
    // The comfortable climb is never steeper than the maximum.
    connect(Maximum, &QDoubleSpinBox::valueChanged, this,
            [this](double most) { Comfortable->setMaximum(most); });
}

void THeightsForm::SetHeights(const SystemHeights& h) {
    Level->setValue(h.LevelMm);
    Deck->setValue(h.DeckMm);
    Clearance->setValue(h.ClearanceMm);
    // Maximum is set before Comfortable because its valueChanged moves Comfortable's ceiling; e.g.
    // with Maximum at 5 and new figures of 8 and 6, setting Maximum first lifts the ceiling to 8
    // and Comfortable keeps 6, while the other order would clamp it to 5.
    Maximum->setValue(h.MaximumPercent);
    Comfortable->setValue(h.ComfortablePercent);
    Span->setValue(h.SupportSpanCm);
}

SystemHeights THeightsForm::ChosenHeights() const {
    // The braced list is positional, so the order of these six values, Comfortable before Maximum,
    // must follow the order of SystemHeights' fields or constructor parameters.
    const auto value = [](const QDoubleSpinBox* box) { return static_cast<float>(box->value()); };
    return {value(Level),       value(Deck),    value(Clearance),
            value(Comfortable), value(Maximum), value(Span)};
}
