#include "alarm/alarm_link_dev_model_ex.h"

#include "base/svc.h"

AlarmLinkDevModelEx::AlarmLinkDevModelEx(QTableView* view, const QList<qint64>* channels,
                                         QObject* parent)
    : ModelEx(view, parent)
    , m_channels(channels)
{
    m_headerTexts = QStringList{tr("Window"), tr("Video Channel")};
    SetCheckable(false);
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
    // Names are read again when the list of shown channels changes, not at every paint nor
    // at every refresh of the same list: in an alarm flood the library's lock is busy, the
    // view refreshes every second and the table repaints often.
    if (m_namesOf != *m_channels) {
        m_names.clear();
        m_namesOf = *m_channels;
    }
    const qint64 id = m_channels->at(index.row());
    const auto known = m_names.constFind(id);
    if (known != m_names.constEnd())
        return known.value();
    CChannelBean channel;
    if (Svc()->GetChnInfo(id, channel) != 0)
        return {};
    return *m_names.insert(id, QString::fromUtf8(channel.name.c_str()));
}
