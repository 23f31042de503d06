/*
 * Draws and edits the week plan as a table in which column 1 is a 24-hour bar for each row, with a
 * RecPlanTimeSection editor floated over the current row. A mouse press picks the row and, from
 * the point under the cursor, decides whether the drag adds or erases time. Mouse moves then apply
 * that choice slot by slot, through PlanMath, to the current row's periods in planData, which the
 * delegate also reads. Making a row current expands it and places the editor over it, and
 * scrolling moves the editor or hides it. Editor signals for copy, delete, resource choice and
 * typed times write back into planData.
 */
#include "recplan/rec_plan_table_view_ex.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "recplan/plan_math.h"
#include "recplan/rec_plan_delegate.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/rec_plan_view_header.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {
const int kBarHeight = 22;
const int kNameWidth = 100;
const int kNameMargin = 4;
// Minimum gap between throttled limit warnings, so a drag that keeps hitting the limit shows at
// most one box per half second.
const int kLimitPauseMs = 500;
} // namespace

RecPlanTableViewEx::RecPlanTableViewEx(QWidget* parent)
    : QTableView(parent)
    , lastLimitMessage(QDateTime::currentDateTime())
    , m_header(nullptr)
    , m_delegate(nullptr)
    , timeSectionEditor(new RecPlanTimeSection(this))
{
    timeSectionEditor->hide();
    m_header = new RecPlanViewHeader(this);
    m_delegate = new RecPlanDelegate(this);
    setHorizontalHeader(m_header);
    m_header->setDefaultAlignment(Qt::AlignLeft);
    setItemDelegate(m_delegate);
    m_header->show();
    setColumnWidth(0, kNameWidth);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    m_header->setStretchLastSection(true);
    m_header->setHighlightSections(false);
    verticalHeader()->hide();
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:#252f3f;}"));
    connect(timeSectionEditor, &RecPlanTimeSection::del_row, this, &RecPlanTableViewEx::sendDeleteSignal);
    connect(timeSectionEditor, &RecPlanTimeSection::copy_to, this, &RecPlanTableViewEx::copyTo);
    connect(timeSectionEditor, &RecPlanTimeSection::sel_resource, this,
            &RecPlanTableViewEx::setTimeSectionResource);
    connect(timeSectionEditor, &RecPlanTimeSection::edit_timesection, this,
            &RecPlanTableViewEx::OnTimeEdited);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &RecPlanTableViewEx::AdjustTimeSectionPos);
}

void RecPlanTableViewEx::setModel(QAbstractItemModel* model)
{
    // Connections to the previous model are dropped, so a replaced model no longer resizes the
    // name column.
    for (const QMetaObject::Connection& c : qAsConst(m_nameConnections))
        disconnect(c);
    m_nameConnections.clear();
    QTableView::setModel(model);
    if (model) {
        const auto fit = &RecPlanTableViewEx::fitNameColumn;
        m_nameConnections = {connect(model, &QAbstractItemModel::modelReset, this, fit),
                             connect(model, &QAbstractItemModel::rowsInserted, this, fit),
                             connect(model, &QAbstractItemModel::dataChanged, this, fit)};
    }
    fitNameColumn();
}

void RecPlanTableViewEx::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitNameColumn();
}

void RecPlanTableViewEx::fitNameColumn()
{
    // Widens column 0 to fit the widest row name plus indent and margin, never below 100 pixels.
    // For example, a 90-pixel name needs 20 + 90 + 4 = 114.
    int width = kNameWidth;
    if (const QAbstractItemModel* m = model()) {
        const QFontMetrics metrics = viewport()->fontMetrics();
        for (int row = 0; row < m->rowCount(); ++row) {
            const QString name = m->index(row, 0).data(Qt::DisplayRole).toString();
            width = qMax(width, RecPlanDelegate::kNameIndent + metrics.horizontalAdvance(name) + kNameMargin);
        }
    }
    if (columnWidth(0) != width)
        setColumnWidth(0, width);
}

QString RecPlanTableViewEx::rowName(int row)
{
    switch (row) {
    case 0: return tr("Monday");
    case 1: return tr("Tuesday");
    case 2: return tr("Wednesday");
    case 3: return tr("Thursday");
    case 4: return tr("Friday");
    case 5: return tr("Saturday");
    case 6: return tr("Sunday");
    case 7: return tr("Holiday");
    default: return QString();
    }
}

CTimePeriods* RecPlanTableViewEx::currentPeriods() const
{
    return planData ? PlanMath::rowPeriods(*planData, currentRow) : nullptr;
}

void RecPlanTableViewEx::makeRowCurrent(int row)
{
    currentRow = row;
    m_delegate->setCurrentRow(row);
    // Only rows after the eight that rowName labels Monday to Holiday show the delete button.
    timeSectionEditor->setDeleteVisible(row > 7);
    // AdjustTimeSectionPos expands the new row and collapses the old one through expandedRow, so
    // expandedRow is updated only after that call.
    AdjustTimeSectionPos(0);
    expandedRow = row;
    viewport()->update();
}

