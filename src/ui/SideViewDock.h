#pragma once
#include <QDockWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class A_APPL;
class QComboBox;
class QPainter;
class QRectF;
class QPushButton;
class TSideViewChart;

// "Side View": a track's road height against the distance along it, each
// lane coloured by its gradient and the bridges too low marked; the track
// chosen in a list, the selected one when it opens; saved as a picture or a
// table, or printed. Refreshed after every edit while it shows.
class TSideViewDock : public QDockWidget {
    Q_OBJECT
  public:
    TSideViewDock(A_APPL& appl, QWidget* parent);
    void Refresh();

    QComboBox* TrackChoice = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    TSideViewChart* Chart = nullptr;

  private:
    void ShowChosen();
    // The slot of the track shown, -1 for none.
    int ChosenSlot() const;
    A_APPL& ApplRef;
    std::vector<int> Slots; // of the tracks in the list
};

// The picture of one side view, drawn to the widget's size.
class TSideViewChart : public QWidget {
    Q_OBJECT
  public:
    explicit TSideViewChart(QWidget* parent);
    // What paints the picture into an area, empty for no track.
    void Show(std::function<void(QPainter&, const QRectF&)> picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void(QPainter&, const QRectF&)> Picture;
};
