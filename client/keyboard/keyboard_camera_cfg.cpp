/*
 * The camera page of the keyboard settings keeps the numbered cameras in m_entries and shows them
 * through CameraInfoModelEx. The base table class drives reloads and deletion through the
 * overridden FetchEntries, DropEntries and RemoveEntry. The picker writes new cameras to the
 * library itself, so after it closes the page only reloads. An edit arrives by signal into
 * m_edited and is written to the library before the row changes. While the page is visible, the
 * group cache reads the picker's groups ahead.
 */
#include "keyboard/keyboard_camera_cfg.h"
#include "ui_keyboard_camera_cfg.h"

#include "base/svc.h"
#include "keyboard/camera_info_model_ex.h"
#include "keyboard/keyboard_cam_modify_dlg.h"
#include "keyboard/keyboard_device_dlg.h"
#include "keyboard/keyboard_group_cache.h"

KeyboardCameraCfg::KeyboardCameraCfg(QWidget* parent)
    : KeyboardTableCfg(parent, {NETKB_UPDATE_CAMERA})
    , ui(new Ui::KeyboardCameraCfg)
{
    ui->setupUi(this);
    ui->oAddCameraInfo->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oModifyCameraInfo->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(),
                                    QString());
    ui->oDelCameraInfo->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->cameraTitle->setText(tr("Camera Relation"));
    m_groups = std::make_unique<KeyboardGroupCache>();
    m_cameraModel = new CameraInfoModelEx(ui->cameraTableView, &m_entries, this);
    SetupTable(ui->cameraTableView, m_cameraModel, ui->oCameraInfoSearch, {25, 100, 200, 150}, 2);
    WatchNames();
}

KeyboardCameraCfg::~KeyboardCameraCfg()
{
    StopListening();
    delete ui;
}

// The picker's groups are read while the operator looks at the table, not as he opens it.
void KeyboardCameraCfg::showEvent(QShowEvent* event)
{
    KeyboardTableCfg::showEvent(event);
    m_groups->SetReadAhead(true);
}

void KeyboardCameraCfg::hideEvent(QHideEvent* event)
{
    KeyboardTableCfg::hideEvent(event);
    m_groups->SetReadAhead(false);
}

void KeyboardCameraCfg::LoadCameraInfo()
{
    Reload();
}

int KeyboardCameraCfg::FetchEntries()
{
    std::list<CNetKBCameraInfo> cameras;
    // Only a successful read replaces the entries; on failure the table keeps what it showed and
    // the code goes back to the caller.
    const int rc = Svc()->NetKBGetCamera(cameras);
    if (rc == 0)
        m_model->ChangeEntries(
            [&] { m_entries = QList<CNetKBCameraInfo>(cameras.begin(), cameras.end()); });
    return rc;
}

void KeyboardCameraCfg::DropEntries(const QList<int>& positions)
{
    // The entries are collected first and then removed by value, because removing by position
    // would shift every later position. removeAll also drops any other entry that compares equal
    // to a removed one.
    QList<CNetKBCameraInfo> gone;
    for (int position : positions)
        gone << m_entries.at(position);
    m_model->ChangeEntries([&] {
        for (const CNetKBCameraInfo& entry : qAsConst(gone))
            m_entries.removeAll(entry);
    });
}

int KeyboardCameraCfg::RemoveEntry(int position)
{
    // The library removes a camera by its keyboard number, not by its camera id.
    return Svc()->NetKBRemoveCamera(m_entries.at(position).keyboardNo);
}

void KeyboardCameraCfg::OnNamesChanged()
{
    m_cameraModel->ForgetNames();
}

void KeyboardCameraCfg::on_oAddCameraInfo_clicked()
{
    // Passing the page's cache lets the picker use groups already read ahead instead of reading
    // them again.
    Keyboard_Device_Dlg picker(this, m_groups.get());
    if (picker.exec() == QDialog::Accepted)
        Reload();
}

void KeyboardCameraCfg::on_oModifyCameraInfo_clicked()
{
    const int position = EditPosition();
    // A negative position means there is no single ticked entry to edit.
    if (position < 0)
        return;
    KeyboardCamModifyDlg editor(this);
    // Sender and receiver live on the same thread, so the signal sets m_edited during exec, before
    // exec returns Accepted.
    connect(&editor, &KeyboardCamModifyDlg::sendCurrentCamInfo, this,
            &KeyboardCameraCfg::modifyCameraIno);
    editor.SetCameraInfo(m_entries.at(position), m_model->Numbers());
    if (editor.exec() == QDialog::Accepted) {
        // The library decides first: a refused edit leaves the row as it was.
        const int rc = Svc()->NetKBModifyCamera(m_edited);
        if (rc != 0)
            ShowFailure(rc);
        else
            m_model->ChangeEntries([&] { m_entries[position] = m_edited; });
    }
    // The ticks are cleared whichever way the editor closed.
    m_model->UncheckAllEntries();
}

void KeyboardCameraCfg::on_oDelCameraInfo_clicked()
{
    DeleteChecked();
}

void KeyboardCameraCfg::on_cameraTableView_doubleClicked(const QModelIndex&)
{
    on_oModifyCameraInfo_clicked();
}

void KeyboardCameraCfg::mouseEnterCameraInfoView(const QModelIndex& index)
{
    OnHover(index);
}

void KeyboardCameraCfg::onCameraInfoViewHeaderClicked(int section)
{
    OnHeaderPressed(section);
}

void KeyboardCameraCfg::onFilter(const QString& text)
{
    OnFilter(text);
}

void KeyboardCameraCfg::modifyCameraIno(const CNetKBCameraInfo& camera)
{
    m_edited = camera;
}

void KeyboardCameraCfg::refreshSlot()
{
    Reload();
}
