#pragma once

#include "svc_types.h"

#include <QWidget>

class AlarmRecordLinkPicture;

namespace Ui {
class AlarmRecordLinkAction;
}

// The linked actions of an alarm beside an alarm table: one tab, "Image", with the linked
// pictures; relays the requests and results between the table's model and the viewer.
class AlarmRecordLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent);
    ~AlarmRecordLinkAction() override;

    AlarmRecordLinkPicture* picture() const { return m_picture; }

signals:
    void openPictureSignal(int sourceId, N_TIME_T time, ALARM_TYPE_E type);
    void openPictureResultSignal(int sourceId, N_TIME_T time, ALARM_TYPE_E type, bool found);
    void ResetCtrlSignal();

private:
    Ui::AlarmRecordLinkAction* ui;     // owned
    AlarmRecordLinkPicture* m_picture; // child of the tab widget
};
