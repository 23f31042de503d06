#pragma once

#include "face/face_record_page.h"

namespace Ui {
class FaceRecordWhite;
}

// The whitelist alarm records: searched by time and source, eight face tiles a row.
class FaceRecordWhite : public FaceRecordPage
{
    Q_OBJECT

public:
    explicit FaceRecordWhite(QWidget* parent = nullptr);
    ~FaceRecordWhite() override;

    void ClearPage();
    void BuildQueryCond(CAlarmQueryCond& cond) override;
    Ui::FaceRecordWhite* form() const { return ui; }

public slots:
    void OnCellClicked(int id);

protected:
    bool TimeFilterOn() const override;
    void ResetCondition() override;
    void ShowPictures() override;
    SaveTexts ExportTexts() const override;
    TaskThread* MakeExport(const QString& path, int count) const override;

private:
    Ui::FaceRecordWhite* ui; // owned
};
