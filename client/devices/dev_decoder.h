#pragma once

#include "base/wait_task_widget.h"

#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>

class DecoderDevModelEx;
class DevSearchForm;
class QAction;

namespace Ui {
class DevDecoder;
}

// The "Decoding Device" page: the decoders with type and status, added by hand or from
// discovery (at most 32), edited, deleted and configured. Reloads on events 0 and 34.
class DevDecoder : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    static constexpr int kMaxDecoders = 32;

    explicit DevDecoder(QWidget* parent);
    ~DevDecoder() override;

    void updateRights();
    void RefreshList();
    void ShowSearchArea(bool show);
    void Update(CEventBean* event) override;
    void OnTaskFinished(int result, TaskThread* task) override;

    const QList<CDeviceBean>& Devices() const { return m_devices; }
    DecoderDevModelEx* model() const { return m_model; }
    DevSearchForm* searchForm() const;
    // The context menu's entries for a row.
    QList<QAction*> contextActions(int row) const;

signals:
    void update_signal();

public slots:
    void addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices);
    void mouseEnterRecView(const QModelIndex& index);
    void onTableViewHeaderClicked(int section);
    void onFilter(const QString& text);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnEdit_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void on_btnCfg_clicked();
    void OnUpdate();
    void on_remoteCfg();
    void show_ViewContextMenu(const QPoint& pos);
    void on_pushButton_clicked();

private:
    // The one checked device, or null after "Please select a device.".
    const CDeviceBean* singleCheckedDevice();

    Ui::DevDecoder* ui;          // owned
    QList<CDeviceBean> m_devices;
    DecoderDevModelEx* m_model;  // owned
    QAction* m_configAction;     // owned
    bool m_hasRight = false;
};
