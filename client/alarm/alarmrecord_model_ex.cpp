/*
 * Shows an alarm list kept by its owner as a seven-column table and opens the video preview of a
 * row's source. Check marks and no-picture marks are stored as alarm ids, not row numbers, so they
 * stay with their alarm when OnChangePos swaps rows. Filter hides rows whose level is missing from
 * m_levels. getAlarmInfoSlot asks for a row's linked picture through openPictureSignal, and
 * openPictureResultSlot records the answer. Preview windows are kept per source id in m_previews:
 * OpenPreview adds or reuses them, wdtClosedSelfSlot drops one, and hideViewSlot closes them all.
 */
#include "alarm/alarmrecord_model_ex.h"

#include "alarm/alarm_list_rules.h"
#include "alarm/alarmrecord_form.h"

#include "alarm/alarm_preview_placement.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

#include <QCursor>
#include <QDateTime>
#include <QTableView>

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* list, QObject* parent)
    : ModelEx(view, parent)
    , m_list(list)
{
    // The first header is the check column; the order follows the Column enum.
    m_headerTexts = QStringList{tr("√"),           tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Type"),
                     tr("Alarm Level"), tr("Remarks"),    tr("Preview")};
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    // A child index or a missing list gives no rows, which keeps the table flat and keeps m_list
    // from being read when it is null.
    return parent.isValid() || !m_list ? 0 : m_list->size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const
{
    // Seven is the number of Column values, ColCheck to ColPreview.
    return parent.isValid() ? 0 : 7;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    // When there is no list, rowCount is 0, so this check also covers a null m_list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CAlarmBean& alarm = m_list->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColTime: return QString::fromUtf8(alarm.alarmTime.c_str());
        case ColSource: return QString::fromUtf8(alarm.sourceName.c_str());
        case ColType:
            return AlarmRecordForm::AlarmTypeText(false, alarm.alarmType, alarm.alarmSubType);
        // The check, level, remarks and preview columns get no display text from this model.
        default: return {};
        }
    case Qt::UserRole:
        if (index.column() == ColPreview)
            return m_noPictureIds.contains(alarm.alarmId);
        break;
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return m_checkIds.contains(alarm.alarmId) ? Qt::Checked : Qt::Unchecked;
        break;
    default: break;
    }
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    // Other roles and columns change nothing, yet still return true.
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        const qint64 id = m_list->at(index.row()).alarmId;
        const int state = value.toInt();
        if (state == Qt::Unchecked)
            m_checkIds.removeOne(id);
        else if (state == Qt::Checked)
            m_checkIds.append(id);
        // Values other than Checked or Unchecked, such as PartiallyChecked, change nothing and
        // emit no signal.
        if (state == Qt::Unchecked || state == Qt::Checked)
            emit dataChanged(index, index);
    }
    return true;
}

void ALarmRecordModelEx::Filter(const QString&)
{
    if (!m_view)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        m_view->setRowHidden(row, !m_levels.contains(m_list->at(row).level));
}

void ALarmRecordModelEx::sort(int column, Qt::SortOrder order)
{
    // A sort on the check column is ignored, so the earlier order stays.
    if (column != ColCheck)
        ModelEx::sort(column, order);
}

void ALarmRecordModelEx::toggleAllChecks()
{
    const int rows = rowCount();
    // With 5 rows and 3 ids checked, the ids are replaced by those of the shown rows. With 5 ids
    // checked, every check is cleared.
    if (m_checkIds.size() != rows) {
        m_checkIds.clear();
        for (int row = 0; row < rows; ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_checkIds.append(m_list->at(row).alarmId);
        }
    } else {
        m_checkIds.clear();
    }
    Refresh();
}

void ALarmRecordModelEx::OnChangePos(int a, int b)
{
    // An out-of-range position on either side leaves the list unchanged.
    if (m_list && a >= 0 && b >= 0 && a < m_list->size() && b < m_list->size())
        m_list->swapItemsAt(a, b);
}

void ALarmRecordModelEx::getAlarmInfoSlot(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const CAlarmBean& alarm = m_list->at(row);
    // The time string becomes seconds through AlarmTimeSecs. The same conversion lets
    // openPictureResultSlot match the reply.
    emit openPictureSignal(static_cast<int>(alarm.sourceId),
                           static_cast<N_TIME_T>(AlarmTimeSecs(alarm.alarmTime)), alarm.alarmType);
}

void ALarmRecordModelEx::openPictureResultSlot(int sourceId, N_TIME_T time, ALARM_TYPE_E type,
                                               bool found)
{
    // Every alarm with the same source, type and second is marked, not just the row that asked.
    for (const CAlarmBean& alarm : qAsConst(*m_list)) {
        if (alarm.sourceId != static_cast<qint64>(sourceId) || alarm.alarmType != type
            || AlarmTimeSecs(alarm.alarmTime) != time)
            continue;
        if (found)
            m_noPictureIds.removeOne(alarm.alarmId);
        else
            m_noPictureIds.append(alarm.alarmId);
    }
    Refresh();
}

