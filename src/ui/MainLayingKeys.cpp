/*
 * Builds the Laying Keys submenu: numbered quick keys that run QuickKeyCommand, and single keys
 * that turn the last curve, remove the end piece or switch to the other end. Each of these actions
 * is also added to the design page with a widget-with-children context, tying its key to the focus
 * inside that page. RefreshQuickKeyTexts recomputes every quick key's text and enabled state from
 * QuickKeyCode, and the palette's right-click menu offers to put a cell's part on a key.
 */
#include "Main.h"
#include "edit/CanvasPanel.h"
#include "edit/LayingKeys.h"
#include "edit/PaletteDraw.h"
#include "i18n/Translate.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

// The keys for laying track work while the design page has the focus, so
// that a digit typed into a field of the window stays there.
QAction* TMainForm::LayingKey(QMenu* menu, const char* name, const QString& text,
                              const QKeySequence& key, std::function<void()> command) {
    QAction* action = NewAction(name, text, nullptr);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, std::move(command));
    menu->addAction(action);
    // Page 0 is taken as the design page, so MainTab and its pages must exist before
    // BuildLayingKeys runs.
    MainTab->widget(0)->addAction(action);
    return action;
}

void TMainForm::BuildLayingKeys(QMenu* edit) {
    QMenu* keys = edit->addMenu(Texts::tr("&Laying Keys"));
    keys->setObjectName("LayingKeysMenu");
    // Qt's digit key codes follow one another from Key_0, so key 3 becomes Qt::Key_3.
    for (int key = 1; key <= QUICK_KEY_COUNT; ++key)
        QuickKeyActions.push_back(LayingKey(keys, "", QString(), QKeySequence(Qt::Key_0 + key),
                                            [this, key] { QuickKeyCommand(ApplRef, key); }));
    // LayingKey got an empty name, so the names QuickKey1 and on are set here, at index key - 1
    // since key 1 sits at index 0.
    for (int key = 1; key <= QUICK_KEY_COUNT; ++key)
        QuickKeyActions[key - 1]->setObjectName(QString("QuickKey%1").arg(key));
    keys->addSeparator();
    LayingKey(keys, "TurnLeftMenu", Texts::tr("Turn Last Curve &Left"), QKeySequence(Qt::Key_L),
              [this] { TurnLastCurveCommand(ApplRef, true); });
    LayingKey(keys, "TurnRightMenu", Texts::tr("Turn Last Curve &Right"), QKeySequence(Qt::Key_R),
              [this] { TurnLastCurveCommand(ApplRef, false); });
    LayingKey(keys, "RemoveEndMenu", Texts::tr("Remove &End Piece"),
              QKeySequence(Qt::Key_Backspace), [this] { RemoveEndPieceCommand(ApplRef); });
    LayingKey(keys, "OtherEndMenu", Texts::tr("&Other End"), QKeySequence(Qt::Key_Tab),
              [this] { OtherEndCommand(ApplRef); });
    // The texts are filled at once, since the quick-key actions were created with empty text.
    RefreshQuickKeyTexts();
}

// Each key's entry names its part, for the design's brand.
void TMainForm::RefreshQuickKeyTexts() {
    // An unbound key shows only its number and is disabled; e.g. key 2 bound to code "C1" reads
    // "Quick Key 2: C1" and is enabled.
    for (int key = 1; key <= static_cast<int>(QuickKeyActions.size()); ++key) {
        const std::string code = QuickKeyCode(ApplRef, key);
        QuickKeyActions[key - 1]->setText(
            code.empty()
                ? Texts::Message(Texts::Fill(Texts::Mark("Quick Key %1"), {std::to_string(key)}))
                : Texts::Message(
                      Texts::Fill(Texts::Mark("Quick Key %1: %2"), {std::to_string(key), code})));
        QuickKeyActions[key - 1]->setEnabled(!code.empty());
    }
}

// A right-click on a palette cell offers to put its part on a key.
void TMainForm::ShowPaletteMenu(int x, int y) {
    const int entry = PaletteCellAt(ApplRef, x, y);
    // A negative entry means the point lies on no cell, and no menu is shown.
    if (entry < 0)
        return;
    // The earlier menu is deleted before a new one takes its place, so repeated right-clicks keep
    // only one; deleting null does nothing.
    delete PaletteMenu;
    PaletteMenu = new QMenu(this);
    PaletteMenu->setObjectName("PaletteMenu");
    QAction* quickKey = PaletteMenu->addAction(Texts::tr("Quick &Key..."));
    quickKey->setObjectName("QuickKeyMenu");
    connect(quickKey, &QAction::triggered, this,
            [this, entry] { AskQuickKeyCommand(ApplRef, entry); });
    // x and y are PartSelector coordinates, mapped to the screen for popup, which returns without
    // waiting for a choice.
    PaletteMenu->popup(PartSelector->mapToGlobal(QPoint(x, y)));
}
