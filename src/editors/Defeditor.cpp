/*
 * A dialog for editing the library's track definitions: a brand with its settings and lane count
 * on the left, above the table of its parts, and the current part's border, lane and type-specific
 * measures on the right. Refresh methods copy the brand and part selected in appl.Define into the
 * widgets, and Store methods copy the widget texts back through the BrandFields and PartFields
 * records. The change handlers mark a change, store, refresh and repaint, in that order. Filling
 * is set while widgets are filled from the data, so the signals this raises neither write back nor
 * change the selection. Menu commands and buttons hand the work to the definition-editing
 * functions and then refresh what those change, and showing the dialog also shows the companion
 * part window beside it.
 */
#include "Defeditor.h"

#include "DefEditing.h"
#include "Defeditorpart.h"
#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lane counts of the five lane radio buttons, in button order: DLanes[i] stands for
// LANE_COUNTS[i], so 6 lanes is DLanes[2].
constexpr int LANE_COUNTS[5] = {2, 4, 6, 8, 10};
// Most characters a number box accepts; the two border step boxes take STEP_LENGTH instead.
constexpr int FIELD_LENGTH = 10;
constexpr int STEP_LENGTH = 2;
// Rows the brand combo box shows before it scrolls.
constexpr int BRAND_ROWS = 25;
// A description is a line of any length in the file: the box takes as much as
// a line edit holds.
constexpr int DESCRIPTION_LENGTH = 32767;

// One part field box: its object name, its caption (empty for none), the PartFields string it
// reads and writes, its place in the layout and its length limit.
struct PartBox {
    const char* Name;
    const char* Label;
    std::string PartFields::*Member;
    int Group; // -1: borders and lanes; else the type group (0 curve .. 3 freeform)
    int MaxLength;
};

// The order matters: PartBoxes[i] is built from PART_BOXES[i], the first four fill the two-column
// border grid, index 10 is the inner radius box that gets disabled, and each type group lists its
// boxes in table order.
const PartBox PART_BOXES[21] = {
    {"DInnerBorderStep", Texts::Mark("Inner border:"), &PartFields::InnerBorderStep, -1,
     STEP_LENGTH},
    {"DInnerBorderWidth", "", &PartFields::InnerBorderWidth, -1, FIELD_LENGTH},
    {"DOuterBorderStep", Texts::Mark("Outer border:"), &PartFields::OuterBorderStep, -1,
     STEP_LENGTH},
    {"DOuterBorderWidth", "", &PartFields::OuterBorderWidth, -1, FIELD_LENGTH},
    {"DTravelLane1", Texts::Mark("Lane 1:"), &PartFields::TravelLane1, -1, FIELD_LENGTH},
    {"DTravelLane2", Texts::Mark("Lane 2:"), &PartFields::TravelLane2, -1, FIELD_LENGTH},
    {"DLaneDistance", Texts::Mark("Lane distance:"), &PartFields::LaneDistance, -1, FIELD_LENGTH},
    {"DC_Angle", Texts::Mark("Angle:"), &PartFields::CurveAngle, 0, FIELD_LENGTH},
    {"DC_Width", Texts::Mark(" Width:"), &PartFields::CurveWidth, 0, FIELD_LENGTH},
    {"DC_OuterRadius", Texts::Mark("Outer Radius:"), &PartFields::CurveOuterRadius, 0,
     FIELD_LENGTH},
    {"DC_InnerRadius", Texts::Mark("Inner Radius:"), &PartFields::CurveInnerRadius, 0,
     FIELD_LENGTH},
    {"DS_Width", Texts::Mark(" Width:"), &PartFields::StraightWidth, 1, FIELD_LENGTH},
    {"DS_Length", Texts::Mark(" Length:"), &PartFields::StraightLength, 1, FIELD_LENGTH},
    {"DI_Width1", Texts::Mark(" Width 1:"), &PartFields::InterfaceWidth1, 2, FIELD_LENGTH},
    {"DI_Width2", Texts::Mark(" Width 2:"), &PartFields::InterfaceWidth2, 2, FIELD_LENGTH},
    {"DI_Length", Texts::Mark(" Length:"), &PartFields::InterfaceLength, 2, FIELD_LENGTH},
    {"DF_Width", Texts::Mark(" Width:"), &PartFields::FreeformWidth, 3, FIELD_LENGTH},
    {"DF_Length", Texts::Mark(" Length:"), &PartFields::FreeformLength, 3, FIELD_LENGTH},
    {"DF_Angle", Texts::Mark("Angle:"), &PartFields::FreeformAngle, 3, FIELD_LENGTH},
    {"DF_NextX", Texts::Mark("Next X:"), &PartFields::FreeformNextX, 3, FIELD_LENGTH},
    {"DF_NextY", Texts::Mark("Next Y:"), &PartFields::FreeformNextY, 3, FIELD_LENGTH},
};

