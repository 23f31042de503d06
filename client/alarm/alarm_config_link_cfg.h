#pragma once

#include "alarm/alarm_link_rules.h"

#include "alarm_link_records.h"
#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "ptz_records.h"

#include <QWidget>

#include <functional>
#include <list>
#include <string>

class AlarmInput;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QMenu;

namespace Ui {
class AlarmConfigLinkCfg;
}

// The linkage editor of one alarm source (a camera or a device) and alarm type: the target
// devices with their live view, preset, alarm output and wall actions, and the mail flag.
class AlarmConfigLinkCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit AlarmConfigLinkCfg(QWidget* parent = nullptr);
    ~AlarmConfigLinkCfg() override;

    // The client configuration dialog, opened modally at a page; the shell sets it.
    using ConfigDialog = std::function<void(int firstPage, QWidget* parent)>;
    static void SetConfigDialog(ConfigDialog dialog);

    // Forgets the source and reloads: every editing control disabled.
    void ResetSource();

    void Update(CEventBean* event) override;

    // The rows of the table.
    void FillTable();
    void AddRow(int row, qint64 id, const std::string& key);
    bool BuildLinkCfg(CAlarmLinkActCfg& out, bool report);
    bool IsAllTicked() const;

    int AlarmType() const { return m_nAlarmType; }

signals:
    void eventType(int type);
    void alarmConfigLinkCfgMove();

public slots:
    void OnSelCamera(CHN_ID id);
    void OnSelDevice(DEV_ID id);
    void OnActionTriggered(QAction* action);
    void checkAll(int section);
    void on_tableWidget_cellClicked(int row, int column);
    void on_oSaveBtn_clicked();
    void on_btnCopy_clicked();
    void on_oAlarmParaBtn_clicked();
    void on_oAddBtn_clicked();
    void on_oDeleteBtn_clicked();
    void onEventReport(CEventBean* event);
    void on_btnMail_clicked();
    void showByEventType(int type);
    void showTabByIndex(int index);
    void onAlarmDXWallClicked(QAbstractButton* button);
    void showInputNumberSlot(std::list<CResourceBean> inputs);
    void changeBySwitchId();
    void onAlarmConfigLinkCfgMove();

private:
    void Reload();
    void SetEditEnabled(bool on);
    void AskSaveChanges();
    void SaveLinkage(bool report);
    void SaveAlarmInput();
    // The key of the shown source; false when its device cannot be read.
    bool LinkKey(qint64& id, std::string& text) const;
    QAction* ActionOf(int alarmType) const;
    void SetTypeMenu(const AlarmLinkRules::TypeMenu& types);
    void SetParameterTab(bool shown);

    Ui::AlarmConfigLinkCfg* ui; // owned
    QList<QAction*> m_actions;  // one per ALARM_CAPABILITY_SET entry, owned by the group
    QActionGroup* m_actionGroup;
    QMenu* m_typeMenu = nullptr; // owned
    int m_nAlarmType = 1202;
    qint64 m_llDevId = -1;
    qint64 m_llChnId = -1;
    bool m_bDeviceMode = false;
    QString m_strSwitchIn;
    CAlarmLinkActCfg m_linkCfg;
    QButtonGroup* m_wallGroup;
    AlarmInput* m_pAlarmInput;
    bool m_bEditable = true;

    static int s_nLastDevType;
};
