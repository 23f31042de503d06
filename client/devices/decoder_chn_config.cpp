#include "devices/decoder_chn_config.h"
#include "ui_decoder_chn_config.h"

#include "base/svc.h"

#include <QCoreApplication>
#include <QListView>
#include <QThread>

#include <algorithm>
#include <vector>

QString videoFmtText(int code)
{
    static const char* const texts[] = {
        "720*486/30Hz",          "720*576/25Hz",          "1024*768/60Hz",
        "1280*720/24Hz",         "1280*720/25Hz",         "1280*720/30Hz",
        "1280*720/50Hz",         "1280*720/60Hz",         "1280*1024/60Hz",
        "1360*768/60Hz",         "1400*1050/60Hz",        "1440*900/60Hz",
        "1600*1200/60Hz",        "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)",
        "1920*1080/30Hz(1080P)", "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)",
        "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)", "1920*1080/60Hz(1080P)",
        "1920*1200/60Hz",        "2048*1536/60Hz",        "2560*1600/60Hz",
        "2560*1440/60Hz",        "3840*2160/30Hz",        "3840*2160/60Hz",
    };
    if (code >= 0 && code < int(sizeof(texts) / sizeof(texts[0])))
        return QString::fromLatin1(texts[code]);
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                  "code/UI/decoder_chnconfig", __LINE__,
                  QStringLiteral("Invalid video fmt [%1]").arg(code));
    return QString();
}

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
