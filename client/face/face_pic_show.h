#pragma once

#include "face_records.h"

#include <QWidget>

namespace Ui {
class FacePicShow;
}

class FaceLiveRecordDetail;
class FaceLiveSnapDetail;
class QLabel;

// The comparison tile of the face monitoring page: the captured face beside the library
// photo with the similarity (a blacklist alarm) or beside the scene (a whitelist alarm);
// "Show Details" opens the matching detail dialog, which follows the page's Previous and
// Next while it runs.
class FacePicShow : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicShow(QWidget* parent = nullptr);
    ~FacePicShow() override;

    void setAlarmInfo(const CFaceAlarmLogInfo& record);
    void showSimilarity();
    CFaceSnapLogInfo toSnapLogInfo() const;

    const CFaceAlarmLogInfo& current() const { return m_record; }
    QLabel* similarityLabel() const { return m_similarity; }
    QLabel* facePicture() const;
    QLabel* standardPicture() const;
    FaceLiveSnapDetail* snapDetail() const { return m_snapDetail; }
    FaceLiveRecordDetail* alarmDetail() const { return m_alarmDetail; }

signals:
    void show_pre();
    void show_next();
    void refreshDetail();

public slots:
    void on_btnAlarmDetail_clicked();
    void OnRefreshDetail();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::FacePicShow* ui;                // owned
    QLabel* m_similarity;               // owned by the tile
    FaceLiveSnapDetail* m_snapDetail;   // owned by the tile
    FaceLiveRecordDetail* m_alarmDetail; // owned by the tile
    CFaceAlarmLogInfo m_record;
};
