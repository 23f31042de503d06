/*
 * Alarm host page holding the partition and zone forms. Both forms are created once and hidden.
 * Each time initPage runs, PermissionTabs rebuilds the tab widget from them together with the
 * rights 14 and 15 and their tab titles.
 */
#include "access/alarmhost_form.h"

#include "ui_alarmhost_form.h"

#include "access/alarmhost_chnform.h"
#include "access/alarmhost_groupform.h"
#include "common/permission_tabs.h"

namespace {
const int kAlarmHostPartitionRight = 14;
const int kAlarmHostZoneRight = 15;
} // namespace

AlarmHostForm::AlarmHostForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmHostForm)
{
    ui->setupUi(this);
    m_groupForm = new AlarmHostGroupForm(ui->tabWidget);
    m_chnForm = new AlarmHostChnForm(ui->tabWidget);
    // The forms stay hidden until PermissionTabs places them in the tab widget.
    m_groupForm->hide();
    m_chnForm->hide();
}

AlarmHostForm::~AlarmHostForm()
{
    // The forms are deleted here, before ui, while the tab widget that is their parent still
    // exists.
    delete m_groupForm;
    delete m_chnForm;
    delete ui;
}

void AlarmHostForm::initPage()
{
    PermissionTabs::Rebuild(ui->tabWidget,
                            {{kAlarmHostPartitionRight, m_groupForm, tr("Partition"), nullptr},
                             {kAlarmHostZoneRight, m_chnForm, tr("Zone"), nullptr}});
}
