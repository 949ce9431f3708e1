/*
 * Builds a dialog that asks for the shape and measures of a new room outline. Radio buttons pick a
 * shape. The table SHAPES gives each shape its picture, its inverted picture, how many measure
 * boxes are enabled and the caption of the invert toggle, or none. ShowShape applies one row of
 * that table, and ShowPicture redraws the picture from the current shape and the toggle. Ask first
 * sets the unit labels, runs the dialog, and on OK reads the whole form into a RoomOutlineRequest
 * through Request.
 */
#include "Roomwizard.h"

#include "Icons.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The picture label has this fixed size, and every icon is rendered at exactly this size.
constexpr int PICTURE_WIDTH = 160;
constexpr int PICTURE_HEIGHT = 120;

struct ShapeRow {
    RoomShape Shape;
    const char* Picture;  // none for an empty room
    const char* Inverted; // the picture mirrored or flipped, its letters upright
    int Boxes;            // A, B, ... enabled
    const char* Invert;   // the toggle's caption; none: hidden
};

// The None row must stay first, because RowOf falls back to SHAPES[0]. Rectangle uses the same
// picture both ways and has no caption, so the toggle hides for it.
constexpr ShapeRow SHAPES[] = {
    {RoomShape::None, nullptr, nullptr, 0, nullptr},
    {RoomShape::Rectangle, "room_rectangle", "room_rectangle", 2, nullptr},
    {RoomShape::LShaped, "room_l", "room_l_mirrored", 4, Texts::Mark("Mirror")},
    {RoomShape::MShaped, "room_m", "room_m_flipped", 6, Texts::Mark("Flip")},
    {RoomShape::TShaped, "room_t", "room_t_flipped", 6, Texts::Mark("Flip")},
};

// A linear search. A shape not in the table gets the None row: no picture and no boxes.
const ShapeRow& RowOf(RoomShape shape) {
    for (const ShapeRow& row : SHAPES)
        if (row.Shape == shape)
            return row;
    return SHAPES[0];
}

} // namespace

TNewRoomWizard::TNewRoomWizard(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Texts::tr("New Room Wizard"));
    auto* layout = new QHBoxLayout(this);
    auto* shapes = new QGroupBox(Texts::tr("Room Shape"), this);
    auto* shapeLayout = new QVBoxLayout(shapes);
    // The lambda captures shapes and shapeLayout by reference and is used only inside this
    // constructor. Each button captures its own shape by value for ShowShape.
    auto radio = [&](QRadioButton*& button, const char* name, const char* caption,
                     RoomShape shape) {
        button = new QRadioButton(Texts::tr(caption), shapes);
        button->setObjectName(name);
        shapeLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, shape] { ShowShape(shape); });
    };
    radio(RectangleButton, "RectangleButton", Texts::Mark("Rectangle "), RoomShape::Rectangle);
    radio(LButton, "LButton", Texts::Mark("L shaped "), RoomShape::LShaped);
    radio(MButton, "MButton", Texts::Mark("M shaped "), RoomShape::MShaped);
    radio(TButton, "TButton", Texts::Mark("T shaped "), RoomShape::TShaped);
    radio(NoneButton, "NoneButton", Texts::Mark("None"), RoomShape::None);
    shapeLayout->addStretch();
    layout->addWidget(shapes);
    auto* right = new QVBoxLayout;
    RoomImage = new QLabel(this);
    RoomImage->setObjectName("RoomImage");
    RoomImage->setFixedSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    right->addWidget(RoomImage);
    auto* measures = new QGroupBox(this);
    auto* grid = new QGridLayout(measures);
    // All six rows, A to F, are always built. ShowShape only enables the first few.
    for (int i = 0; i < 6; ++i) {
        const QString letter(QChar('A' + i));
        grid->addWidget(new QLabel(letter + ":", measures), i, 0);
        Measures[i] = new QLineEdit(measures);
        Measures[i]->setObjectName("q" + letter);
        grid->addWidget(Measures[i], i, 1);
        // "m" is only the starting text; Fill sets the unit on every Ask.
        Units[i] = new QLabel("m", measures);
        Units[i]->setObjectName(letter + "Label");
        grid->addWidget(Units[i], i, 2);
    }
    right->addWidget(measures);
    InvertToggle = new QCheckBox(Texts::tr("Invert"), this);
    InvertToggle->setObjectName("InvertToggle");
    // Toggling redraws only the picture; the measures keep their values.
    connect(InvertToggle, &QCheckBox::toggled, this, [this] { ShowPicture(); });
    FilledToggle = new QCheckBox(Texts::tr("Filled In"), this);
    FilledToggle->setObjectName("FilledToggle");
    FilledToggle->setChecked(true);
    OkButton = new QPushButton(Texts::tr("OK"), this);
    OkButton->setObjectName("OkButton");
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(InvertToggle);
    right->addWidget(FilledToggle);
    right->addWidget(OkButton, 0, Qt::AlignRight);
    layout->addLayout(right);
    // setChecked does not emit clicked, so the first shape is shown by an explicit call.
    RectangleButton->setChecked(true);
    ShowShape(RoomShape::Rectangle);
}

void TNewRoomWizard::ShowPicture() {
    const ShapeRow& row = RowOf(Shape);
    const char* picture = InvertToggle->isChecked() ? row.Inverted : row.Picture;
    // A shape without a picture gets an empty pixmap, which clears the label.
    RoomImage->setPixmap(picture ? AppIcon(picture).pixmap(QSize(PICTURE_WIDTH, PICTURE_HEIGHT))
                                 : QPixmap());
}

void TNewRoomWizard::ShowShape(RoomShape shape) {
    Shape = shape;
    const ShapeRow& row = RowOf(shape);
    ShowPicture();
    for (int i = 0; i < 6; ++i)
        Measures[i]->setEnabled(i < row.Boxes);
    InvertToggle->setVisible(row.Invert != nullptr);
    if (row.Invert)
        InvertToggle->setText(Texts::tr(row.Invert));
    // An empty room has nothing to fill, so the toggle hides for it.
    FilledToggle->setVisible(shape != RoomShape::None);
}

void TNewRoomWizard::Fill(bool metric) {
    // OK becomes the default button, so Enter accepts the form.
    OkButton->setDefault(true);
    for (QLabel* unit : Units)
        unit->setText(metric ? "m" : "'");
}

RoomOutlineRequest TNewRoomWizard::Request() const {
    RoomOutlineRequest request;
    request.Shape = Shape;
    // All six boxes are read, including the disabled ones.
    for (int i = 0; i < 6; ++i)
        request.Measures[i] = Texts::TypedNumber(Measures[i]->text());
    request.Invert = InvertToggle->isChecked();
    request.Filled = FilledToggle->isChecked();
    return request;
}

bool TNewRoomWizard::Ask(RoomOutlineRequest& request, bool metric) {
    // Fill must run before exec. On Cancel, request is left as it was.
    Fill(metric);
    if (exec() != QDialog::Accepted)
        return false;
    request = Request();
    return true;
}
