/*
 * Shows the application's dialogs with Qt widgets. Each method builds or reuses a Qt dialog owned
 * by the active window, fills it from the caller's values and runs it modally. It copies the
 * user's entries back only when the dialog is accepted. Texts cross between std::string and
 * QString as Latin-1 bytes through ToQt and FromQt, and captions, messages and filter names pass
 * through Texts::Message. Two dialogs outlive a call: the text form, held in a function-local
 * static, and the new-design wizard, held in the Wizard member.
 */
#include "QtDialogs.h"

#include "Asktext.h"
#include "CarDialog.h"
#include "HeightsDialog.h"
#include "Newbrand.h"
#include "Newwizard.h"
#include "Roomwizard.h"
#include "app/Caption.h"
#include "i18n/Translate.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Texts are bytes; the user sees them as Latin-1.
QString ToQt(const std::string& text) {
    // Each byte becomes one character, so every byte string converts. On the way back, characters
    // that are not Latin-1 cannot come through unchanged.
    return QString::fromLatin1(text.data(), text.size());
}
std::string FromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

// Null when no window of the application is active; the dialogs then open without an owner.
QWidget* Owner() {
    return QApplication::activeWindow();
}

// "Name|*.ext|All Files|*.*" becomes "Name (*.ext);;All Files (*)".
QString QtFilter(const std::string& filter) {
    // The names are translated with the filter as a whole.
    const QStringList parts = Texts::Message(filter).split('|');
    QStringList filters;
    // Parts are read in pairs of name and pattern, and a trailing name without a pattern is
    // dropped. For example, "Layouts|*.lay;*.bak|All Files|*.*" gives "Layouts (*.lay *.bak);;All
    // Files (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // In Qt, "*" also lists names without a dot, which "*.*" would leave out.
        pattern.replace("*.*", "*");
        // The input separates patterns with semicolons, but Qt separates the patterns of one
        // filter with spaces.
        filters << parts[i] + " (" + pattern.replace(';', ' ') + ")";
    }
    return filters.join(";;");
}

// A given file name wins over the folder, so the dialog opens on that file.
QString StartPath(const FileDialogRequest& request) {
    return request.FileName.empty() ? ToQt(request.StartDir) : ToQt(request.FileName);
}

// Only Yes and No keep their meaning; any other result of the box maps to Cancel.
DialogAnswer Ask(const std::string& text, QMessageBox::StandardButtons buttons,
                 const std::string& caption = DIALOG_CAPTION) {
    switch (
        QMessageBox::question(Owner(), Texts::Message(caption), Texts::Message(text), buttons)) {
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    default:
        return DialogAnswer::Cancel;
    }
}

} // namespace

bool QtDialogs::NewRoomWizard(RoomOutlineRequest& request, bool metric) {
    TNewRoomWizard wizard(Owner());
    return wizard.Ask(request, metric);
}

bool QtDialogs::AskText(std::string& text, std::string& size) {
    // One dialog for the whole run, as the program has it.
    static TAskTextForm* form = new TAskTextForm(nullptr);
    form->Text->setText(ToQt(text));
    form->Size->setText(ToQt(size));
    form->Text->setFocus();
    if (form->exec() != QDialog::Accepted)
        return false;
    text = FromQt(form->Text->text());
    size = FromQt(form->Size->text());
    return true;
}

bool QtDialogs::AskHeights(const std::string& brand, const SystemHeights& defaults,
                           SystemHeights& heights) {
    THeightsForm form(Owner(), QString::fromLatin1(brand.c_str()), defaults);
    form.SetHeights(heights);
    if (form.exec() != QDialog::Accepted)
        return false;
    heights = form.ChosenHeights();
    return true;
}

bool QtDialogs::AskCar(CarPreset& car) {
    TCarForm form(Owner());
    form.SetCar(car);
    if (form.exec() != QDialog::Accepted)
        return false;
    car = form.ChosenCar();
    return true;
}

int QtDialogs::ChooseFromList(const std::string& title, const std::vector<std::string>& items,
                              const std::function<void(int)>& highlighted, int selected) {
    // The list widgets are children of the dialog and go with it when the call returns.
    QDialog dialog(Owner());
    dialog.setWindowTitle(Texts::Message(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    int widest = 0;
    for (const std::string& item : items) {
        list->addItem(Texts::Message(item));
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(Texts::Message(item)));
    }
    // Every item readable without scrolling sideways, as far as the screen allows.
    const int frame = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 16;
    // For example, a screen 1920 pixels wide allows at most 1728.
    const int screen = dialog.screen()->availableGeometry().width() * 9 / 10;
    list->setMinimumWidth(std::min(widest + frame, screen));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    // The lambda holds highlighted by reference, which holds because the dialog never outlives
    // this call. It skips row -1, which the list reports when it is emptied.
    QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&](int row) {
        if (row >= 0)
            highlighted(row);
    });
    // Connected before this line, so highlighted also runs for the first row shown. Out-of-range
    // values are clamped: 7 with three items gives row 2, and -3 gives row 0. With no items, row 0
    // does not exist, currentRow stays -1, and OK returns -1 just as Cancel does.
    list->setCurrentRow(std::clamp(selected, 0, std::max(list->count() - 1, 0)));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return list->currentRow();
}