void RecPlanTableViewEx::setEditable(bool on)
{
    editable = on;
}

int RecPlanTableViewEx::secondAt(int x) const
{
    return PlanMath::secondAt(x, columnViewportPosition(1), columnWidth(1));
}

int RecPlanTableViewEx::slotAt(int x) const
{
    return PlanMath::slotAt(x, columnViewportPosition(1), columnWidth(1));
}

bool RecPlanTableViewEx::inBarArea(int y, int row) const
{
    const int top = rowViewportPosition(row);
    // Only the top kBarHeight pixels of a row count as the bar, even when the row is expanded for
    // the editor.
    return y >= top && y <= top + kBarHeight;
}

bool RecPlanTableViewEx::isFreeAt(const QPoint& pos, int row) const
{
    const CTimePeriods* periods = planData ? PlanMath::rowPeriods(*planData, row) : nullptr;
    // A row with no periods counts as free, so pressing there adds time.
    return !periods || PlanMath::isFree(secondAt(pos.x()), *periods);
}

void RecPlanTableViewEx::showLimitMessage(bool throttled)
{
    // Throttled calls, used when adding, skip the box within 500 ms of the last one. Unthrottled
    // calls always show it and do not reset the timer.
    if (throttled && lastLimitMessage.msecsTo(QDateTime::currentDateTime()) < kLimitPauseMs)
        return;
    MyMessagBox::ShowMessage(2, tr("A maximum of 8 time periods is allowed."));
    if (throttled)
        lastLimitMessage = QDateTime::currentDateTime();
}

bool RecPlanTableViewEx::addRange(int start, int end, CTimePeriods& periods)
{
    return PlanMath::addRange(start, end, periods, [this] { showLimitMessage(true); });
}

bool RecPlanTableViewEx::eraseRange(int start, int end, CTimePeriods& periods)
{
    return PlanMath::eraseRange(start, end, periods, [this] { showLimitMessage(false); });
}

void RecPlanTableViewEx::normalizePeriods(CTimePeriods& periods)
{
    PlanMath::normalizePeriods(periods);
}

void RecPlanTableViewEx::applySlot(int slot, int mode, const QModelIndex& cell)
{
    // Mode 2 means the press landed outside the bar, so drags change nothing; slots out of range
    // are ignored.
    if (slot < 0 || slot >= PlanMath::kSlots || mode == 2)
        return;
    if (mode == 0)
        addSlotToCurrentRow(slot);
    else
        eraseSlotFromCurrentRow(slot);
    update(cell);
}

bool RecPlanTableViewEx::addSlotToCurrentRow(int slot)
{
    CTimePeriods* periods = currentPeriods();
    if (!periods)
        return false;
    // Slot n covers the seconds from n times kSlotSeconds up to the start of slot n + 1.
    const int start = slot * PlanMath::kSlotSeconds;
    return addRange(start, start + PlanMath::kSlotSeconds, *periods);
}

bool RecPlanTableViewEx::eraseSlotFromCurrentRow(int slot)
{
    CTimePeriods* periods = currentPeriods();
    if (!periods)
        return false;
    const int start = slot * PlanMath::kSlotSeconds;
    return eraseRange(start, start + PlanMath::kSlotSeconds, *periods);
}

void RecPlanTableViewEx::refreshEditor()
{
    if (const CTimePeriods* periods = currentPeriods())
        timeSectionEditor->showPeriods(*periods);
}

void RecPlanTableViewEx::updateCursor(int kind)
{
    if (kind == 1)
        setCursor(QCursor(QPixmap(QStringLiteral(":/pic/plan/erasetime.png")), 12, 22));
    else if (kind == 0)
        setCursor(QCursor(QPixmap(QStringLiteral(":/pic/plan/edit.png")), 9, 22));
    else
        setCursor(Qt::ArrowCursor);
}

void RecPlanTableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QPoint pos = event->pos();
    const QModelIndex cell = indexAt(pos);
    if (!cell.isValid()) {
        currentRow = -1;
        return;
    }
    const int previous = currentRow;
    currentRow = cell.row();
    // The row becomes current and expanded only when editing is allowed; otherwise only currentRow
    // changes.
    if (editable)
        makeRowCurrent(currentRow);
    if (inBarArea(pos.y(), currentRow)) {
        dragSlot = slotAt(pos.x());
        // The mode is fixed at press time: a press on free time adds for the whole drag, and a
        // press on recorded time erases.
        editMode = isFreeAt(pos, currentRow) ? 0 : 1;
        // The first press on a row only selects it; a slot changes only when that row was already
        // current.
        if (previous == currentRow)
            applySlot(dragSlot, editMode, model()->index(currentRow, 1));
    } else {
        editMode = 2;
    }
    refreshEditor();
}

void RecPlanTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QPoint pos = event->pos();
    if (event->buttons() == Qt::LeftButton) {
        if (currentRow == -1)
            return;
        const int n = slotAt(pos.x());
        const QModelIndex cell = model()->index(currentRow, 1);
        // Every slot from the last position to the new one is applied, both ends included, so fast
        // moves leave no gaps; a move from slot 3 to slot 6 applies 3, 4, 5 and 6.
        if (dragSlot < n) {
            for (int s = dragSlot; s <= n; ++s)
                applySlot(s, editMode, cell);
        } else if (dragSlot > n) {
            for (int s = dragSlot; s >= n; --s)
                applySlot(s, editMode, cell);
        }
        dragSlot = n;
        refreshEditor();
        return;
    }
    const QModelIndex cell = indexAt(pos);
    if (!cell.isValid() || !inBarArea(pos.y(), cell.row()))
        updateCursor(2);
    else
        updateCursor(isFreeAt(pos, cell.row()) ? 0 : 1);
}

void RecPlanTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QPoint pos = event->pos();
    const QModelIndex cell = indexAt(pos);
    if (!cell.isValid()) {
        updateCursor(2);
        return;
    }
    if (!inBarArea(pos.y(), cell.row()))
        updateCursor(2);
    else
        updateCursor(isFreeAt(pos, cell.row()) ? 0 : 1);
    refreshEditor();
    // Resetting dragSlot ends the drag.
    dragSlot = -1;
}

void RecPlanTableViewEx::AdjustTimeSectionPos(int)
{
    if (!editable) {
        timeSectionEditor->hide();
        viewport()->update();
        return;
    }
    // The current row grows to 80 pixels in patrol mode or 58 otherwise, and the previously
    // expanded row shrinks back to the bar height.
    if (currentRow >= 0)
        setRowHeight(currentRow, patrolMode ? 80 : 58);
    if (expandedRow != -1 && expandedRow != currentRow && model()
        && expandedRow < model()->rowCount())
        setRowHeight(expandedRow, kBarHeight);
    timeSectionEditor->setResourceCombosVisible(patrolMode);
    if (currentRow == -1) {
        timeSectionEditor->hide();
        return;
    }
    const int rowTop = rowViewportPosition(currentRow);
    const int left = columnViewportPosition(0);
    // The editor sits 22 pixels below the top of the row, just under the bar.
    const int top = rowTop + viewport()->y() + 12 + 10;
    const int height = patrolMode ? 60 : 30;
    timeSectionEditor->setGeometry(left, top, 730, height);
    // The editor is shown only when its full height lies strictly inside the viewport.
    const bool inside = top > viewport()->y() && top + height < viewport()->y() + viewport()->height();
    timeSectionEditor->setVisible(inside);
    viewport()->update();
}

void RecPlanTableViewEx::OnTimeEdited()
{
    if (CTimePeriods* periods = currentPeriods()) {
        timeSectionEditor->readPeriods(*periods);
        viewport()->update();
    }
}

void RecPlanTableViewEx::copyTo(int index)
{
    if (!planData || !currentPeriods())
        return;
    PlanMath::copyTo(*planData, currentRow, index);
    viewport()->update();
}

void RecPlanTableViewEx::sendDeleteSignal()
{
    // The holiday entry is removed from planData before del_row makes the owner rebuild its rows;
    // clearing currentRow afterwards hides the editor.
    if (planData)
        PlanMath::deleteHolidayRow(*planData, currentRow);
    emit del_row();
    currentRow = -1;
    AdjustTimeSectionPos(0);
}

void RecPlanTableViewEx::setTimeSectionResource(int period)
{
    CTimePeriods* periods = currentPeriods();
    if (!periods || period < 0 || period > 7)
        return;
    const QString text = timeSectionEditor->resourceText(period);
    // The resource id is the number before the first '[', so "12[...]" gives 12; text with no
    // bracket means no resource (-1).
    const int bracket = text.indexOf(QLatin1Char('['));
    (*periods)[size_t(period)].resourceId = bracket < 0 ? -1 : text.left(bracket).toInt();
}

void RecPlanTableViewEx::checkCombox(bool& ok)
{
    ok = true;
    if (!planData)
        return;
    const auto check = [&](const CTimePeriods& periods, const QString& name) {
        for (const CTimePeriodBean& p : periods) {
            // Only non-empty periods (start different from end) need a resource. The first one
            // missing stops the whole check, with a message naming its row.
            if (p.startTime != p.endTime && p.resourceId == -1) {
                PopInfo::Show(0, tr("Please select related patrol resource for %1.").arg(name));
                ok = false;
                return;
            }
        }
    };
    // Day rows are checked first, then holidays, each named by its date.
    for (int row = 0; row < PlanMath::kDayRows && ok; ++row)
        check(*PlanMath::rowPeriods(*planData, row), rowName(row));
    for (const CExPlanBean& h : planData->holidayPlans) {
        if (!ok)
            break;
        check(h.periods, QString::fromUtf8(h.holidayDate.c_str()));
    }
}
