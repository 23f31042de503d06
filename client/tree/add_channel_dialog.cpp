/*
 * Lets the user check channels for a folder. OK gathers the checked ids and, when there are
 * between 1 and kMaxChannels, emits them with the folder and closes the dialog as accepted.
 * Otherwise it shows a message and stays open.
 */
#include "tree/add_channel_dialog.h"
#include "ui_add_channel_dialog.h"

#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "tree/coll_chn_panel.h"

AddChannelDialog::AddChannelDialog(ORG_ID folder, int useType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AddChannelDialog)
    , m_folder(folder)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select Channels"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    // The use type is passed to the channel panel when the dialog is built.
    ui->oChannel->SetUseType(useType);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &AddChannelDialog::OnAddItem);
}

AddChannelDialog::~AddChannelDialog()
{
    delete ui;
}

void AddChannelDialog::OnCancel()
{
    reject();
}

void AddChannelDialog::OnAddItem()
{
    QList<qlonglong> ids;
    // A false result is taken as nothing checked, and the dialog stays open.
    if (!ui->oChannel->GetCheckedChannelIds(ids, true)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item."), "", -1, ""));
        return;
    }
    // Going over the limit also leaves the dialog open, so the user can uncheck channels.
    if (ids.size() > kMaxChannels) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Up to %1 channels are allowed.").arg(kMaxChannels), "", -1, ""));
        return;
    }
    // The signal is sent before accept, so receivers get the ids while the dialog is still open.
    emit add_channels(m_folder, ids);
    accept();
}
