#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

#include <QPixmap>

namespace Ui {
class FaceLiveSnapDetail;
}

// The details of one face capture: the scene with the face boxed, the face, camera and time;
// Previous and Next ask the owner for the neighbouring capture.
class FaceLiveSnapDetail : public DialogEx
{
    Q_OBJECT
public:
    // The scene's shown width and the face's.
    static constexpr int kSceneWidth = 618;
    static constexpr int kFaceWidth = 154;

    explicit FaceLiveSnapDetail(QWidget* parent);
    ~FaceLiveSnapDetail() override;

    void setSnapInfo(const CFaceSnapLogInfo& record);

    // The shown scene with its red box and grey frame, and the shown face.
    static QPixmap SceneShown(const CFaceSnapLogInfo& record);
    static QPixmap FaceShown(const CFaceSnapLogInfo& record);

    QPixmap scenePixmap() const;
    QPixmap facePixmap() const;
    QString cameraText() const;
    QString timeText() const;

signals:
    void show_pre();
    void show_next();

public slots:
    void on_btnCancel_clicked();

private:
    Ui::FaceLiveSnapDetail* ui; // owned
};
