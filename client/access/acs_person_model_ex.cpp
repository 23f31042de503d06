/*
 * Table model of access persons. A QVector copy of the list gives the rows in display order, while
 * ticks are kept by person id in AcsPersonTicks, so a tick follows the person and not the row.
 * Column 0 shows only the tick and columns 1 to 7 show the person's texts. Qt::UserRole gives the
 * id, which the view uses to report a person. Row exchanges reported through changePos are
 * mirrored in the copy.
 */
#include "access/acs_person_model_ex.h"

#include "access/acs_person_view_ex.h"

#include <QSet>

namespace {

const int kPersonColumns = 8;

QString personDisplay(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

QVector<CAcsPerson> personVector(const std::list<CAcsPerson>& persons)
{
    return QVector<CAcsPerson>(persons.begin(), persons.end());
}

} // namespace

AcsPersonModelEx::AcsPersonModelEx(QTableView* view,
                                   const std::list<CAcsPerson>& persons,
                                   QObject* parent)
    : ModelEx(view, parent)
    , m_persons(personVector(persons))
{
    // Eight captions, one for each of the kPersonColumns columns; the first heads the tick column.
    m_headerTexts << QStringLiteral("√") << tr("Name") << tr("Gender") << tr("ID Number")
                  << tr("Phone Number") << tr("Company") << tr("Department") << tr("Remarks");
    connect(this, &ModelEx::changePos, this, &AcsPersonModelEx::OnChangePos);
}

int AcsPersonModelEx::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no child rows.
    return parent.isValid() ? 0 : m_persons.size();
}

int AcsPersonModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPersonColumns;
}

QString AcsPersonModelEx::DisplayText(const CAcsPerson& person, int column) const
{
    switch (column) {
    case 1:
        return personDisplay(person.name);
    case 2:
        // Any non-zero gender shows as male and zero as female.
        return person.gender != 0 ? tr("Male") : tr("Female");
    case 3:
        return personDisplay(person.idNumber);
    case 4:
        return personDisplay(person.phoneNumber);
    case 5:
        return personDisplay(person.company);
    case 6:
        return personDisplay(person.department);
    case 7:
        return personDisplay(person.remarks);
    default:
        return QString();
    }
}

QVariant AcsPersonModelEx::data(const QModelIndex& index, int role) const
{
    // Rows outside the copy get an empty variant for every role.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_persons.size())
        return {};
    const CAcsPerson& person = m_persons.at(index.row());
    if (role == Qt::DisplayRole)
        return DisplayText(person, index.column());
    if (role == Qt::UserRole)
        return qlonglong(person.id);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.Contains(person.id) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool AcsPersonModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_persons.size())
        return false;
    // Other roles and columns are accepted without a change and still return true.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 id = m_persons.at(index.row()).id;
    const int state = value.toInt();
    if (state == Qt::Unchecked)
        m_ticks.Untick(id);
    else if (state == Qt::Checked)
        m_ticks.Tick(id);
    else
        return true;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void AcsPersonModelEx::SetPersonList(const std::list<CAcsPerson>& persons)
{
    beginResetModel();
    m_persons = personVector(persons);
    endResetModel();
    Refresh();
}

void AcsPersonModelEx::ToggleAllTicks()
{
    QList<qint64> visible;
    for (int row = 0; row < m_persons.size(); ++row) {
        // Without a view, every row counts as visible.
        if (!m_view || !m_view->isRowHidden(row))
            visible << m_persons.at(row).id;
    }
    // Passing the full count lets ToggleAll tell whether everyone is ticked: with 5 persons, 5
    // ticks clear all ticks, while 3 ticks tick exactly the visible rows.
    m_ticks.ToggleAll(m_persons.size(), visible);
    Refresh();
}

void AcsPersonModelEx::FilterPersons(const QString& keyword)
{
    Filter(keyword);
    if (m_view) {
        m_view->clearSelection();
        if (auto* personView = qobject_cast<AcsPersonViewEx*>(m_view))
            personView->SetCurrentPerson(-1);
    }
    // The visible set is built after Filter has hidden rows, so that the unticking matches what is
    // shown.
    QSet<qint64> visible;
    for (int row = 0; row < m_persons.size(); ++row) {
        if (!m_view || !m_view->isRowHidden(row))
            visible.insert(m_persons.at(row).id);
    }
    m_ticks.KeepOnly(visible);
    // Repaints the check state of every row; on an empty list index(-1, 0) would be invalid, so
    // nothing is emitted.
    if (!m_persons.isEmpty())
        emit dataChanged(index(0, 0), index(m_persons.size() - 1, 0), {Qt::CheckStateRole});
}

void AcsPersonModelEx::OnChangePos(int a, int b)
{
    // Exchanges the persons at rows a and b only when both are in range; otherwise nothing
    // changes.
    if (a >= 0 && b >= 0 && a < m_persons.size() && b < m_persons.size())
        std::swap(m_persons[a], m_persons[b]);
}
