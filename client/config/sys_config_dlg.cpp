/*
 * Builds the client configuration dialog from a two-level tree of page names and a stack of pages,
 * and saves the pages on OK or Apply. A clicked tree item is turned back into a stack index
 * through its text and m_names, so the names from FillNames must stay in step with the stack order
 * from BuildPages. Saving first asks the start-up page's auto-login check, then runs each page's
 * SaveConfig through SysConfigRules::SaveInOrder and shows the outcome in a pop-up.
 */
#include "config/sys_config_dlg.h"
#include "ui_sys_config_dlg.h"

#include "common/pop_info.h"
#include "config/sys_config_alarm.h"
#include "config/sys_config_log.h"
#include "config/sys_config_mail.h"
#include "config/sys_config_maintenance.h"
#include "config/sys_config_pic.h"
#include "config/sys_config_rec.h"
#include "config/sys_config_rules.h"
#include "config/sys_config_serial.h"
#include "config/sys_config_service.h"
#include "config/sys_config_start.h"
#include "config/sys_config_tree_delegate.h"
#include "config/sys_config_video.h"

#include <QTreeWidgetItem>

SysConfigDlg::SysConfigDlg(int firstPage, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::SysConfigDlg)
{
    ui->setupUi(this);
    // Drops the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetTitle(windowTitle());
    connect(ui->oTreeWidget, &QTreeWidget::itemClicked, this, &SysConfigDlg::showSelectedView);
    FillNames();
    ui->oTreeWidget->setItemDelegate(new SysConfigTreeDelegate(ui->oTreeWidget));
    BuildTree();
    BuildPages();
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnApply->setObjectName(QStringLiteral("btnOk"));
    // Must follow BuildPages: before it the stack is empty and the index would select nothing.
    ui->oStackedWidget->setCurrentIndex(firstPage);
    setModal(true);
}

SysConfigDlg::~SysConfigDlg()
{
    delete m_serial;
    delete ui;
}

void SysConfigDlg::FillNames()
{
    // Keys 0, 4 and 8 name the tree's top-level groups; the other keys name pages.
    m_names = {{0, tr("Audio & Video")}, {1, tr("Video")},       {2, tr("Snapshot")},
               {3, tr("Recording")},     {4, tr("System")},      {5, tr("Startup")},
               {9, tr("Log")},           {10, tr("Maintenance")}, {8, tr("Operation")},
               {7, tr("Alarm")},         {11, tr("Service")},    {12, tr("Email")}};
}

void SysConfigDlg::BuildTree()
{
    // Each pair is a group key and its children's keys; for example group 8, Operation, holds
    // Alarm, Service and Email.
    const QList<QPair<int, QList<int>>> groups = {{0, {1, 2, 3}}, {4, {5, 9, 10}}, {8, {7, 11, 12}}};
    int place = 0;
    for (const auto& [group, children] : groups) {
        auto* item = new QTreeWidgetItem(QStringList(m_names.value(group)));
        for (int key : children)
            item->addChild(new QTreeWidgetItem(QStringList(m_names.value(key))));
        ui->oTreeWidget->insertTopLevelItem(place++, item);
    }
    // All groups are opened so that every page can be reached with one click.
    ui->oTreeWidget->expandAll();
}

void SysConfigDlg::BuildPages()
{
    // The pages are made without a parent; insertWidget below reparents them to the stack, which
    // then deletes them. m_serial is never inserted, so the destructor deletes it.
    m_video = new SysConfigVideo();
    m_pic = new SysConfigPic();
    m_rec = new SysConfigRec();
    m_start = new SysConfigStart();
    m_serial = new SysConfigSerial();
    m_alarm = new SysConfigAlarm();
    m_log = new SysConfigLog();
    m_service = new SysConfigService();
    m_mail = new SysConfigMail();
    // The maintenance page is held only by the stack and is not a SysConfigPage, so it takes no
    // part in saving.
    const QList<QWidget*> stack = {m_video, m_pic, m_rec, m_start, m_alarm,
                                   m_log,   new sysConfig_Maintenance(), m_service, m_mail};
    for (int i = 0; i < stack.size(); ++i)
        ui->oStackedWidget->insertWidget(i, stack.at(i));
}

int SysConfigDlg::SaveAllPages()
{
    QList<std::function<int()>> saves;
    // Each lambda captures just the page pointer; the order of this list is the order the records
    // are stored in.
    for (SysConfigPage* page :
         std::initializer_list<SysConfigPage*>{m_video, m_pic, m_rec, m_start, m_alarm, m_log,
                                              m_service, m_mail})
        saves.append([page] { return page->SaveConfig(); });
    return SysConfigRules::SaveInOrder(saves);
}

void SysConfigDlg::showSelectedView(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // A negative index, for a text not found in m_names, leaves the current page shown.
    const int index = SysConfigRules::StackIndexOfText(item->text(0), m_names);
    if (index >= 0)
        ui->oStackedWidget->setCurrentIndex(index);
}

bool SysConfigDlg::SaveAndTell()
{
    // When the auto-login check refuses, nothing is stored and the dialog stays open.
    if (!m_start->CheckAutoLogin())
        return false;
    if (SaveAllPages() != 0) {
        PopInfo::Show(1, SysConfigPage::FailedText(SysConfigPage::ClientKind));
        return false;
    }
    PopInfo::Show(1, SysConfigPage::SavedText(SysConfigPage::ClientKind));
    return true;
}

void SysConfigDlg::on_btnOK_clicked()
{
    // The dialog closes, through reject, only after a successful save; after a failure it stays
    // open.
    if (SaveAndTell())
        reject();
}

void SysConfigDlg::on_btnApply_clicked()
{
    // Apply leaves the dialog open whatever the outcome.
    SaveAndTell();
}

void SysConfigDlg::on_btnCancel_clicked()
{
    reject();
}
