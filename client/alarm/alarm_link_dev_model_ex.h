#pragma once

#include "common/model_ex.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>

// The alarm view's linked channel table: the pane number and the name of the channel each
// pane plays, over the window's list of shown channels.
class AlarmLinkDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmLinkDevModelEx(QTableView* view, const QList<qint64>* channels, QObject* parent);
    ~AlarmLinkDevModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The window's list of shown channels was set: its names are read if it changed, and
    // the table refreshed.
    void ChannelsChanged();

private:
    void readNames();
    void namesRead();

    using Names = QHash<qint64, QString>;
    const QList<qint64>* m_channels; // not owned
    QList<qint64> m_namesOf; // the list whose names are shown
    Names m_names;           // its names, once read
    QList<qint64> m_readFor; // the list of the read under way
    QFutureWatcher<Names> m_reading;
};