// Type radio buttons and groups in the order of the part types 1..4.
const char* const TYPE_NAMES[4] = {"DCurve", "DStraight", "DInterface", "DFreeform"};
// Marked for translation here and translated when the buttons are made.
const char* const TYPE_CAPTIONS[4] = {Texts::Mark("Curve"), Texts::Mark("Straight"),
                                      Texts::Mark("Interface"), Texts::Mark("Freeform")};
const char* const GROUP_NAMES[4] = {"DCurveGroup", "DStraightGroup", "DInterfaceGroup",
                                    "DFreeformGroup"};

// Library strings hold one byte per character and are shown as Latin-1.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.c_str());
}

// The reverse of Latin1; characters that Latin-1 cannot hold come out as '?'.
std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

// Builds the menus, the brand and parts column and the part field panel, then selects the first
// brand if the library has any and fills every widget from it.
TDefEditorForm::TDefEditorForm(A_APPL& appl, TDefEditorPartForm& partForm, QWidget* parent)
    : QDialog(parent), ApplRef(appl), PartForm(partForm) {
    setObjectName("DefEditorForm");
    setWindowTitle(Texts::tr("Track Definitions Editor"));
    auto* layout = new QVBoxLayout(this);
    BuildMenus();
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(BuildBrandGroup());
    left->addWidget(BuildPartsGroup(), 1);
    columns->addLayout(left, 1);
    columns->addWidget(BuildPartFields());
    layout->addLayout(columns);
    // Creation: the part canvas's grid at 1 by 1 cm, brand 0 and its part 0.
    appl.Define.Grid = true;
    appl.Define.GridX = appl.Define.GridY = 1.0f;
    // With an empty library no brand is selected, and the Refresh methods return early and leave
    // the widgets empty.
    SelectBrand(appl, appl.Library.Count > 0 ? appl.Library.Brands[0] : nullptr);
    RefreshBrandList();
    RefreshParts();
    RefreshBrand();
    RefreshPart();
    // Cleared after the fill, so opening the editor does not by itself count as an unsaved change.
    appl.Define.DefinitionsChanged = false;
    // The dialog keeps the size its layout asks for and cannot be resized.
    setFixedSize(sizeHint());
}

