#pragma once
#include "defs/SystemHeights.h"

#include <QDialog>

class QDoubleSpinBox;

// "Heights": what a height level of the system means, the room its cars need
// under a bridge, how steep they climb and how far a part spans between
// supports. Defaults puts the system's own figures back.
class THeightsForm : public QDialog {
    Q_OBJECT
  public:
    THeightsForm(QWidget* parent, const QString& brand, const SystemHeights& defaults);
    void SetHeights(const SystemHeights& heights);
    SystemHeights ChosenHeights() const;

    QDoubleSpinBox* Level = nullptr;
    QDoubleSpinBox* Deck = nullptr;
    QDoubleSpinBox* Clearance = nullptr;
    QDoubleSpinBox* Comfortable = nullptr;
    QDoubleSpinBox* Maximum = nullptr;
    QDoubleSpinBox* Span = nullptr;

  private:
    SystemHeights Defaults;
};
