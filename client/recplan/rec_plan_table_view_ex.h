#pragma once

#include "rec_plan_records.h"

#include <QDateTime>
#include <QTableView>

class RecPlanDelegate;
class RecPlanTimeSection;
class RecPlanViewHeader;

// The week plan table: a row a weekday, the holiday day and each holiday entry; pressing and
// dragging on a row's bar adds or erases whole quarter hours; the current row shows the
// time-period editor under its bar.
class RecPlanTableViewEx : public QTableView
{
    Q_OBJECT

public:
    explicit RecPlanTableViewEx(QWidget* parent = nullptr);

    static QString rowName(int row);

    void makeRowCurrent(int row);
    void setEditable(bool on);
    bool isFreeAt(const QPoint& pos, int row) const;
    void applySlot(int slot, int mode, const QModelIndex& cell);
    bool addRange(int start, int end, CTimePeriods& periods);
    bool eraseRange(int start, int end, CTimePeriods& periods);
    static void normalizePeriods(CTimePeriods& periods);
    void refreshEditor();
    void updateCursor(int kind);
    int slotAt(int x) const;
    bool addSlotToCurrentRow(int slot);
    bool eraseSlotFromCurrentRow(int slot);

    void setModel(QAbstractItemModel* model) override;

    RecPlanDelegate* delegate() const { return m_delegate; }
    RecPlanTimeSection* editor() const { return timeSectionEditor; }
    int currentPlanRow() const { return currentRow; }

    CPlanBean* planData = nullptr; // not owned
    bool patrolMode = false;

signals:
    void del_row();

public slots:
    void setTimeSectionResource(int period);
    void OnTimeEdited();
    void checkCombox(bool& ok);
    void AdjustTimeSectionPos(int);
    void sendDeleteSignal();
    void copyTo(int index);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Column 0 as wide as the longest row name needs (a weekday, a holiday's date), at least
    // its 100 px.
    void fitNameColumn();
    int secondAt(int x) const;
    bool inBarArea(int y, int row) const;
    void showLimitMessage(bool throttled);
    CTimePeriods* currentPeriods() const;

    int dragSlot = -1;
    QDateTime lastLimitMessage;
    RecPlanViewHeader* m_header;         // owned by the view
    RecPlanDelegate* m_delegate;         // owned
    RecPlanTimeSection* timeSectionEditor; // child
    int currentRow = -1;
    int editMode = 2;
    int expandedRow = -1;
    bool editable = true;
    QList<QMetaObject::Connection> m_nameConnections; // to the model, for fitNameColumn
};
