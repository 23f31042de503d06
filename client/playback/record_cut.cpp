/*
 * Dialog for downloading a clip of one channel's recording. It fills the camera name and the start
 * and end editors from the given span, and preselects the download speed stored in the record
 * configuration. OK checks that the start is before the end, then starts the download through the
 * service with the dialog's record source and type. Only after that succeeds does it store the
 * chosen speed back and close. The instant option is hidden, yet it is checked, and chosen, when
 * the stored speed is already the top speed.
 */
#include "playback/record_cut.h"
#include "ui_record_cut.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include "common_util.h"

namespace {

QDateTime RecordCutTimeOf(N_TIME_T t)
{
    // The time goes through the utility's local-time text and back, so the editors show that
    // wall-clock time; a text not matching the format gives an invalid QDateTime.
    return QDateTime::fromString(QString::fromStdString(CCommonUtil::GetLocalTimeString(t)),
                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

RecordCut::RecordCut(CHN_ID channel, N_TIME_T begin, N_TIME_T end, int recordSource,
                     int recordType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecordCut)
    , m_channel(channel)
    , m_recordSource(recordSource)
    , m_recordType(recordType)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oStartTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->btnDownloadCut->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ui->btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);
    ui->oInstant->hide();

    CChannelBean bean;
    // A channel the service cannot read leaves the camera name label as the form set it.
    if (Svc()->GetChnInfo(channel, bean) == 0)
        ui->oCameraName->setText(QString::fromStdString(bean.name));
    ui->oStartTime->setDateTime(RecordCutTimeOf(begin));
    ui->oEndTime->setDateTime(RecordCutTimeOf(end));

    Svc()->GetSysConfig(CFG_RECORD, m_param);
    // Any stored speed other than normal or top, high included, selects the high button.
    switch (m_param.m_nDownloadSpeed) {
    case DOWNLOAD_SPEED_NORMAL:
        ui->oLow->setChecked(true);
        break;
    case DOWNLOAD_SPEED_TOP:
        ui->oInstant->setChecked(true);
        break;
    default:
        ui->oHigh->setChecked(true);
        break;
    }
}

RecordCut::~RecordCut()
{
    delete ui;
}

int RecordCut::ChosenSpeed() const
{
    if (ui->oLow->isChecked())
        return DOWNLOAD_SPEED_NORMAL;
    return ui->oInstant->isChecked() ? DOWNLOAD_SPEED_TOP : DOWNLOAD_SPEED_HIGH;
}

void RecordCut::onBtnOkClicked()
{
    const int speed = ChosenSpeed();
    // Both times are narrowed to int seconds, and these values are used for the check and the
    // download call.
    const int start = int(ui->oStartTime->dateTime().toSecsSinceEpoch());
    const int end = int(ui->oEndTime->dateTime().toSecsSinceEpoch());
    if (start >= end) {
        PopInfo::Show(1, tr("The start time should be earlier than the end time."));
        return;
    }
    // A download that did not start is shown and leaves the stored speed as it was.
    if (const int rc = Svc()->AvRecordStartDownload(
            m_channel, static_cast<tagRecordSrc>(m_recordSource),
            static_cast<tagRecordType>(m_recordType), start, end,
            static_cast<tagDownloadSpeed>(speed))) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_param.m_nDownloadSpeed = speed;
    // A failed save is only reported; the dialog still accepts, since the download has already
    // started.
    if (const int rc = Svc()->SetSysConfig(CFG_RECORD, m_param))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    accept();
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}
