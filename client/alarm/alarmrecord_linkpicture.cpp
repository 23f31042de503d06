/*
 * Fetches the pictures linked to one alarm into a folder of this process and shows them on three
 * panels, one page at a time. openPictureSlot clears the old set, asks the library for the URLs,
 * saves each one into TempFolder and hands the saved paths to the pager; ShowPage then gives each
 * panel its picture or clears it. Clicking a panel frames it as selected.
 */
#include "alarm/alarmrecord_linkpicture.h"
#include "ui_alarmrecord_linkpicture.h"

#include "alarm/alarmrecord_linkpicture_panel.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const char kPictureFrameNormal[] = "#PictureFrame{border:1px solid #666666;}";
const char kPictureFrameSelected[] = "#PictureFrame{border:2px solid #ff9933;}";

// Runs once at application exit: removes this process's folder, then tries the shared
// AlarmPictures folder, which rmdir removes only when it is empty.
void removeAlarmPictureFolder()
{
    QDir folder(AlarmRecordLinkPicture::TempFolder());
    folder.removeRecursively();
    // The folder of all processes goes with the last one.
    folder.cdUp();
    folder.rmdir(folder.absolutePath());
}

} // namespace

QString AlarmRecordLinkPicture::TempFolder()
{
    // Built once: the first call registers the cleanup and fixes the path as the data path plus
    // AlarmPictures/<pid>/.
    static const QString folder = []() -> QString {
        qAddPostRoutine(removeAlarmPictureFolder);
        return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str())
               + QStringLiteral("AlarmPictures/%1/").arg(QCoreApplication::applicationPid());
    }();
    // Made again when the data folder was emptied meanwhile.
    QDir().mkpath(folder);
    return folder;
}

AlarmRecordLinkPicture::AlarmRecordLinkPicture(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkPicture)
{
    ui->setupUi(this);
    ui->frmToolbar->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnPrev->setObjectName(QStringLiteral("PrevPage"));
    ui->btnNext->setObjectName(QStringLiteral("NextPage"));
    for (int position = 0; position < 3; ++position) {
        auto* panel = new AlarmRecordLinkPicturePanel(nullptr);
        panel->SetIndex(position);
        panel->setStyleSheet(QLatin1String(kPictureFrameNormal));
        ui->lytPic->addWidget(panel, 1);
        panel->show();
        connect(panel, &AlarmRecordLinkPicturePanel::mousePressSignal, this,
                &AlarmRecordLinkPicture::SetSelWin);
        m_panels.append(panel);
    }
    connect(ui->btnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicture::PrevPageBtnClickedSlot);
    connect(ui->btnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicture::NextPageBtnClickedSlot);
}

AlarmRecordLinkPicture::~AlarmRecordLinkPicture()
{
    delete ui;
}

void AlarmRecordLinkPicture::ResetCtrl()
{
    ui->lblPic->setText(tr("Total %1 image(s)").arg(0));
    ui->lblPage->setText(tr("Page %1").arg(1));
    m_files.clear();
    m_pager.reset(0);
    for (AlarmRecordLinkPicturePanel* panel : qAsConst(m_panels)) {
        panel->setStyleSheet(QLatin1String(kPictureFrameNormal));
        panel->ClearPicture();
    }
}

void AlarmRecordLinkPicture::openPictureSlot(int sourceId, N_TIME_T time, ALARM_TYPE_E type)
{
    // Cleared first, so a failed request leaves no pictures of the previous alarm.
    ResetCtrl();
    std::list<CAlarmSnapshotPic> pictures;
    const int rc = Svc()->AlarmFindAlarmSnapShotURL(sourceId, time, type, pictures);
    // No pictures found reports false; any other error only shows its text and emits no result.
    if (rc == SVC_ERR_NO_DATA || rc == SVC_ERR_NO_MATCH) {
        emit openPictureResultSignal(sourceId, time, type, false);
        PopInfo::Show(1, tr("No image."));
        return;
    }
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    QStringList saved;
    int k = 0;
    for (const CAlarmSnapshotPic& picture : pictures) {
        // Names are sourceId_time_type_k, e.g. the second URL of source 5 ends in _1; k grows even
        // when a save fails, and the path kept adds .jpg to the name given to the library.
        const QString base = TempFolder()
                             + QStringLiteral("%1_%2_%3_%4").arg(sourceId).arg(time).arg(type).arg(k++);
        if (Svc()->AlarmSaveSnapshotFile(picture.url, base.toUtf8().toStdString()) == 0)
            saved.append(base + QStringLiteral(".jpg"));
    }
    // With nothing saved the panels stay cleared, yet the result is still reported as found.
    if (!saved.isEmpty()) {
        m_files = saved;
        m_pager.reset(saved.size());
        ui->lblPic->setText(tr("Total %1 image(s)").arg(saved.size()));
        ShowPage();
    }
    emit openPictureResultSignal(sourceId, time, type, true);
}

void AlarmRecordLinkPicture::ShowPage()
{
    ui->lblPage->setText(tr("Page %1").arg(m_pager.page()));
    for (int position = 0; position < m_panels.size(); ++position) {
        // A negative index leaves that panel empty.
        const int index = m_pager.pictureAt(position);
        if (index >= 0)
            m_panels.at(position)->SetPicture(m_files, index);
        else
            m_panels.at(position)->ClearPicture();
    }
}

void AlarmRecordLinkPicture::SetSelWin(int position)
{
    // The unsigned cast catches negatives as well: -1 becomes a huge value and is refused like 3.
    if (static_cast<unsigned>(position) >= 3) {
        OMNILO_LOG(3, QStringLiteral("Invalid win [%1]").arg(position));
        return;
    }
    for (AlarmRecordLinkPicturePanel* panel : qAsConst(m_panels))
        panel->setStyleSheet(QLatin1String(kPictureFrameNormal));
    m_panels.at(position)->setStyleSheet(QLatin1String(kPictureFrameSelected));
}

void AlarmRecordLinkPicture::NextPageBtnClickedSlot()
{
    // The page is redrawn only when the pager moved.
    if (m_pager.next())
        ShowPage();
}

void AlarmRecordLinkPicture::PrevPageBtnClickedSlot()
{
    if (m_pager.prev())
        ShowPage();
}