bool QtDialogs::AskBrandCode(std::string& code) {
    TDefineNewBrand dialog(Owner());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    code = FromQt(dialog.Code->text());
    return true;
}

bool QtDialogs::ChooseColour(uint32_t& colour) {
    // QColor::fromRgb ignores the top byte of colour, and getColor returns an invalid colour when
    // the user cancels.
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(colour), Owner(), DIALOG_CAPTION);
    if (!chosen.isValid())
        return false;
    // The alpha byte is dropped, so the caller gets 0xRRGGBB.
    colour = chosen.rgb() & 0xFFFFFF;
    return true;
}

void QtDialogs::Message(const std::string& text, MessageKind kind) {
    // Notice is the only kind with no icon, and it is captioned with the application title rather
    // than DIALOG_CAPTION.
    const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                   : kind == MessageKind::Warning ? QMessageBox::Warning
                                   : kind == MessageKind::Notice  ? QMessageBox::NoIcon
                                                                  : QMessageBox::Information;
    const char* const caption = kind == MessageKind::Notice ? APPLICATION_TITLE : DIALOG_CAPTION;
    QMessageBox box(icon, caption, Texts::Message(text), QMessageBox::Ok, Owner());
    box.exec();
}

DialogAnswer QtDialogs::YesNo(const std::string& text, const std::string& caption) {
    return Ask(text, QMessageBox::Yes | QMessageBox::No, caption);
}

bool QtDialogs::AskLine(const std::string& title, const std::string& label, std::string& text) {
    QInputDialog dialog(Owner());
    dialog.setWindowTitle(Texts::Message(title));
    dialog.setLabelText(Texts::Message(label));
    dialog.setTextValue(ToQt(text));
    // A layout's line is long: room for a few dozen codes.
    dialog.resize(dialog.fontMetrics().averageCharWidth() * 90, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = FromQt(dialog.textValue());
    return true;
}

DialogAnswer QtDialogs::YesNoCancel(const std::string& text) {
    return Ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

RecoveryChoice QtDialogs::AskRecovery(const std::string& text) {
    QMessageBox box(QMessageBox::Question, DIALOG_CAPTION, Texts::Message(text),
                    QMessageBox::NoButton, Owner());
    QPushButton* recover = box.addButton(Texts::tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Texts::tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(Texts::tr("&Later"), QMessageBox::RejectRole);
    // Enter picks Recover. Escape, or closing the box, counts as Later through the escape button.
    box.setDefaultButton(recover);
    box.setEscapeButton(later);
    box.exec();
    return box.clickedButton() == recover   ? RecoveryChoice::Recover
           : box.clickedButton() == discard ? RecoveryChoice::Discard
                                            : RecoveryChoice::Later;
}

std::string QtDialogs::OpenFile(const FileDialogRequest& request) {
    // An empty string means the user cancelled.
    return FromQt(QFileDialog::getOpenFileName(Owner(), Texts::Message(request.Title),
                                               StartPath(request), QtFilter(request.Filter)));
}

std::string QtDialogs::SaveFile(const FileDialogRequest& request) {
    QFileDialog dialog(Owner(), Texts::Message(request.Title), StartPath(request),
                       QtFilter(request.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without a suffix.
    dialog.setDefaultSuffix(ToQt(request.DefaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return FromQt(dialog.selectedFiles().first());
}

// Defined here, where TNewDesignWizard is complete, so the unique_ptr can delete it.
QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

NewDesignAnswer QtDialogs::NewDesignWizard(const NewDesignRequest& request) {
    // The wizard is built on the first call, owned by the window active then, and reused
    // afterwards.
    if (!Wizard)
        Wizard = std::make_unique<TNewDesignWizard>(Owner());
    return Wizard->Ask(request);
}

bool QtDialogs::PageSetup(QPrinter& printer) {
    // The dialog writes the user's choices straight into printer. The result is true only when
    // they are accepted.
    QPageSetupDialog dialog(&printer, Owner());
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::Print(QPrinter& printer) {
    QPrintDialog dialog(&printer, Owner());
    return dialog.exec() == QDialog::Accepted;
}