// Each action gets an object name, a translated caption and an optional shortcut; its lambda works
// on the application and then refreshes only what that command changes.
void TDefEditorForm::BuildMenus() {
    auto* bar = new QMenuBar(this);
    // The bar goes into the dialog's top-level layout, so the constructor must create that layout
    // before it calls this.
    layout()->setMenuBar(bar);
    A_APPL& appl = ApplRef;
    auto item = [this](QMenu* menu, const char* name, const char* text, const char* keys,
                       std::function<void()> run) {
        QAction* action = menu->addAction(Texts::tr(text));
        action->setObjectName(name);
        if (keys)
            action->setShortcut(QKeySequence(keys));
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    QMenu* edit = bar->addMenu(Texts::tr("&Edit"));
    item(edit, "DefineCopyPart", Texts::Mark("&Copy Part"), "Ctrl+E",
         [&appl, this] { CopyPart(appl, CurrentRow()); });
    item(edit, "DefinePastePart", Texts::Mark("&Paste Part"), "Ctrl+P", [&appl, this] {
        // Text still pending in the part boxes is stored before the paste, so the refresh after it
        // does not throw those edits away.
        StorePartFields();
        if (PastePart(appl)) {
            RefreshParts();
            RefreshPart();
            Repaint();
        }
    });
    item(edit, "MirrorXsilkscreen1", Texts::Mark("Mirror X silkscreen"), "Ctrl+M", [&appl, this] {
        MirrorSilkscreen(appl, CurrentRow());
        Repaint();
    });
    QMenu* options = bar->addMenu(Texts::tr("&Options"));
    // Kept as a member so its lambda can read the check state when triggered; it starts checked to
    // match the grid the constructor turns on.
    DefineGridMenu =
        item(options, "DefineGridMenu", Texts::Mark("Define &Grid"), "Ctrl+Alt+G", [&appl, this] {
            appl.Define.Grid = DefineGridMenu->isChecked();
            Repaint();
        });
    DefineGridMenu->setCheckable(true);
    DefineGridMenu->setChecked(true);
    QMenu* define = bar->addMenu(Texts::tr("De&fine"));
    item(define, "DefineSaveDefinitions", Texts::Mark("&Save All Definitions"), nullptr,
         [&appl] { SaveAllDefinitions(appl); });
    item(define, "DefineImportdefDefinitions",
         Texts::Mark("&Import Vireldo V2.x .def file into current"), nullptr, [&appl, this] {
             const std::string file = appl.Dialogs().OpenFile(
                 {Texts::Mark("Import Vireldo V2 definition files"),
                  Texts::Mark("V2 Def files|*.def|All Files|*.*"), "def", DialogFolder(appl), ""});
             // Nothing is imported when no file name comes back.
             if (file.empty())
                 return;
             ImportDefinitionFile(appl, file);
             AfterBrandChange();
         });
    define->addSeparator();
    item(define, "DefineSetAllBorders", Texts::Mark("Set All Borders like current part"), nullptr,
         [&appl] { SetAllBorders(appl); });
    item(define, "DefineSetAllLaneDistances",
         Texts::Mark("Set All Lane Distances like current part"), nullptr,
         [&appl] { SetAllLaneDistances(appl); });
    item(define, "Calculatetraveldistance1", Texts::Mark("Calculate travel distance"), "Ctrl+Q",
         [&appl, this] {
             // The boxes are stored first so the calculation works on the values as typed, and the
             // refresh then shows its result.
             StorePartFields();
             CalculateTravelDistance(appl);
             RefreshPart();
         });
    // Two entries that differ only in lane: lane 1 gets Ctrl+1 and lane 2 gets Ctrl+2, and lane is
    // captured by value so each action keeps its own.
    for (int lane : {1, 2})
        item(define, lane == 1 ? "SetColorToLane1Color" : "SetColorToLane2Color",
             lane == 1 ? Texts::Mark("Set color to lane 1 color")
                       : Texts::Mark("Set color to lane 2 color"),
             lane == 1 ? "Ctrl+1" : "Ctrl+2", [&appl, this, lane] {
                 SetLaneColour(appl, lane);
                 Repaint();
             });
    define->addSeparator();
    item(define, "DefineCopyDefiniition", Texts::Mark("Copy current Definition type to..."),
         nullptr, [&appl, this] {
             std::string code;
             // Nothing is refreshed when the code prompt is cancelled or the copy fails.
             if (appl.Dialogs().AskBrandCode(code) && CopyBrandTo(appl, code))
                 AfterBrandChange();
         });
    item(define, "DefineMergeDefinition", Texts::Mark("Merge current Definition type with..."),
         nullptr, [&appl, this] {
             std::string code;
             if (!appl.Dialogs().AskBrandCode(code) || !MergeBrandWith(appl, code))
                 return;
             // Unlike AfterBrandChange, this leaves the part table's current cell as it is.
             RefreshBrandList();
             RefreshBrand();
             RefreshParts();
             RefreshPart();
             Repaint();
         });
}

// Rows 0 to 2 hold the type caption, the combo box and the New and Delete buttons, rows 3 to 5 the
// text boxes and row 6 the lane buttons; every edit ends in BrandFieldChanged.
QGroupBox* TDefEditorForm::BuildBrandGroup() {
    auto* group = new QGroupBox(Texts::tr("Brand"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(Texts::tr("Track Definition Type:"), group), 0, 0, 1, 3);
    DBrandBox = new QComboBox(group);
    DBrandBox->setObjectName("DBrandBox");
    DBrandBox->setMaxVisibleItems(BRAND_ROWS);
    grid->addWidget(DBrandBox, 1, 0, 1, 3);
    // Index changes made while Filling is set, as in RefreshBrandList, are ignored by
    // DBrandBoxChange.
    connect(DBrandBox, &QComboBox::currentIndexChanged, this, &TDefEditorForm::DBrandBoxChange);
    DNewBrandButton = new QPushButton(Texts::tr("New"), group);
    DNewBrandButton->setObjectName("DNewBrandButton");
    DDeleteBrandButton = new QPushButton(Texts::tr("Delete"), group);
    DDeleteBrandButton->setObjectName("DDeleteBrandButton");
    grid->addWidget(DNewBrandButton, 2, 1);
    grid->addWidget(DDeleteBrandButton, 2, 2);
    connect(DNewBrandButton, &QPushButton::clicked, this, [this] {
        std::string code;
        if (ApplRef.Dialogs().AskBrandCode(code) && NewBrand(ApplRef, code))
            AfterBrandChange();
    });
    connect(DDeleteBrandButton, &QPushButton::clicked, this, [this] {
        if (DeleteCurrentBrand(ApplRef))
            AfterBrandChange();
    });
    // Puts a caption in column 0 and a box across columns 1 and 2 on row r, and stores the box in
    // the given member.
    auto row = [&](const char* label, QLineEdit*& field, const char* name, int maxLength, int r) {
        grid->addWidget(new QLabel(Texts::tr(label), group), r, 0);
        field = new QLineEdit(group);
        field->setObjectName(name);
        field->setMaxLength(maxLength);
        grid->addWidget(field, r, 1, 1, 2);
        connect(field, &QLineEdit::editingFinished, this, &TDefEditorForm::BrandFieldChanged);
    };
    row(Texts::Mark("Description:"), DBrandDescription, "DBrandDescription", DESCRIPTION_LENGTH, 3);
    row(Texts::Mark("Default Width:"), DDefaultWidth, "DDefaultWidth", FIELD_LENGTH, 4);
    row(Texts::Mark("Zoom:"), DPartZoom, "DPartZoom", 8, 5);
    grid->addWidget(new QLabel(Texts::tr("Number of lanes:"), group), 6, 0);
    auto* lanes = new QHBoxLayout;
    const char* const names[5] = {"DTwoLane", "DFourLane", "DSixLane", "DEightLane", "DTenLane"};
    for (int i = 0; i < 5; ++i) {
        DLanes[i] = new QRadioButton(QString::number(LANE_COUNTS[i]), group);
        DLanes[i]->setObjectName(names[i]);
        lanes->addWidget(DLanes[i]);
        // Connected to clicked rather than toggled, so only a user's click stores a lane count and
        // RefreshBrand's setChecked does not.
        connect(DLanes[i], &QRadioButton::clicked, this, &TDefEditorForm::BrandFieldChanged);
    }
    grid->addLayout(lanes, 6, 1, 1, 2);
    DMetric = new QCheckBox(Texts::tr("Metric"), group); // present, never shown
    DMetric->setObjectName("DMetric");
    // Left out of the layout; its check state carries the brand's Metric flag from RefreshBrand
    // back to StoreBrandFields unchanged.
    DMetric->hide();
    return group;
}

// A table of part code, description and a mark column, with New, move up, move down and Delete
// buttons below it.
QGroupBox* TDefEditorForm::BuildPartsGroup() {
    auto* group = new QGroupBox(Texts::tr("Parts"), this);
    auto* layout = new QVBoxLayout(group);
    DPartsGrid = new QTableWidget(0, 3, group);
    DPartsGrid->setObjectName("DPartsGrid");
    DPartsGrid->setHorizontalHeaderLabels({Texts::tr(" Code"), Texts::tr(" Description"), " D"});
    DPartsGrid->verticalHeader()->hide();
    DPartsGrid->setColumnWidth(0, 69);
    DPartsGrid->setColumnWidth(1, 240);
    DPartsGrid->setColumnWidth(2, 17);
    DPartsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The three column widths, 326, plus 24.
    DPartsGrid->setMinimumWidth(69 + 240 + 17 + 24);
    layout->addWidget(DPartsGrid, 1);
    // Only the new row is used: selecting a row makes that part the current one.
    connect(DPartsGrid, &QTableWidget::currentCellChanged, this,
            [this](int row) { DPartsGridSelectCell(row); });
    // Fires on every item text change, including the ones RefreshParts makes, which Filling
    // filters out.
    connect(DPartsGrid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { DPartsGridSetEditText(item->row(), item->column()); });
    auto* buttons = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, group);
        b->setObjectName(name);
        buttons->addWidget(b);
    };
    button(DNewPartButton, "DNewPartButton", Texts::tr("New"));
    button(DUpButton, "DUpButton", QString::fromUtf8("\u25B2"));
    button(DDownButton, "DDownButton", QString::fromUtf8("\u25BC"));
    button(DDeletePartButton, "DDeletePartButton", Texts::tr("Delete"));
    // As the dialog's default button, New is also pressed by Enter.
    DNewPartButton->setDefault(true);
    layout->addLayout(buttons);
    connect(DNewPartButton, &QPushButton::clicked, this, [this] {
        // Pending box text goes to the old part before the new part becomes current.
        StorePartFields();
        if (!NewPart(ApplRef))
            return;
        RefreshParts();
        // Not under Filling, so DPartsGridSelectCell runs and the new last row becomes the current
        // part.
        DPartsGrid->setCurrentCell(DPartsGrid->rowCount() - 1, 0);
    });
    connect(DDeletePartButton, &QPushButton::clicked, this, [this] {
        if (!DeletePart(ApplRef, CurrentRow()))
            return;
        RefreshParts();
        RefreshPart();
        Repaint();
    });
    // Step -1 is the up button and +1 the down button; MovePart returns the row the part ends up
    // in.
    for (int step : {-1, 1})
        connect(step < 0 ? DUpButton : DDownButton, &QPushButton::clicked, this, [this, step] {
            const int row = MovePart(ApplRef, CurrentRow(), step);
            RefreshParts();
            // Filling keeps this cell move from selecting a part through DPartsGridSelectCell;
            // RefreshPart then shows the current part.
            Filling = true;
            DPartsGrid->setCurrentCell(row, 0);
            Filling = false;
            RefreshPart();
        });
    return group;
}

