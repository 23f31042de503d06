#pragma once

#include "base/page_form.h"
#include "rec_plan_records.h"
#include "svc_types.h"

namespace Ui {
class RecPlanForm;
}

class RecPlanChnPanel;
class RecPlanEdit;

// The recording schedule page: a camera's plan switched on or off, edited, saved and copied
// to other cameras.
class RecPlanForm : public PageForm
{
    Q_OBJECT

public:
    explicit RecPlanForm(QWidget* parent);
    ~RecPlanForm() override;

    void initPage() override;
    void switchCamera(CHN_ID camera);
    RecPlanEdit* editor() const;
    RecPlanChnPanel* panel() const;
    const CLocalRecordPlanBean& stored() const { return savedPlan; }
    const CLocalRecordPlanBean& working() const { return workingPlan; }

public slots:
    void OnSelChanged();
    void on_openCheckBox_clicked();
    void on_oLocalSaveBtn_clicked();
    void on_oLocalCopyBtn_clicked();
    void on_localStorageBtn_clicked();

private:
    void promptSaveChanges();
    void setControlsEnabled(bool on);
    void enablePlanOffControls();

    Ui::RecPlanForm* ui; // owned
    CLocalRecordPlanBean savedPlan;
    CLocalRecordPlanBean workingPlan;
    CHN_ID cameraId = -1;
    DEV_ID deviceId = -1;
};
