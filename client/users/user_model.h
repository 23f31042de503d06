#pragma once

#include "common/model_ex.h"

#include "user_records.h"

#include <QList>

// The user list's rows over the page's records; ticks are held by user id.
class UserModel : public ModelEx
{
    Q_OBJECT

public:
    UserModel(QTableView* view, QList<CUserBean>* users, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Ticks every visible row, or clears every tick when all visible rows are ticked.
    void ToggleCheckAll();
    QList<qint64>& TickedIds() { return tickedIds; }

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CUserBean>* users; // not owned: the page's list
    QList<qint64> tickedIds; // in the order they were ticked
};
