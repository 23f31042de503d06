#pragma once

#include "common/model_ex.h"

#include "event_records.h"

#include <QList>

// The alarm view's alarm table over the window's alarm list, read in place.
class AlarmSrcDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcDevModelEx(QTableView* view, const QList<CAlarmBean>* list, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const QList<CAlarmBean>* m_list; // not owned
};
