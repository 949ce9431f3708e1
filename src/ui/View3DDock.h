#pragma once
#include "geometry/HeightProfile.h"

#include <QDockWidget>
#include <QQuickWidget>
#include <QTimer>
#include <vector>

class A_APPL;
class QComboBox;
class QPushButton;
class Scene3D;
class TRaceView;

// The 3D view's canvas: drag to orbit, wheel to zoom toward the pointer,
// middle-drag or Shift-drag to pan, F to fit the layout, Home for the start
// view.
class TView3DWidget : public QQuickWidget {
    Q_OBJECT
  public:
    TView3DWidget(Scene3D& scene, QWidget* parent);
    // Whether the user moves the camera (not a car it follows).
    bool Free = true;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Until the user moves the camera, the start view follows the view's size.
    void resizeEvent(QResizeEvent* event) override;

  private:
    Scene3D& SceneRef;
    bool Moved = false;
    QPoint Last;
    bool Panning = false;
    bool Dragging = false;
};

// "3D View": the layout on its floor in the room, following every edit while
// it shows; the camera starts from the plan's bottom edge with the whole
// layout in view.
class TView3DDock : public QDockWidget {
    Q_OBJECT
  public:
    TView3DDock(A_APPL& appl, QWidget* parent);
    ~TView3DDock() override;
    void Refresh();
    // Asks for a file name and writes the picture shown (PNG or JPEG).
    void SaveImage();
    // The race whose cars the view shows and may follow.
    void SetRace(const TRaceView* race);
    // One frame of a running race: the cars, and the camera that follows one.
    void FollowRace();

    Scene3D* Scene = nullptr;
    TView3DWidget* View = nullptr;
    QPushButton* FitButton = nullptr;
    QPushButton* HomeButton = nullptr;
    QComboBox* ViewFrom = nullptr; // orbit, chase car, driver's eye
    QComboBox* FollowedCar = nullptr;

  private:
    void MakeView();
    void ListCars();
    A_APPL& ApplRef;
    const TRaceView* RaceRef = nullptr;
    QTimer RaceFrames;
    size_t CarsListed = 0;
    std::vector<TrackProfile> Profiles; // of the racing tracks, by slot
    std::vector<float> LaneDistances;   // by slot
    bool Placed = false;                // the camera has been set to the start view
};