// Makes an 80-pixel part number box whose finished edit runs PartFieldChanged.
QLineEdit* TDefEditorForm::Field(const char* name, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->setFixedWidth(80);
    connect(field, &QLineEdit::editingFinished, this, &TDefEditorForm::PartFieldChanged);
    return field;
}

// The border and lane boxes share one grid: headers on row 0, borders on rows 1 and 2 with the
// step in column 1 and the width in column 2, the travel distance header on row 4, lane 1, lane 2
// and lane distance on rows 5 to 7, and lane swap on row 8.
QWidget* TDefEditorForm::BuildPartFields() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    auto* types = new QGroupBox(Texts::tr("Type"), panel);
    auto* typeLayout = new QHBoxLayout(types);
    for (int t = 0; t < 4; ++t) {
        DTypes[t] = new QRadioButton(Texts::tr(TYPE_CAPTIONS[t]), types);
        DTypes[t]->setObjectName(TYPE_NAMES[t]);
        typeLayout->addWidget(DTypes[t]);
        // A click stores the new type through Fields, and RefreshPart then shows that type's
        // group.
        connect(DTypes[t], &QRadioButton::clicked, this, &TDefEditorForm::PartFieldChanged);
    }
    layout->addWidget(types);
    auto* lanes = new QGridLayout;
    lanes->addWidget(new QLabel(Texts::tr("Step"), panel), 0, 1);
    lanes->addWidget(new QLabel(Texts::tr(" Width"), panel), 0, 2);
    lanes->addWidget(new QLabel(Texts::tr("Travel Dist."), panel), 4, 1);
    std::array<QGridLayout*, 4> groupGrids{};
    for (int t = 0; t < 4; ++t) {
        TypeGroups[t] = new QGroupBox(panel);
        TypeGroups[t]->setObjectName(GROUP_NAMES[t]);
        groupGrids[t] = new QGridLayout(TypeGroups[t]);
    }
    for (size_t i = 0; i < std::size(PART_BOXES); ++i) {
        const PartBox& box = PART_BOXES[i];
        PartBoxes[i] = Field(box.Name, box.MaxLength);
        if (box.Group < 0) {
            // Example: i = 3, the outer border width, lands on row 2, column 2; i = 5, lane 2,
            // lands on row 6, column 1.
            const int row = i < 4 ? 1 + static_cast<int>(i) / 2 : static_cast<int>(i) + 1;
            const int column = i < 4 ? 1 + static_cast<int>(i) % 2 : 1;
            // Width boxes have empty captions and share the step box's caption on the same row.
            if (*box.Label)
                lanes->addWidget(new QLabel(Texts::tr(box.Label), panel), row, 0);
            lanes->addWidget(PartBoxes[i], row, column);
        } else {
            QGridLayout* grid = groupGrids[box.Group];
            // Each type box goes on a new row below those already in its group.
            const int row = grid->rowCount();
            grid->addWidget(new QLabel(Texts::tr(box.Label), TypeGroups[box.Group]), row, 0);
            grid->addWidget(PartBoxes[i], row, 1);
        }
    }
    PartBoxes[10]->setEnabled(false); // the inner radius follows from the others
    // The interface and freeform groups end with a note on their units.
    for (int t : {2, 3})
        groupGrids[t]->addWidget(new QLabel(Texts::tr("All in cm"), TypeGroups[t]),
                                 groupGrids[t]->rowCount(), 0, 1, 2);
    DCrossTrack = new QCheckBox(Texts::tr("Lane swap"), panel);
    DCrossTrack->setObjectName("DCrossTrack");
    connect(DCrossTrack, &QCheckBox::clicked, this, &TDefEditorForm::PartFieldChanged);
    lanes->addWidget(DCrossTrack, 8, 1, 1, 2);
    layout->addLayout(lanes);
    // One place for whichever type group shows.
    auto* groups = new QGridLayout;
    // All four groups share cell 0,0; RefreshPart hides every one but the part's type, and a type
    // outside 1 to 4 shows none.
    for (QGroupBox* group : TypeGroups)
        groups->addWidget(group, 0, 0);
    layout->addLayout(groups);
    layout->addStretch();
    return panel;
}

