#pragma once

#include "common/model_ex.h"
#include "common/pop_msg.h"

#include <QList>

// The rows of the message history: the owner's list of messages, newest first.
class MsgModel : public ModelEx
{
    Q_OBJECT

public:
    MsgModel(QTableView* view, QList<PopMsg>* history, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QList<PopMsg>* m_history; // not owned
};
