#pragma once

#include "common/no_focus_delegate.h"

#include "event_records.h"

#include <QList>

class AlarmRecordHistoryViewEx;

// Draws the alarm history's level cell as its text beside its colour and the preview cell
// as a picture icon.
class AlarmHistoryDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmHistoryDelegate(QObject* parent, AlarmRecordHistoryViewEx* view,
                         QList<CAlarmBean>* pageRecords);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    AlarmRecordHistoryViewEx* m_view; // not owned
    QList<CAlarmBean>* m_records;     // not owned
};
