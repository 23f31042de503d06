#include "alarm/alarm_link_dev_model_ex.h"

#include "base/svc.h"

#include <QtConcurrent>

AlarmLinkDevModelEx::AlarmLinkDevModelEx(QTableView* view, const QList<qint64>* channels,
                                         QObject* parent)
    : ModelEx(view, parent)
    , m_channels(channels)
{
    m_headerTexts = QStringList{tr("Window"), tr("Video Channel")};
    SetCheckable(false);
    connect(&m_reading, &QFutureWatcher<Names>::finished, this, &AlarmLinkDevModelEx::namesRead);
}

AlarmLinkDevModelEx::~AlarmLinkDevModelEx()
{
    // The read calls the library, which may be gone after the view.
    m_reading.waitForFinished();
}

int AlarmLinkDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_channels->size();
}

int AlarmLinkDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AlarmLinkDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_channels->size() || index.column() >= 2)
        return {};
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    if (index.column() == 0)
        return index.row() + 1;
    const auto known = m_names.constFind(m_channels->at(index.row()));
    return known != m_names.constEnd() ? QVariant(known.value()) : QVariant();
}

void AlarmLinkDevModelEx::ChannelsChanged()
{
    if (m_namesOf != *m_channels)
        readNames();
    Refresh();
}

// Names are read when the list of shown channels changes, not at every paint nor at every
// refresh of the same list, and on a pool thread: in an alarm flood the library's lock is
// busy with the panes' workers starting the very channels listed here.
void AlarmLinkDevModelEx::readNames()
{
    m_namesOf = *m_channels;
    m_names.clear();
    if (m_reading.isRunning())
        return; // read again for this list when that read ends
    if (m_namesOf.isEmpty())
        return;
    m_readFor = m_namesOf;
    const QList<qint64> ids = m_readFor;
    m_reading.setFuture(QtConcurrent::run([ids] {
        Names names;
        for (const qint64 id : ids) {
            CChannelBean channel;
            if (!names.contains(id) && Svc()->GetChnInfo(id, channel) == 0)
                names.insert(id, QString::fromUtf8(channel.name.c_str()));
        }
        return names;
    }));
}

void AlarmLinkDevModelEx::namesRead()
{
    if (m_readFor != m_namesOf) {
        readNames(); // the list changed while it was read
        return;
    }
    m_names = m_reading.result();
    if (const int rows = rowCount())
        emit dataChanged(index(0, 1), index(rows - 1, 1), {Qt::DisplayRole});
}
