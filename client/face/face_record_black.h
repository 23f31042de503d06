#pragma once

#include "face/face_record_page.h"

namespace Ui {
class FaceRecordBlack;
}

// The blacklist alarm records: searched by time, name, source, birth date, gender and ID
// number, four tiles a row with the face beside the member's photo.
class FaceRecordBlack : public FaceRecordPage
{
    Q_OBJECT

public:
    explicit FaceRecordBlack(QWidget* parent = nullptr);
    ~FaceRecordBlack() override;

    void ClearPage();
    void BuildQueryCond(CAlarmQueryCond& cond) override;
    Ui::FaceRecordBlack* form() const { return ui; }

public slots:
    void OnCellClicked(int id);

protected:
    bool TimeFilterOn() const override;
    void ResetCondition() override;
    void ShowPictures() override;
    SaveTexts ExportTexts() const override;
    TaskThread* MakeExport(const QString& path, int count) const override;

private:
    void ConnectFilters();

    Ui::FaceRecordBlack* ui; // owned
};
