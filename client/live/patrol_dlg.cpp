/*
 * Adds or edits one sequence. The constructor fills the fields from m_bean, which is a default
 * bean when adding and a copy of the given bean when editing. Add moves the channel tree's checks
 * into the ordered list. OK validates the fields, copies them back into m_bean through
 * CollectBean, and stores the bean with the service's add or modify call, closing only when that
 * call returns 0. The caller's bean is never written.
 */
#include "live/patrol_dlg.h"
#include "ui_patrol_dlg.h"

#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"
#include "live/patrol_chn_panel.h"
#include "live/patrol_list.h"

#include "service_manager.h"

#include <QFrame>

namespace {

const int kMaxNameLength = 64;
const int kMaxRemarksLength = 128;


} // namespace

PatrolDlg::PatrolDlg(CPatrolBean* bean, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PatrolDlg)
    , m_addMode(bean == nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("Sequence Resource Info"));
    ui->oDescEdit->SetLengthRange(kMaxRemarksLength, 0);
    ui->oInterval->SetNumberRange(kMaxInterval, kMinInterval, nullptr);
    ui->oNameEdit->SetEditType(CustomEdit::Text, kMaxNameLength, 1);
    ui->oList->SetEditable(true);
    ui->oEnable->setText(tr("Enable Sequence Resource"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnVideoChannel->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->frame_2->setFrameShape(QFrame::NoFrame);

    connect(ui->oChn, &DevicePanel::check_changed, this, &PatrolDlg::SelchlChanged);
    if (bean)
        m_bean = *bean;
    ShowBean();
}

PatrolDlg::~PatrolDlg()
{
    delete ui;
}

int PatrolDlg::IntervalOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // An empty field would step the sequence with a 0 ms timer.
    if (!ok)
        return kMinInterval;
    // Worked values: "" or "abc" fail toInt and give 5, "3" is raised to 5, "400" is lowered to
    // 300, and "60" stays 60.
    return qBound(kMinInterval, value, kMaxInterval);
}

void PatrolDlg::ShowBean()
{
    ui->oNameEdit->setText(QString::fromUtf8(m_bean.name.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(m_bean.remarks.c_str()));
    ui->oInterval->setText(QString::number(m_bean.interval));
    ui->oEnable->setChecked(m_bean.enable != 0);
    ui->oList->SetPatrolItems(m_bean.resList);
}

void PatrolDlg::SelchlChanged()
{
    QList<qlonglong> checked;
    if (!ui->oChn->GetCheckedChannels(checked, false))
        return;
    // Counts the ticks not yet added plus the rows already listed. With 250 rows, a seventh tick
    // makes 257, which is above kMaxChannels, so that tick is undone.
    if (checked.size() + ui->oList->GetRowCount() > kMaxChannels) {
        ui->oChn->UndoLastCheck();
        PopInfo::Show(1, tr("The number of selected video channels reached the upper limit."));
    }
}

void PatrolDlg::on_btnAdd_clicked()
{
    QList<qlonglong> checked;
    if (!ui->oChn->GetCheckedChannels(checked, true))
        return;
    for (qlonglong id : checked) {
        CPatrolRes entry;
        entry.channel = id;
        ui->oList->AddItem(entry);
    }
    // Clearing the ticks keeps SelchlChanged counting only channels that are not yet in the list.
    ui->oChn->UncheckAll();
}

bool PatrolDlg::CollectBean()
{
    // Works on a copy, so a list with a row lacking a stream leaves m_bean untouched.
    CPatrolBean bean = m_bean;
    bean.name = ui->oNameEdit->text().toUtf8().toStdString();
    bean.remarks = ui->oDescEdit->toPlainText().toUtf8().toStdString();
    bean.interval = IntervalOf(ui->oInterval->text());
    bean.enable = ui->oEnable->isChecked() ? 1 : 0;
    if (!ui->oList->GetPatrolItems(bean.resList))
        return false;
    m_bean = bean;
    return true;
}

void PatrolDlg::on_btnOK_clicked()
{
    // The name and the list are checked before CollectBean runs; on any failure the dialog stays
    // open.
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter sequence resource name."));
        return;
    }
    if (ui->oList->GetRowCount() == 0) {
        PopInfo::Show(0, tr("Please add at least one video channel."));
        return;
    }
    if (!CollectBean())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_addMode ? svc->PatrolAddElement(m_bean) : svc->PatrolModifyElement(m_bean);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void PatrolDlg::on_btnCancel_clicked()
{
    reject();
}
