/*
 * Keeps a main window's top toolbars wrapped into rows that fit its width. ToolbarRowStarts
 * decides the breaks from the bars' widths alone. An event filter owned by the window recomputes
 * them on every resize or show, and inserts or removes toolbar breaks to match. Because the window
 * is the filter's parent, the filter lives as long as the window does.
 */
#include "ToolbarRows.h"

#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

std::vector<bool> ToolbarRowStarts(const std::vector<int>& widths, int available) {
    std::vector<bool> starts(widths.size(), false);
    int used = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // A bar that starts a row stays there even if it is wider than the row (used is 0), so no
        // empty row is made. Example: widths 100, 150, 80 in 240 give starts {false, true, false},
        // since 100+150 overflows but 150+80=230 fits.
        if (used > 0 && used + widths[i] > available) {
            starts[i] = true;
            used = 0;
        }
        used += widths[i];
    }
    return starts;
}

namespace {

class TopToolbarWrapper : public QObject {
  public:
    explicit TopToolbarWrapper(QMainWindow* window) : QObject(window), Window(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            Arrange();
        // False lets the window go on handling the resize or show itself.
        return false;
    }

  private:
    // The top bars in the order they were added, which is their order in rows.
    std::vector<QToolBar*> TopBars() const {
        std::vector<QToolBar*> bars;
        for (QToolBar* bar : Window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            if (!bar->isHidden() && Window->toolBarArea(bar) == Qt::TopToolBarArea)
                bars.push_back(bar);
        return bars;
    }

    void Arrange() {
        const std::vector<QToolBar*> bars = TopBars();
        std::vector<int> widths;
        for (const QToolBar* bar : bars)
            widths.push_back(bar->sizeHint().width());
        const std::vector<bool> starts = ToolbarRowStarts(widths, Window->width());
        // Index 0 is skipped because the first bar always opens the first row. A break is only
        // touched when it differs, so a resize that keeps the same rows changes nothing.
        for (size_t i = 1; i < bars.size(); ++i) {
            if (starts[i] == Window->toolBarBreak(bars[i]))
                continue;
            if (starts[i])
                Window->insertToolBarBreak(bars[i]);
            else
                Window->removeToolBarBreak(bars[i]);
        }
    }

    QMainWindow* Window;
};

} // namespace

void WrapTopToolbars(QMainWindow* window) {
    window->installEventFilter(new TopToolbarWrapper(window));
}
