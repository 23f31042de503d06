#pragma once

#include "common/model_ex.h"
#include "video/widget_form.h"

#include "event_records.h"
#include "svc_types.h"

#include <QList>
#include <QMap>
#include <QPointer>


// The latest alarms as a table over a list its owner keeps: check marks kept as alarm ids,
// rows shown by level, the no-picture marks of the linked pictures.
class ALarmRecordModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColTime, ColSource, ColType, ColLevel, ColRemarks, ColPreview };

    ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* list, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Rows are shown by level, whatever the keyword.
    void Filter(const QString& keyword) override;
    // A press on the check column's header checks rows; it keeps the order sorted before.
    void sort(int column, Qt::SortOrder order) override;
    // The header of the check column: unless as many ids are checked as there are rows
    // (checks kept from elsewhere count), every row the view shows is checked; else none.
    void toggleAllChecks();

    // Reached by the owners directly. Ids keep all 64 bits, so that alarms above 2^31 are
    // told apart.
    QList<qint64> m_checkIds;
    QList<qint64> m_noPictureIds;
    QList<int> m_levels;

public slots:
    void OnChangePos(int a, int b);
    void getAlarmInfoSlot(int row);
    void openPictureResultSlot(int sourceId, N_TIME_T time, ALARM_TYPE_E type, bool found);
    // The video preview of a row's source: the recording around the alarm time where the
    // source keeps one, else live video; one window per source.
    void openPreviewSlot(int row);
    void wdtClosedSelfSlot(WidgetForm* window);
    void hideViewSlot();
    void closePlayView();

public:
    // Opens the preview of a source for an alarm at `time` (seconds since the epoch).
    void OpenPreview(qint64 sourceId, qint64 time);
    WidgetForm* Preview(qint64 sourceId) const { return m_previews.value(sourceId); }
    int PreviewCount() const { return m_previews.size(); }

signals:
    void openPictureSignal(int sourceId, N_TIME_T time, ALARM_TYPE_E type);

protected:
    QList<CAlarmBean>* m_list; // not owned

private:
    void placeAtPointer(WidgetForm* window);

    QMap<qint64, QPointer<WidgetForm>> m_previews; // by source id; children of the view
};
