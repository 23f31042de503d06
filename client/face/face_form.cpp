/*
 * Builds the face page's five forms once, each a child of the tab widget and hidden. On every
 * initPage the user's rights decide which of two of those forms appear as tabs. Each initPage also
 * sends the five default attribute names to the service manager again. Closing the page passes
 * ClosePage to the live form.
 */
#include "face/face_form.h"

#include "common/permission_tabs.h"

#include "face/face_config_form.h"
#include "face/face_libform.h"
#include "face/face_live_form.h"
#include "face/face_record_form.h"
#include "face/face_record_passing.h"
#include "ui_face_form.h"

#include "service_manager.h"

namespace {

// The rights of the two tabs; no catalogue right stands for them.
constexpr int kFaceLiveRight = 21;
constexpr int kFacePassingRight = 23;

} // namespace

FaceForm::FaceForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::FaceForm)
{
    SetPageId(TAB_PAGE_FACE);
    ui->setupUi(this);
    // Indices run from 1 to 5; for example index 3 gets the translated "Attribute3".
    InitCustomPropertyNames();
    m_libForm = new FaceLibForm(ui->tabWidget);
    m_configForm = new FaceConfigForm(ui->tabWidget);
    m_liveForm = new FaceLiveForm(ui->tabWidget);
    m_recordForm = new FaceRecordForm(ui->tabWidget);
    m_passingForm = new FaceRecordPassing(ui->tabWidget);
    // All five start hidden; on each initPage PermissionTabs::Rebuild is given only the live and
    // pass-thru forms.
    for (QWidget* w : {static_cast<QWidget*>(m_libForm), static_cast<QWidget*>(m_configForm),
                       static_cast<QWidget*>(m_liveForm), static_cast<QWidget*>(m_recordForm),
                       static_cast<QWidget*>(m_passingForm)})
        w->hide();
}

FaceForm::~FaceForm()
{
    delete m_libForm;
    delete m_configForm;
    delete m_liveForm;
    delete m_recordForm;
    delete m_passingForm;
    delete ui;
}

QTabWidget* FaceForm::tabs() const
{
    return ui->tabWidget;
}

void FaceForm::InitCustomPropertyNames()
{
    std::list<CCustomProperty> props;
    const QString names[] = {tr("Attribute1"), tr("Attribute2"), tr("Attribute3"), tr("Attribute4"),
                             tr("Attribute5")};
    for (int i = 0; i < 5; ++i) {
        CCustomProperty p;
        p.nIndex = i + 1;
        p.strName = names[i].toUtf8().toStdString();
        props.push_back(p);
    }
    CServiceManager::GetInstance()->InitCustomProperty(props);
}

void FaceForm::initPage()
{
    // Run again on each initPage, so tr() gives the names in the language active at that time.
    InitCustomPropertyNames();
    // The library, task and black/whitelist record forms stay made but out of sight.
    m_libForm->hide();
    m_configForm->hide();
    m_recordForm->hide();
    // Each entry pairs a right with its form, its tab title and a lambda that calls that form's
    // ClearPage.
    PermissionTabs::Rebuild(
        ui->tabWidget,
        {{kFaceLiveRight, m_liveForm, tr("Realtime Monitoring"), [this] { m_liveForm->ClearPage(); }},
         {kFacePassingRight, m_passingForm, tr("Pass-Thru Records"),
          [this] { m_passingForm->ClearPage(); }}});
}

void FaceForm::onPageClosed()
{
    m_liveForm->ClosePage();
}