// Copies between the boxes and a PartFields in one pass over PART_BOXES: when storing, the box
// texts are parsed into the members, otherwise the members are formatted into the boxes. Type and
// lane swap are read only when storing, since RefreshPart sets their widgets itself.
void TDefEditorForm::Fields(PartFields& fields, bool store) {
    for (size_t i = 0; i < std::size(PART_BOXES); ++i) {
        std::string& value = fields.*PART_BOXES[i].Member;
        if (store)
            value = Texts::TypedNumber(PartBoxes[i]->text());
        else
            PartBoxes[i]->setText(Texts::ShownNumber(value));
    }
    if (store) {
        // When no type button is checked, Type keeps the caller's value; StorePartFields starts
        // from ShowPart, so the part's own type stays.
        for (int t = 0; t < 4; ++t)
            if (DTypes[t]->isChecked())
                fields.Type = t + 1;
        fields.CrossTrack = DCrossTrack->isChecked();
    }
}

// -1 when no brand or no part is selected; callers pass it on as the part index.
int TDefEditorForm::CurrentRow() const {
    const L_BRAND* brand = ApplRef.Define.Brand;
    const L_PARTDEF* part = ApplRef.Define.Part;
    return brand && part ? brand->IndexOfPart(part) : -1;
}

// Fills the combo with "name - description" for each brand; Filling stops the clear and the index
// changes from switching brands, and RefreshBrand later moves the index to the current brand.
void TDefEditorForm::RefreshBrandList() {
    Filling = true;
    DBrandBox->clear();
    for (int i = 0; i < ApplRef.Library.Count; ++i) {
        const L_BRAND& brand = *ApplRef.Library.Brands[i];
        DBrandBox->addItem(Latin1(brand.Name + " - " + brand.Description));
    }
    DBrandBox->setCurrentIndex(0);
    Filling = false;
}

