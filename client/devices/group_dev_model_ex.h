#pragma once

#include "common/model_ex.h"
#include "devices/c_group_dev_bean.h"

#include <QList>

// The cameras of one group: "√", "Name", "IP Address", "Status". Rows are checked by their
// 64-bit member id, so checks follow the camera through sorting and filtering, and the
// cameras of one device stay apart.
class GroupDevModelEx : public ModelEx
{
    Q_OBJECT

public:
    GroupDevModelEx(QTableView* view, QList<CGroupDevBean>* rows, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The header's check-all: clears the checks when every row (hidden ones too) is
    // checked, else checks exactly the rows the view shows.
    void CheckAll();
    // The same rule on ids: rows in order, shown[i] whether row i is shown.
    static QList<qlonglong> CheckAllIds(const QList<qlonglong>& checked,
                                        const QList<qlonglong>& rows, const QList<bool>& shown);
    static QString StatusText(int status);

    QList<qlonglong> m_lstCheckedId;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CGroupDevBean>* m_rows; // not owned
};
