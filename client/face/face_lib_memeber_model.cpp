/*
 * Shows the page's member list, held by pointer: column 0 is the check box, columns 1 to 5 are
 * member fields, 6 to 10 are custom attributes and 11 is Operation. Check state lives in
 * checkedIds by member id and is toggled through setData on column 0. CheckAll switches between
 * every visible row checked and none. A changePos from ModelEx swaps the two list entries in
 * place.
 */
#include "face/face_lib_memeber_model.h"

#include <QCoreApplication>
#include <QTableView>

FaceLibMemeberModel::FaceLibMemeberModel(QTableView* view, QList<CFaceInfo>* list, QObject* parent)
    : ModelEx(view, parent)
    , members(list)
{
    InitHeaders();
    connect(this, &ModelEx::changePos, this, &FaceLibMemeberModel::OnChangePos);
}

void FaceLibMemeberModel::InitHeaders()
{
    // The six attribute titles are left blank until SetHeaders supplies the attributes' names.
    m_headerTexts = QStringList{QStringLiteral("√"),
                                tr("Name"),
                                tr("Gender"),
                                tr("Date of Birth"),
                                tr("Native Place"),
                                tr("ID No."),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                tr("Operation")};
}

void FaceLibMemeberModel::SetHeaders(const QStringList& headers)
{
    m_headerTexts = headers;
}

QString FaceLibMemeberModel::NativePlace(const CFaceInfo& m)
{
    // Country, province and city are joined by spaces, for example "A", "B", "C" gives "A B C"; an
    // empty part still leaves its spaces.
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(m.strCountry.c_str()),
             QString::fromUtf8(m.strProvince.c_str()),
             QString::fromUtf8(m.strCity.c_str()));
}

int FaceLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : members->size();
}

int FaceLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant FaceLibMemeberModel::data(const QModelIndex& index, int role) const
{
    // A row at or past the list's end, for example after the list shrank, gives an empty value.
    if (!index.isValid() || index.row() >= members->size())
        return QVariant();
    const CFaceInfo& m = members->at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0:
            return QString();
        case 1:
            return QString::fromUtf8(m.strName.c_str());
        case 2:
            // A nonzero gender shows Male, translated in the FaceLibForm context.
            return m.nGender ? QCoreApplication::translate("FaceLibForm", "Male")
                             : QCoreApplication::translate("FaceLibForm", "Female");
        case 3:
            return QString::fromUtf8(m.strBirth.c_str());
        case 4:
            return NativePlace(m);
        case 5:
            return QString::fromUtf8(m.strIdNo.c_str());
        default:
            if (column >= kFirstAttributeColumn && column < kOperationColumn) {
                // The attribute index is the column minus 5: column 6 reads attribute 1 and column
                // 10 reads attribute 5, matching the columns RefreshColumns maps from nIndex + 5.
                const auto value = m.mapCustomProperty.find(column - 5);
                if (value != m.mapCustomProperty.end())
                    return QString::fromUtf8(value->second.c_str());
            }
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (column == 0)
            return checkedIds.contains(static_cast<int>(m.nId)) ? Qt::Checked : Qt::Unchecked;
        return ModelEx::data(index, role);
    case Qt::UserRole:
        // UserRole gives the member's id.
        return qlonglong(m.nId);
    default:
        return ModelEx::data(index, role);
    }
}

bool FaceLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // Only the check role on column 0 changes anything; any other valid index still returns true.
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < members->size()) {
        const int id = static_cast<int>(members->at(index.row()).nId);
        if (value.toInt() == Qt::Unchecked)
            checkedIds.removeOne(id);
        else if (!checkedIds.contains(id)) // a member counts once, so that check-all can count
            checkedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void FaceLibMemeberModel::OnChangePos(int a, int b)
{
    // Both rows must be inside the list, otherwise nothing is swapped.
    if (a < members->size() && b < members->size() && a >= 0 && b >= 0)
        members->swapItemsAt(a, b);
}

void FaceLibMemeberModel::CheckAll()
{
    // With 16 members and 16 checked ids, all are cleared; with 15, every row the view does not
    // hide is checked.
    const bool allWere = checkedIds.size() == members->size();
    checkedIds.clear();
    if (!allWere) {
        for (int row = 0; row < members->size(); ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                checkedIds.append(static_cast<int>(members->at(row).nId));
        }
    }
    Refresh();
}
