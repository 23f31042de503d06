/*
 * Table model over the page's user list, held by pointer, with three columns: tick, name and
 * level. Ticks are kept as user ids in tickedIds, so they follow the records when rows are swapped
 * by a drag or hidden by a filter. OnChangePos swaps entries in the shared list itself, and
 * ToggleCheckAll acts only on the rows the view shows.
 */
#include "users/user_model.h"

#include "users/user_info.h"

#include <QTableView>

UserModel::UserModel(QTableView* view, QList<CUserBean>* users, QObject* parent)
    : ModelEx(view, parent)
    , users(users)
{
    m_headerTexts << QStringLiteral("√") << tr("Username") << tr("User Level");
    connect(this, &ModelEx::changePos, this, &UserModel::OnChangePos);
}

int UserModel::rowCount(const QModelIndex& parent) const
{
    // With no list, the model has zero rows.
    return parent.isValid() || !users ? 0 : users->size();
}

int UserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant UserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CUserBean& user = users->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        // The tick column shows no text; its state comes only through CheckStateRole.
        case 0: return QString();
        case 1: return QString::fromUtf8(user.userName.c_str());
        case 2: return UserInfo::GetLevelName(user.userLevel);
        default: return QVariant();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == 0)
        return tickedIds.contains(user.userId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool UserModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole
        || index.column() != 0)
        return false;
    const qint64 id = users->at(index.row()).userId;
    const int state = value.toInt();
    // Only Checked and Unchecked are accepted. Any other state returns false and emits nothing.
    if (state == Qt::Unchecked)
        tickedIds.removeOne(id);
    else if (state == Qt::Checked)
        tickedIds.append(id);
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

void UserModel::ToggleCheckAll()
{
    QList<qint64> visible;
    bool allTicked = true;
    // Rows the view hides are skipped. If every visible row is ticked, all ticks are cleared,
    // hidden ones included; otherwise the ticks become exactly the visible ids. For example, with
    // rows 0 and 2 visible and only row 0 ticked, the result is the ids of rows 0 and 2. With no
    // visible rows, every tick is cleared.
    for (int row = 0; row < rowCount(); ++row) {
        if (m_view && m_view->isRowHidden(row))
            continue;
        const qint64 id = users->at(row).userId;
        visible.append(id);
        allTicked = allTicked && tickedIds.contains(id);
    }
    tickedIds = allTicked ? QList<qint64>() : visible;
    Refresh();
}

void UserModel::OnChangePos(int a, int b)
{
    // A swap happens only when both positions are valid rows.
    if (a >= 0 && b >= 0 && a < users->size() && b < users->size())
        users->swapItemsAt(a, b);
}