void TDefEditorForm::RefreshBrand() {
    const L_BRAND* brand = ApplRef.Define.Brand;
    if (!brand)
        return;
    Filling = true;
    const BrandFields fields = ShowBrand(*brand);
    DBrandDescription->setText(Latin1(fields.Description));
    DPartZoom->setText(Texts::ShownNumber(fields.Zoom));
    DDefaultWidth->setText(Texts::ShownNumber(fields.DefaultWidth));
    DMetric->setChecked(fields.Metric);
    // Only a listed count checks a button, so with 6 lanes DLanes[2] is checked; a count missing
    // from LANE_COUNTS leaves the buttons as they were.
    for (int i = 0; i < 5; ++i)
        if (LANE_COUNTS[i] == fields.Lanes)
            DLanes[i]->setChecked(true);
    DBrandBox->setCurrentIndex(ApplRef.Library.IndexOfBrand(brand));
    Filling = false;
}

// Sizes the table to the brand's parts and reuses the items that already exist.
void TDefEditorForm::RefreshParts() {
    const L_BRAND* brand = ApplRef.Define.Brand;
    if (!brand)
        return;
    Filling = true;
    DPartsGrid->setRowCount(brand->PartCount);
    for (int i = 0; i < brand->PartCount; ++i) {
        for (int c = 0; c < 2; ++c) {
            const std::string& text = c == 0 ? brand->Parts[i].Code : brand->Parts[i].Description;
            if (!DPartsGrid->item(i, c))
                DPartsGrid->setItem(i, c, new QTableWidgetItem);
            DPartsGrid->item(i, c)->setText(Latin1(text));
        }
        // The mark column only gets an empty item; its text is not taken from the part.
        if (!DPartsGrid->item(i, 2))
            DPartsGrid->setItem(i, 2, new QTableWidgetItem);
    }
    Filling = false;
}

