/*
 * Serves the view page's table directly from the page's list: column 0 is IdCheckModel's id-based
 * check column, and columns 1 and 2 show name and remarks.
 */
#include "live/view_config_model.h"

namespace {
enum ViewConfigColumn { kViewNameColumn = 1, kViewRemarksColumn, kViewColumnCount };
} // namespace

ViewConfigModel::ViewConfigModel(QTableView* view, QList<CViewBean>* views, QObject* parent)
    : IdCheckModel(view, parent)
    , m_views(views)
{
    m_headerTexts = QStringList{QStringLiteral("√"), tr("Name"), tr("Remarks")};
}

int ViewConfigModel::rowCount(const QModelIndex& parent) const
{
    // A null list or any valid parent gives no rows, which keeps the table flat.
    return parent.isValid() || !m_views ? 0 : m_views->size();
}

int ViewConfigModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kViewColumnCount;
}

QVariant ViewConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::CheckStateRole)
        return CheckData(index, role);
    // Other roles go to ModelEx::data; column 0 has empty display text, so only its check shows.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CViewBean& view = m_views->at(index.row());
    switch (index.column()) {
    case kViewNameColumn:
        return QString::fromUtf8(view.name.c_str());
    case kViewRemarksColumn:
        return QString::fromUtf8(view.remarks.c_str());
    default:
        return QString();
    }
}

void ViewConfigModel::Reload(const QList<CViewBean>& views)
{
    ReloadList(m_views, views);
}
