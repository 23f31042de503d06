/*
 * Asks which favourites folder should receive one channel. The channel is handed to the embedded
 * collect panel, which adds it to the folder selected there, and then the dialog closes.
 */
#include "tree/channel_collect_dialog.h"
#include "ui_channel_collect_dialog.h"

#include "tree/collect_panel.h"

ChannelCollectDialog::ChannelCollectDialog(CHN_ID channel, int useType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ChannelCollectDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select Favorites"));
    ui->oCollect->SetUseType(useType);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->oCollect->HideHeader();
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    connect(ui->btnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
    // The panel adds the channel to its current folder, or to the folder of its current channel.
    connect(this, &ChannelCollectDialog::add_one_chn, ui->oCollect, &CollectPanel::OnAddOneChn);
    m_channel = channel;
}

ChannelCollectDialog::~ChannelCollectDialog()
{
    delete ui;
}

void ChannelCollectDialog::OnCancel()
{
    done(0);
}

void ChannelCollectDialog::OnAddItem()
{
    emit add_one_chn(m_channel);
    // The emit is a direct call, so the channel has been added before the dialog closes with
    // result 1.
    done(1);
}
