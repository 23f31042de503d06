#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

#include <QPixmap>

namespace Ui {
class FaceLiveRecordDetail;
}

class FacePicFullScreen;
class QLabel;

// The details of one blacklist face alarm: the captured face beside the member's library
// photo with the similarity over them, camera and time, the member's data and custom
// attributes; the whole scene with the face boxed opens full screen.
class FaceLiveRecordDetail : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kPictureWidth = 240;
    static constexpr int kPictureHeight = 280;

    explicit FaceLiveRecordDetail(QWidget* parent);
    ~FaceLiveRecordDetail() override;

    void setAlarmInfo(const CFaceAlarmLogInfo& record);
    void placeSimilarity();

    QLabel* similarityLabel() const { return m_similarity; }
    FacePicFullScreen* viewer() const { return m_viewer; }
    const QPixmap& keptScene() const { return m_scene; }
    // The dialog's label of that object name, for tests and screenshots.
    QLabel* field(const char* objectName) const;

signals:
    void show_pre();
    void show_next();

public slots:
    void on_btnShowOrgPic_clicked();
    void on_btnCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showProperties(const CFaceInfo& member);

    Ui::FaceLiveRecordDetail* ui; // owned
    QLabel* m_similarity;         // owned by the pictures frame
    FacePicFullScreen* m_viewer;  // owned
    QPixmap m_scene;              // the last record's scene with the face boxed
};
