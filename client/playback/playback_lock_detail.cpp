/*
 * Edits or shows one playback lock in a modal dialog. SetLockInfo fills the fields from a lock; a
 * lock that already has an id gets every field read-only and only a Close button. on_btnOK_clicked
 * copies the edited span and remarks back into m_lockInfo and accepts only when
 * PlaybackResultRules::LockLengthError reports nothing.
 */
#include "playback/playback_lock_detail.h"
#include "ui_playback_lock_detail.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "playback/playback_result_rules.h"

#include <QDateTime>

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaybackLockDetail)
{
    ui->setupUi(this);
    ui->lineEditChannel->setReadOnly(true);
    ui->oTextDescribe->SetLengthRange(20, 0);
    // setupUi has already auto-connected on_btnOK_clicked and on_btnCancel_clicked by the form's
    // names, so renaming here leaves those connections in place.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
}

PlaybackLockDetail::~PlaybackLockDetail()
{
    delete ui;
}

void PlaybackLockDetail::SetLockInfo(const CPlaybackLockInfo& lock)
{
    m_lockInfo = lock;
    ui->oBeginDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(lock.beginTime));
    ui->oEndDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(lock.endTime));
    CChannelBean channel;
    // The channel field is filled only when the lookup returns 0; otherwise it keeps its current
    // text.
    if (Svc()->GetChnInfo(lock.chnId, channel) == 0)
        ui->lineEditChannel->setText(QString::fromUtf8(channel.name.c_str()));
    ui->oTextDescribe->setPlainText(QString::fromUtf8(lock.remarks.c_str()));
    if (!lock.lockId.empty()) {
        ui->oBeginDateTime->setReadOnly(true);
        ui->oEndDateTime->setReadOnly(true);
        ui->oTextDescribe->setReadOnly(true);
        ui->btnOK->hide();
        ui->btnCancel->setText(tr("Close"));
    }
}

void PlaybackLockDetail::on_btnOK_clicked()
{
    m_lockInfo.beginTime = N_TIME_T(ui->oBeginDateTime->dateTime().toSecsSinceEpoch());
    m_lockInfo.endTime = N_TIME_T(ui->oEndDateTime->dateTime().toSecsSinceEpoch());
    m_lockInfo.remarks = ui->oTextDescribe->toPlainText().toUtf8().toStdString();
    const QString error = PlaybackResultRules::LockLengthError(m_lockInfo.beginTime,
                                                               m_lockInfo.endTime);
    // On an error the dialog stays open, with the edited values already written into m_lockInfo.
    if (!error.isEmpty()) {
        PopInfo::Show(1, error);
        return;
    }
    accept();
}

void PlaybackLockDetail::on_btnCancel_clicked()
{
    reject();
}
