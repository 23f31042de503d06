#pragma once

#include "access/acs_person_ticks.h"
#include "common/model_ex.h"

#include "access_records.h"

#include <QVector>

#include <list>

// The person table: its own copy of the person list in display order, and the ticked
// persons by id.
class AcsPersonModelEx : public ModelEx
{
    Q_OBJECT

public:
    AcsPersonModelEx(QTableView* view, const std::list<CAcsPerson>& persons, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Ticks or unticks the row's person (check state of column 0 only).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Replaces the copy inside a model reset, then filters and sorts again.
    void SetPersonList(const std::list<CAcsPerson>& persons);
    // Everyone ticked: no one; else every visible row. Then the table refreshes.
    void ToggleAllTicks();
    // Hides the rows without the keyword, clears the selection and the current person and
    // unticks the persons hidden.
    void FilterPersons(const QString& keyword);

    AcsPersonTicks& Ticks() { return m_ticks; }
    const AcsPersonTicks& Ticks() const { return m_ticks; }
    int PersonCount() const { return m_persons.size(); }

public slots:
    void OnChangePos(int a, int b);

private:
    QString DisplayText(const CAcsPerson& person, int column) const;

    QVector<CAcsPerson> m_persons;
    AcsPersonTicks m_ticks;
};
