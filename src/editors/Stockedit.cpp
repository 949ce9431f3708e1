/*
 * Shows the kit's parts in a grid of code, section, stock, used and free counts, where the user
 * can type a part's own stock. The constructor builds the grid and sizes its columns, and every
 * show refills it from StockRows. Each edited stock cell goes through
 * InfoTrackSectionsGridSetEditText to SetStock, and then the stock and free columns of every row
 * are read back. The Filling flag is set whenever the code itself writes cells, so that any
 * itemChanged those writes raise is ignored rather than taken for a user's edit.
 */
#include "Stockedit.h"
#include "edit/FixedSize.h"

#include "StockEditing.h"
#include "i18n/Translate.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

enum Column { CODE, SECTION, STOCK, USED, FREE, COLUMNS };
// Default pixel widths in Column order; the constructor widens any column whose translated heading
// needs more room.
constexpr int WIDTHS[COLUMNS] = {85, 144, 40, 40, 40};
constexpr int WINDOW_WIDTH = 380;
constexpr int WINDOW_HEIGHT = 420;
// The table's frame and vertical scroll bar beside its columns.
constexpr int EXTRA_TABLE_WIDTH = 23;

// Numbers are right-aligned, and a cell is read-only unless editable is set; the grid takes
// ownership of the item through setItem.
QTableWidgetItem* Cell(const QString& text, bool number, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

TStockEditorForm::TStockEditorForm(A_APPL& appl, QWidget* parent) : QDialog(parent), ApplRef(appl) {
    setWindowTitle(Texts::tr("Inventory Editor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 8);
    InfoTrackSectionsGrid = new QTableWidget(0, COLUMNS, this);
    InfoTrackSectionsGrid->setObjectName("InfoTrackSectionsGrid");
    InfoTrackSectionsGrid->setToolTip(Texts::tr("Edit 'stock' to the amount of parts you own"));
    InfoTrackSectionsGrid->setHorizontalHeaderLabels({Texts::tr(" Code"), Texts::tr(" Section"),
                                                      Texts::tr("Stock"), Texts::tr("Used"),
                                                      Texts::tr("Free")});
    InfoTrackSectionsGrid->verticalHeader()->hide();
    // Each column at least as wide as its heading, in whatever language.
    const QHeaderView* header = InfoTrackSectionsGrid->horizontalHeader();
    // Doubled for the margin on each side of a heading's text.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    int total = 0;
    for (int c = 0; c < COLUMNS; ++c) {
        const QString heading = InfoTrackSectionsGrid->horizontalHeaderItem(c)->text();
        // For example, a Stock column with a default of 40 whose heading measures 52 pixels with
        // its margins becomes 52 wide; total adds up the chosen widths so the table asks for room
        // to show every column.
        const int width =
            std::max(WIDTHS[c], header->fontMetrics().horizontalAdvance(heading) + margins);
        InfoTrackSectionsGrid->setColumnWidth(c, width);
        total += width;
    }
    InfoTrackSectionsGrid->setMinimumWidth(total + EXTRA_TABLE_WIDTH);
    layout->addWidget(InfoTrackSectionsGrid);
    connect(InfoTrackSectionsGrid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) {
                // Grid rows count from 1 below the heading row, as the program numbers them.
                InfoTrackSectionsGridSetEditText(item->column(), item->text(), item->row() + 1);
            });
    FixSizeAtLeast(*this, {WINDOW_WIDTH, WINDOW_HEIGHT});
}

void TStockEditorForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TStockEditorForm::FormShow() {
    // Set while the grid is refilled so that any itemChanged raised meanwhile is dropped by
    // InfoTrackSectionsGridSetEditText.
    Filling = true;
    const std::vector<StockRow> rows = StockRows(ApplRef);
    QTableWidget* grid = InfoTrackSectionsGrid;
    // The row count follows the current rows, so surplus rows from an earlier show are removed;
    // setItem replaces any item already in a cell.
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StockRow& row = rows[r];
        grid->setItem(r, CODE, Cell(QString::fromLatin1(row.Code.c_str()), false));
        grid->setItem(r, SECTION, Cell(QString::fromLatin1(row.Description.c_str()), false));
        // The second road of a crossing piece shows the first road's pieces.
        const bool own = row.StockOf.empty();
        // A stock cell is editable only when the row has its own stock (StockOf empty); such cells
        // get the tooltip-base colour, and shared ones get a tooltip naming the part they are
        // counted with.
        QTableWidgetItem* stock = Cell(QString::number(row.Stock), true, own);
        if (own)
            stock->setBackground(palette().toolTipBase());
        else
            stock->setToolTip(Texts::tr("Counted with %1: one piece carries both roads")
                                  .arg(QString::fromLatin1(row.StockOf.c_str())));
        grid->setItem(r, STOCK, stock);
        grid->setItem(r, USED, Cell(QString::number(row.Used), true));
        grid->setItem(r, FREE, Cell(QString::number(row.Free), true));
    }
    Filling = false;
}

void TStockEditorForm::InfoTrackSectionsGridSetEditText(int column, const QString& text, int row) {
    // Skips writes made by the code itself, edits outside the Stock column, and row numbers below
    // 1; row is 1-based, so row - 1 is the StockRows index.
    if (Filling || column != STOCK || row < 1)
        return;
    SetStock(ApplRef, row - 1, text.toStdString());
    // The second road of a crossing piece counts this part's stock: every row follows.
    Filling = true;
    const std::vector<StockRow> rows = StockRows(ApplRef);
    // Stops at the shorter of the grid and the rows. The edited row keeps the stock text as typed
    // but still gets its new free count: editing row 3 (index 2) rewrites stock in every other row
    // and free in all of them.
    for (int r = 0; r < std::min<int>(InfoTrackSectionsGrid->rowCount(), rows.size()); ++r) {
        if (r != row - 1)
            InfoTrackSectionsGrid->item(r, STOCK)->setText(QString::number(rows[r].Stock));
        InfoTrackSectionsGrid->item(r, FREE)->setText(QString::number(rows[r].Free));
    }
    Filling = false;
}
