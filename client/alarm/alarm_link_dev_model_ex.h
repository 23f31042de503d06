#pragma once

#include "common/model_ex.h"

#include <QHash>
#include <QList>

// The alarm view's linked channel table: the pane number and the name of the channel each
// pane plays, over the window's list of shown channels.
class AlarmLinkDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmLinkDevModelEx(QTableView* view, const QList<qint64>* channels, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const QList<qint64>* m_channels; // not owned
    mutable QList<qint64> m_namesOf;        // the list m_names was read for
    mutable QHash<qint64, QString> m_names; // the names of its channels read so far
};
