#pragma once

#include "base/dialog_ex.h"

#include "config_records.h"
#include "svc_types.h"

namespace Ui {
class RecordCut;
}

// Confirms a clip of a played recording: its span and download speed; OK starts the
// download and keeps the speed for the next clip.
class RecordCut : public DialogEx
{
    Q_OBJECT
public:
    RecordCut(CHN_ID channel, N_TIME_T begin, N_TIME_T end, int recordSource, int recordType,
              QWidget* parent);
    ~RecordCut() override;

    // The speed the buttons choose (tagDownloadSpeed).
    int ChosenSpeed() const;

private slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    Ui::RecordCut* ui; // owned
    CHN_ID m_channel;
    int m_recordSource;
    int m_recordType;
    CRecordParam m_param;
};
