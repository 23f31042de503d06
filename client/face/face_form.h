#pragma once

#include "base/page_form.h"

class FaceConfigForm;
class FaceLibForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;
class QTabWidget;

namespace Ui {
class FaceForm;
}

// The face recognition page: the module's forms, of which the user's rights make
// "Realtime Monitoring" and "Pass-Thru Records" tabs after every login; the others are kept
// hidden.
class FaceForm : public PageForm
{
    Q_OBJECT

public:
    explicit FaceForm(QWidget* parent = nullptr);
    ~FaceForm() override;

    void initPage() override;
    void onPageClosed() override;

    QTabWidget* tabs() const;
    FaceRecordForm* recordForm() const { return m_recordForm; }
    FaceRecordPassing* passingForm() const { return m_passingForm; }
    FaceLiveForm* liveForm() const { return m_liveForm; }

private:
    void InitCustomPropertyNames();

    Ui::FaceForm* ui;                    // owned
    FaceLibForm* m_libForm;              // owned
    FaceConfigForm* m_configForm;        // owned
    FaceLiveForm* m_liveForm;            // owned
    FaceRecordForm* m_recordForm;        // owned
    FaceRecordPassing* m_passingForm;    // owned
};
