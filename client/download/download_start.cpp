/*
 * Holds the start path that both download windows share. LoadDownloadSpeed reads the stored
 * settings and selects a speed button, and ChosenSpeed maps the buttons back to a number.
 * StartAndSave starts every item through the service, reports failures and, only after a start
 * succeeded, writes the speed into the recording settings. All messages go through ShowFailure's
 * pop-up.
 */
#include "download/download_start.h"

#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"

#include "batch_records.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace DownloadStart {

namespace {

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, "", -1, ""));
}

} // namespace

void LoadDownloadSpeed(CRecordParam& record, QRadioButton* low, QRadioButton* high,
                       QRadioButton* instant)
{
    CServiceManager::GetInstance()->GetSysConfig(CFG_RECORD, record);
    // Stored values other than 0 and 2 fall back to the high button.
    switch (DownloadRules::SpeedButtonFor(record.m_nDownloadSpeed)) {
    case 0: low->setChecked(true); break;
    case 2: instant->setChecked(true); break;
    default: high->setChecked(true); break;
    }
}

int ChosenSpeed(const QRadioButton* low, const QRadioButton* instant)
{
    return DownloadRules::SpeedChoice(low->isChecked(), instant->isChecked());
}

bool StartAll(const QList<DownloadRules::DownloadItem>& items, int speed)
{
    std::list<CBatchTaskResult> results;
    // Every item is tried, even after a failure; the channel becomes the result id for the batch
    // summary.
    for (const DownloadRules::DownloadItem& item : items) {
        CBatchTaskResult result;
        result.m_llId = item.channel;
        result.m_nResult = CServiceManager::GetInstance()->AvRecordStartDownload(
            item.channel, tagRecordSrc(item.source), tagRecordType(item.type), item.start,
            item.end, tagDownloadSpeed(speed));
        results.push_back(result);
    }
    int failed = 0;
    int lastCode = 0;
    for (const CBatchTaskResult& r : results) {
        if (r.m_nResult != 0) {
            ++failed;
            lastCode = r.m_nResult;
        }
    }
    // Example: three items with one failure show that code's text and return true; three failures
    // show the batch text and return false. An empty list returns false.
    if (failed == 1)
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(lastCode));
    else if (failed > 1)
        ShowFailure(TxtErrCode::GetInstance()->GetBatchResultText(results));
    return failed < int(results.size());
}

void SaveDownloadSettings(CRecordParam& record, int speed)
{
    // Read fresh so settings changed elsewhere aren't overwritten by the caller's older copy; the
    // caller's record takes the fresh values too.
    CRecordParam fresh;
    if (const int rc = CServiceManager::GetInstance()->GetSysConfig(CFG_RECORD, fresh)) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    record = fresh;
    record.m_nDownloadSpeed = speed;
    if (const int rc = CServiceManager::GetInstance()->SetSysConfig(CFG_RECORD, record))
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
}

void ShowNothingSelected()
{
    ShowFailure(QCoreApplication::translate("DownloadStart", "Please select at least one item."));
}

bool StartAndSave(const QList<DownloadRules::DownloadItem>& items, int speed,
                  CRecordParam& record)
{
    if (items.isEmpty()) {
        ShowNothingSelected();
        return false;
    }
    if (!StartAll(items, speed))
        return false;
    // The speed is saved only after at least one task started.
    SaveDownloadSettings(record, speed);
    return true;
}

} // namespace DownloadStart
