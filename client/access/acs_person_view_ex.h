#pragma once

#include "common/table_view_ex.h"

#include "svc_types.h"

// The person table's view: one row at a time; it tracks the current person, the one whose
// row was last selected, and reports a press on a person's cells.
class AcsPersonViewEx : public TableViewEx
{
    Q_OBJECT

public:
    explicit AcsPersonViewEx(QWidget* parent = nullptr);

    COMMON_ID CurrentPerson() const { return m_currentPerson; }
    void SetCurrentPerson(COMMON_ID id) { m_currentPerson = id; }

signals:
    // A press on a cell of columns 1 to 7: the row's person.
    void SelectPersonSignal(COMMON_ID personId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Keyboard moves change the current person too, without a signal, so that they do not
    // reload the cards.
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    COMMON_ID m_currentPerson = -1;
};
