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
    CChannelBean channel;
    if (Svc()->GetChnInfo(m_channels->at(index.row()), channel) != 0)
        return {};
    return QString::fromUtf8(channel.name.c_str());
}
