#pragma once

#include "alarm/alarm_list_rules.h"

#include "svc_types.h"

#include <QStringList>
#include <QWidget>

class AlarmRecordLinkPicturePanel;

namespace Ui {
class AlarmRecordLinkPicture;
}

// The pictures an alarm's linkage captured, fetched into a folder of this process and shown
// three a page.
class AlarmRecordLinkPicture : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicture(QWidget* parent);
    ~AlarmRecordLinkPicture() override;

    // The folder the pictures are fetched into, ending with "/": one per process in the data
    // folder, removed once when the application ends.
    static QString TempFolder();

    const QStringList& files() const { return m_files; }
    AlarmRecordLinkPicturePanel* panel(int position) const { return m_panels.value(position); }

signals:
    void openPictureResultSignal(int sourceId, N_TIME_T time, ALARM_TYPE_E type, bool found);

public slots:
    void openPictureSlot(int sourceId, N_TIME_T time, ALARM_TYPE_E type);
    void ResetCtrl();
    void SetSelWin(int position);
    void PrevPageBtnClickedSlot();
    void NextPageBtnClickedSlot();

private:
    void ShowPage();

    Ui::AlarmRecordLinkPicture* ui; // owned
    QStringList m_files;
    AlarmPicturePager m_pager;
    QList<AlarmRecordLinkPicturePanel*> m_panels; // children
};