void TDefEditorForm::RefreshPart() {
    L_PARTDEF* part = ApplRef.Define.Part;
    if (!part)
        return;
    Filling = true;
    SelectPart(ApplRef, part); // a part without a silkscreen gets one to draw on
    PartFields fields = ShowPart(*part);
    Fields(fields, false);
    for (int t = 0; t < 4; ++t) {
        TypeGroups[t]->setVisible(part->Type == t + 1);
        DTypes[t]->setChecked(part->Type == t + 1);
    }
    DCrossTrack->setChecked(part->CrossTrack);
    Filling = false;
}

// Nothing is stored while Filling is set or without a brand.
void TDefEditorForm::StoreBrandFields() {
    L_BRAND* brand = ApplRef.Define.Brand;
    if (Filling || !brand)
        return;
    BrandFields fields;
    fields.Description = Bytes(DBrandDescription->text());
    fields.Zoom = Texts::TypedNumber(DPartZoom->text());
    fields.DefaultWidth = Texts::TypedNumber(DDefaultWidth->text());
    fields.Metric = DMetric->isChecked();
    // Kept when no lane button is checked.
    fields.Lanes = brand->Lanes;
    for (int i = 0; i < 5; ++i)
        if (DLanes[i]->isChecked())
            fields.Lanes = LANE_COUNTS[i];
    StoreBrand(*brand, fields);
}

void TDefEditorForm::StorePartFields() {
    L_PARTDEF* part = ApplRef.Define.Part;
    if (Filling || !part)
        return;
    // Starting from ShowPart keeps the part values that no box covers.
    PartFields fields = ShowPart(*part);
    Fields(fields, true);
    StorePart(*part, fields);
}

// The refresh after the store shows the values as the brand now holds them.
void TDefEditorForm::BrandFieldChanged() {
    if (Filling)
        return;
    MarkChanged(ApplRef);
    StoreBrandFields();
    RefreshBrand();
}

void TDefEditorForm::PartFieldChanged() {
    if (Filling)
        return;
    MarkChanged(ApplRef);
    StorePartFields();
    RefreshPart();
    // The canvas is repainted so it shows the changed measures.
    Repaint();
}

