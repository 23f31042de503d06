/*
 * Dialog that shows one decoder output's device and channel names and lets the operator pick one
 * of its output modes. loadChannel fills the combo with the record's modes in ascending code order
 * and preselects the current format. OK stores the chosen code for getVideoFmt and accepts; Cancel
 * rejects.
 */
#include "devices/decoder_chn_config.h"
#include "ui_decoder_chn_config.h"

#include "base/svc.h"

#include <QCoreApplication>
#include <QListView>
#include <QThread>

#include <algorithm>
#include <vector>

DecoderChnConfig::DecoderChnConfig(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DecoderChnConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->cbxReso->setView(new QListView(ui->cbxReso));
    // Without a current entry OK would hand back a format of 0 that nobody chose.
    ui->btnOK->setEnabled(false);
    connect(ui->cbxReso, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ui->btnOK->setEnabled(index >= 0); });
}

DecoderChnConfig::~DecoderChnConfig()
{
    delete ui;
}

void DecoderChnConfig::loadChannel(CHN_ID channel, int currentFormat)
{
    CChannelBean record;
    record.chnType = CHN_DECODE;
    if (Svc()->GetChnInfo(channel, record) != 0)
        return;
    CDeviceBean device;
    Svc()->DevGetElement(record.devId(), device);
    ui->decoder->setText(QString::fromUtf8(device.name.c_str()));
    ui->channel->setText(QString::fromUtf8(record.name.c_str()));
    ui->cbxReso->clear();
    std::vector<int> codes = record.outputModes;
    std::sort(codes.begin(), codes.end());
    for (int code : codes)
        ui->cbxReso->addItem(videoFmtText(code), code);
    // findData gives -1 for a format the output does not offer, which leaves no item current and
    // OK disabled.
    ui->cbxReso->setCurrentIndex(ui->cbxReso->findData(currentFormat));
    m_videoFmt = currentFormat;
}

void DecoderChnConfig::on_btnOK_clicked()
{
    if (ui->cbxReso->currentIndex() < 0)
        return;
    m_videoFmt = ui->cbxReso->currentData().toInt();
    accept();
}

void DecoderChnConfig::on_btnCancel_clicked()
{
    reject();
}
