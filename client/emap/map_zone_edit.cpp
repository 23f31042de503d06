/*
 * Dialog that adds a map when the element's id is -1 and edits it otherwise. It fills the name,
 * picture list and colour from the element. On OK it checks the name, the chosen picture and that
 * the picture file loads. It then adds or modifies a copy of the element through the service and
 * closes only when the store succeeds.
 */
#include "map_zone_edit.h"
#include "ui_map_zone_edit.h"

#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "emap/map_picmanage.h"
#include "emap/map_point_edit.h"
#include "service_manager.h"

#include <QImage>
#include <QListView>

MapZoneEdit::MapZoneEdit(const CEmapPointBean& element, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapZoneEdit)
    , m_element(element)
    , m_adding(element.id == -1)
{
    ui->setupUi(this);
    // After the form connected the slots by the old names.
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->mapNameEdit->SetEditType(CustomEdit::Text, 64, 1);
    setWindowTitle(tr("Add Map"));
    setFixedSize(835, 508);
    ui->mapNameEdit->setText(QString::fromUtf8(m_element.name.c_str()));
    ui->oPicList->loadPicList(m_element.targetId);
    ui->cbxColor->setView(new QListView(ui->cbxColor));
    // A map with parent 0 gets an empty, disabled colour box; its index stays -1, and OK then
    // saves colour 0.
    if (m_element.parentId == 0) {
        ui->cbxColor->setEnabled(false);
    } else {
        for (int id = 0; id < 7; ++id)
            ui->cbxColor->addItem(MapPointEdit::GetColorName(id), id);
        // An unknown colour is not found and leaves index -1, which is also saved as 0.
        ui->cbxColor->setCurrentIndex(ui->cbxColor->findData(m_element.colour));
    }
    ui->okBtn->setText(m_adding ? tr("Add") : tr("OK"));
}

MapZoneEdit::~MapZoneEdit()
{
    delete ui;
}

MapPicManage* MapZoneEdit::picList() const
{
    return ui->oPicList;
}

void MapZoneEdit::on_okBtn_clicked()
{
    const QString name = ui->mapNameEdit->text();
    if (name.isEmpty()) {
        PopInfo::Show(0, tr("Please enter the map name."));
        return;
    }
    const long long picId = ui->oPicList->currentPicId();
    if (picId == -1) {
        PopInfo::Show(0, tr("Please select a picture."));
        return;
    }
    // A copy, so a failed store leaves m_element as it was.
    CEmapPointBean element = m_element;
    element.name = name.toUtf8().toStdString();
    element.targetId = picId;
    element.colour = ui->cbxColor->currentIndex() < 0 ? 0 : ui->cbxColor->currentData().toInt();
    CServiceManager* svc = CServiceManager::GetInstance();
    CEmapPic picture;
    if (const int rc = svc->PicGetElement(picId, picture)) {
        // Not silent: the operator would press OK without any answer.
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    QImage image;
    // Loading the whole picture makes sure it decodes before the map points at it.
    if (!image.load(picture.localFileName)) {
        PopInfo::Show(1, tr("Failed to load the image (insufficient memory)."));
        return;
    }
    // m_adding was fixed from the id when the dialog was built, so OK adds or modifies the same
    // way every time.
    const int rc = m_adding ? svc->EmapAddElement(element) : svc->EmapModifyElement(element);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void MapZoneEdit::on_cancleBtn_clicked()
{
    reject();
}
