/*
 * Shows the owner's message list as three columns: type, time and text. Rows are read in place
 * from that list, so changes made by the owner appear on the next reset.
 */
#include "common/msg_model.h"

MsgModel::MsgModel(QTableView* view, QList<PopMsg>* history, QObject* parent)
    : ModelEx(view, parent)
    , m_history(history)
{
    m_headerTexts << tr("Type") << tr("Time") << tr("Msg");
    // changePos is left unconnected: the history keeps its order whatever header is pressed.
}

int MsgModel::rowCount(const QModelIndex&) const
{
    return m_history->size();
}

int MsgModel::columnCount(const QModelIndex&) const
{
    return 3;
}

QVariant MsgModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_history->size())
        return QVariant();
    // Colours and other roles come from ModelEx, which paints the current and hovered rows.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const PopMsg& msg = m_history->at(index.row());
    switch (index.column()) {
    case 0:
        // Type 0 reads Alarm, types 1 to 3 read Message, and any other type gives a blank cell.
        if (msg.nType == 0)
            return tr("Alarm");
        if (msg.nType >= 1 && msg.nType <= 3)
            return tr("Message");
        return QVariant();
    case 1:
        return msg.strTime;
    case 2:
        return msg.strMsg;
    default:
        return QVariant();
    }
}

bool MsgModel::setData(const QModelIndex&, const QVariant&, int)
{
    return true;
}