void ALarmRecordModelEx::openPreviewSlot(int row)
{
    if (!m_list || row < 0 || row >= m_list->size())
        return;
    const CAlarmBean& alarm = m_list->at(row);
    const QDateTime at = QDateTime::fromString(QString::fromUtf8(alarm.alarmTime.c_str()),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A time that fails to parse in this format is passed as 0. The milliseconds are divided down
    // to the seconds OpenPreview expects.
    OpenPreview(alarm.sourceId, at.isValid() ? at.toMSecsSinceEpoch() / 1000 : 0);
}

void ALarmRecordModelEx::OpenPreview(qint64 sourceId, qint64 time)
{
    CDeviceBean device;
    // A non-zero return means the lookup failed.
    if (Svc()->DevGetElement(sourceId, device) != 0) {
        PopInfo::Show(0, tr("The device does not exist."));
        return;
    }
    if (!IsOnlineState(device.status)) {
        PopInfo::Show(0, tr("The device is offline."));
        return;
    }
    // A device whose parent id is -1 opens nothing and shows no message.
    if (device.parentId == -1)
        return;
    bool live = true;
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    RECORD_LIST records;
    // Only these device types look for a recording. Every other type plays live.
    if (device.deviceType == 36865 || device.deviceType == 36871) {
        CAlarmParam param;
        Svc()->GetSysConfig(CFG_ALARM, param);
        // With time 1000, playBefore 10 and playAfter 20, the search covers 990 to 1020.
        begin = static_cast<N_TIME_T>(time - param.playBefore);
        end = static_cast<N_TIME_T>(time + param.playAfter);
        const int rc = Svc()->AvSearchRecord(sourceId, REC_SRC_DEVICE, REC_TYPE_NORMAL, begin, end,
                                             records);
        if (rc != 0)
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        else if (records.empty())
            PopInfo::Show(1, tr("No recording found within the specified period of time."));
        // After the message, a failed or empty search falls back to live video.
        live = rc != 0 || records.empty();
    }
    if (m_previews.contains(sourceId)) {
        if (WidgetForm* window = m_previews.value(sourceId)) {
            // A window already open for the source is reused. A live one keeps its stream, and a
            // recording restarts with the new range.
            if (!live)
                window->GetPlayDlg()->PlayRecord(sourceId, begin, end, records);
            placeAtPointer(window);
            window->raise();
            return;
        }
        // Its window went without closing itself: a new one takes the entry's place.
        OMNILO_LOG(4, QStringLiteral("pPlayWdt is null"));
        m_previews.remove(sourceId);
    }
    // The window is a child of the view and stays on top as a tool window.
    auto* window = new WidgetForm(live, m_view, Qt::Tool | Qt::WindowStaysOnTopHint);
    if (live)
        window->GetPlayDlg()->PlayLive(sourceId);
    else
        window->GetPlayDlg()->PlayRecord(sourceId, begin, end, records);
    window->SetTitle(QString::fromUtf8(device.name.c_str()));
    // lId lets wdtClosedSelfSlot find this window's entry.
    window->lId = sourceId;
    connect(window, &WidgetForm::wdtClosedSelf, this, &ALarmRecordModelEx::wdtClosedSelfSlot);
    connect(window, &WidgetForm::closePlayView, this, &ALarmRecordModelEx::closePlayView);
    placeAtPointer(window);
    window->show();
    m_previews.insert(sourceId, window);
}

void ALarmRecordModelEx::placeAtPointer(WidgetForm* window)
{
    if (!window) {
        OMNILO_LOG(4, QStringLiteral("pPlayWdt is null"));
        return;
    }
    // The position comes from the cursor and the window size. It is then clamped into the view's
    // global rectangle.
    const QPoint at = AlarmPreviewPlacement::AtPointer(QCursor::pos(), window->size());
    if (!m_view) {
        window->move(at);
        return;
    }
    // The view's rectangle is taken in global coordinates, to match QCursor::pos.
    const QRect view(m_view->mapToGlobal(QPoint(0, 0)), m_view->size());
    window->move(AlarmPreviewPlacement::ClampToView(at, window->size(), view));
}

void ALarmRecordModelEx::wdtClosedSelfSlot(WidgetForm* window)
{
    if (!window)
        return;
    m_previews.remove(window->lId);
    // deleteLater lets the window finish emitting its signal before it is destroyed.
    window->deleteLater();
}

void ALarmRecordModelEx::hideViewSlot()
{
    // The keys are copied first, and the map is emptied only after each window has been closed.
    const QList<qint64> keys = m_previews.keys();
    for (qint64 key : keys) {
        if (WidgetForm* window = m_previews.value(key))
            window->close();
    }
    m_previews.clear();
}

void ALarmRecordModelEx::closePlayView()
{
    // Only a WidgetForm emitting closePlayView gets through. A direct call has no such sender and
    // does nothing.
    auto* window = qobject_cast<WidgetForm*>(sender());
    if (!window)
        return;
    PopInfo::Show(1, tr("%1 is disconnected from the network.").arg(window->GetTitle()));
    window->close();
}