void TDefEditorForm::DBrandBoxChange(int index) {
    // The range check also catches the -1 a cleared combo reports.
    if (Filling || index < 0 || index >= ApplRef.Library.Count)
        return;
    SelectBrand(ApplRef, ApplRef.Library.Brands[index]);
    RefreshBrand();
    RefreshParts();
    RefreshPart();
    // Not under Filling, so moving to row 0 here also selects that part.
    DPartsGrid->setCurrentCell(0, 0);
    Repaint();
}

void TDefEditorForm::DPartsGridSelectCell(int row) {
    L_BRAND* brand = ApplRef.Define.Brand;
    if (Filling || !brand || row < 0 || row >= brand->PartCount)
        return;
    SelectPart(ApplRef, &brand->Parts[row]);
    RefreshPart();
    Repaint();
}

// Writes an edited code or description cell straight into the part; the mark column is only
// tidied.
void TDefEditorForm::DPartsGridSetEditText(int row, int column) {
    L_BRAND* brand = ApplRef.Define.Brand;
    if (Filling || !brand || row < 0 || row >= brand->PartCount)
        return;
    C_DEFINE& editor = ApplRef.Define;
    // The warning about changing codes appears once, the first time any cell is edited.
    if (!editor.ReminderShown) {
        editor.ReminderShown = true;
        ApplRef.Dialogs().Message(
            Texts::Mark("REMINDER!\n\nIf you want to change part codes of existing parts you "
                        "already have used in previous saved designs you will not be able to load "
                        "these designs anymore!"),
            MessageKind::Notice);
    }
    QTableWidgetItem* item = DPartsGrid->item(row, column);
    if (column == 2) {
        // The mark of the " D" column is for the eye only.
        Filling = true;
        // Typing x or X leaves "X", and anything else empties the cell; Filling stops this setText
        // from coming back here.
        item->setText(item->text().compare("x", Qt::CaseInsensitive) == 0 ? "X" : "");
        Filling = false;
        return;
    }
    MarkChanged(ApplRef);
    (column == 0 ? brand->Parts[row].Code : brand->Parts[row].Description) = Bytes(item->text());
}

// Full refresh after a brand command: the list, the brand, the table and the part, then the
// table's current cell moves to the current part under Filling so no part is selected again.
void TDefEditorForm::AfterBrandChange() {
    RefreshBrandList();
    RefreshBrand();
    RefreshParts();
    RefreshPart();
    Filling = true;
    DPartsGrid->setCurrentCell(CurrentRow(), 0);
    Filling = false;
    Repaint();
}

void TDefEditorForm::Repaint() {
    RepaintPanel(ApplRef.Canvases);
}

void TDefEditorForm::showEvent(QShowEvent* event) {
    // The define panel becomes current before the part window shows, so the part canvas's resize
    // handler repaints it.
    ApplRef.CurrentTab = TAB_DEFINE;
    ApplRef.SetCurrentPanel(&ApplRef.Define);
    // Once the window system has placed the editor, the part goes beside it.
    QTimer::singleShot(0, this, &TDefEditorForm::PlacePartForm);
    PartForm.show();
    PartForm.FormShow();
    RefreshPart();
    Repaint();
    QDialog::showEvent(event);
}

// Beside the editor where the screen has room, else as far right as it has.
void TDefEditorForm::PlacePartForm() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // The editor at the screen's left, the part beside it as far as there is room.
    const QRect free = screen->availableGeometry();
    // The editor moves to the left edge, and down to the free area's top if it was above it.
    move(free.left(), std::max(free.top(), pos().y()));
    // Example: a free right edge of 1919, an editor right edge of 700 and a part window 560 wide
    // give x = min(708, 1359) = 708; with a right edge of 1023 they give 463, over part of the
    // editor.
    const int x = std::min(frameGeometry().right() + 8, free.right() - PartForm.width());
    // The max keeps the part window from going past the left edge when it is wider than the free
    // room.
    PartForm.move(std::max(x, free.left()), frameGeometry().top());
}

// Box text not yet confirmed is stored before the editor closes, and the part window hides with
// it.
void TDefEditorForm::hideEvent(QHideEvent* event) {
    StorePartFields();
    PartForm.hide();
    QDialog::hideEvent(event);
}
