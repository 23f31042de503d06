#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

#include <QList>

namespace Ui {
class AddAlarmSourceDlg;
}

// Picks the cameras and devices an alarm's linkage drives: online ones of the kinds that can
// be linked, not yet in the table.
class AddAlarmSourceDlg : public DialogEx
{
    Q_OBJECT

public:
    AddAlarmSourceDlg(QList<qlonglong>& existing, QWidget* parent);
    ~AddAlarmSourceDlg() override;

    // The ticked cameras (their own ids) then devices, each once, in tree order.
    void GetSelectedIds(QList<qlonglong>& out);

    static bool FilterLinkDevice(const CDeviceBean& device);

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AddAlarmSourceDlg* ui; // owned
    static QList<qlonglong> s_existingIds; // the ids of the table last opened from
};
