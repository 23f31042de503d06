#pragma once

#include "face/face_record_page.h"

namespace Ui {
class FaceRecordPassing;
}

// The pass-through records: the cameras' face captures searched by time and source, as many
// tiles a row as the grid's width holds; the clicked one beside the grid.
class FaceRecordPassing : public FaceRecordPage
{
    Q_OBJECT

public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);
    ~FaceRecordPassing() override;

    void ClearPage();
    void BuildQueryCond(CAlarmQueryCond& cond) override;
    int CurrentId() const { return currentId; }
    Ui::FaceRecordPassing* form() const { return ui; }

public slots:
    void OnCellClicked(int id);

protected:
    bool TimeFilterOn() const override { return true; }
    void ResetCondition() override;
    void ShowPictures() override;
    void PageReceived(int offset) override;
    void ApplyPreset(TimePresets::Range range) override;
    SaveTexts ExportTexts() const override;
    TaskThread* MakeExport(const QString& path, int count) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::FaceRecordPassing* ui; // owned
    int currentId = -1;
};
