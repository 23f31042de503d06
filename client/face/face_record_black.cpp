/*
 * Shows the blacklist alarm records as a grid of tiles, four to a row, with a detail panel beside
 * the grid. The constructor binds the paging and time widgets to the shared FaceRecordPage
 * behaviour. Searching and paging then run in the base class, which calls BuildQueryCond for the
 * condition and ShowPictures once recordList holds a page. Clicking a tile finds its record in
 * recordList and fills the detail panel from it. The export hands the chosen path and the counted
 * total to an ExportBRecordThread.
 */
#include "face/face_record_black.h"

#include "common/face_show_pictrue_wdt.h"
#include "face/export_b_record_thread.h"
#include "face/face_picture.h"
#include "face/face_record_rules.h"
#include "face/face_record_tiles.h"
#include "ui_face_record_black.h"

#include "common_util.h"

#include <QPainter>

namespace {

// The member's photo with the caption band across its foot.
QPixmap blackMemberPhoto(const CFaceAlarmLogInfo& r)
{
    // The library photo is decoded and fitted to the alarm picture size, so the band below sits at
    // a fixed place on it.
    QPixmap photo = FacePicture::Fit(FacePicture::Decode(r.faceInfo.byLibPic),
                                     FaceRecordTiles::kAlarmPicWidth, FaceRecordTiles::kAlarmPicHeight);
    QPainter p(&photo);
    // A black band with alpha 150 of 255 covers rows 155 to 185, so the photo still shows faintly
    // behind the caption.
    p.fillRect(QRect(0, 155, photo.width(), 31), QColor(0, 0, 0, 150));
    p.setPen(Qt::white);
    // The caption takes the top 21 pixels of the band. Any nonzero nGender is passed as true.
    p.drawText(QRect(0, 155, photo.width(), 21), Qt::AlignCenter | Qt::TextSingleLine,
               FaceRecordRules::Caption(QString::fromStdString(r.faceInfo.strName),
                                        r.faceInfo.nGender != 0, r.nSimilarity));
    return photo;
}

} // namespace

// The false argument keeps the page in the page box when a new search runs, rather than going back
// to page 1.
FaceRecordBlack::FaceRecordBlack(QWidget* parent)
    : FaceRecordPage(parent, FACE_RECORD_ALARM, false)
    , ui(new Ui::FaceRecordBlack)
{
    ui->setupUi(this);
    // The detail panel stays hidden until a tile is clicked.
    ui->frameDetail->hide();
    // These object names select the buttons' looks in the style sheet and have no other effect
    // here.
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    for (QPushButton* b : {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month})
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    // This must follow setupUi, because BindPage uses the form's widgets at once: it sets the
    // dates, the page box and the per-page choice.
    BindPage({ui->perPageNumberCombo, ui->pageEdit, ui->totalNumberLable, ui->homeBtn, ui->prevBtn,
              ui->nextBtn, ui->lastBtn, ui->tableWidget, ui->frameDetail, ui->oStartTimeEdit,
              ui->oEndTimeEdit, ui->exportBtn});
    ConnectFilters();
    // picClicked reports the clicked tile's id, which OnCellClicked looks up in recordList.
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordBlack::OnCellClicked);
}

FaceRecordBlack::~FaceRecordBlack()
{
    delete ui;
}

// Each filter's check box is passed to FaceRecordTiles::Follow together with the input widgets of
// that filter.
void FaceRecordBlack::ConnectFilters()
{
    FaceRecordTiles::Follow(ui->oTimeChk, {ui->oStartTimeEdit, ui->oEndTimeEdit, ui->btnToday,
                                           ui->btnLast7Days, ui->btnLast1Month});
    FaceRecordTiles::Follow(ui->oNameChk, {ui->oNameEdit});
    FaceRecordTiles::Follow(ui->oAlarmSrcChk, {ui->oAlarmSrcEdit});
    FaceRecordTiles::Follow(ui->oBirthChk, {ui->oBrithEdit});
    FaceRecordTiles::Follow(ui->oGenderChk, {ui->oRadioMale, ui->oRadioFemale});
    FaceRecordTiles::Follow(ui->oIdChk, {ui->oIdEdit});
}

// Resets the filters and empties the grid and its records, but runs no new search.
void FaceRecordBlack::ClearPage()
{
    ResetCondition();
    recordList.clear();
    ui->tableWidget->clear();
    ui->frameDetail->hide();
}

bool FaceRecordBlack::TimeFilterOn() const
{
    return ui->oTimeChk->isChecked();
}

// The birth date and the gender radio buttons keep their values; only their check boxes are
// cleared. The base call then resets the time range and the page box.
void FaceRecordBlack::ResetCondition()
{
    for (QCheckBox* box :
         {ui->oTimeChk, ui->oNameChk, ui->oAlarmSrcChk, ui->oBirthChk, ui->oGenderChk, ui->oIdChk})
        box->setChecked(false);
    ui->oNameEdit->clear();
    ui->oAlarmSrcEdit->clear();
    ui->oIdEdit->clear();
    FaceRecordPage::ResetCondition();
}

// Both times are read even when the time box is unchecked; BlackCond receives the check state with
// them. PerPage supplies the page size for the condition.
void FaceRecordBlack::BuildQueryCond(CAlarmQueryCond& cond)
{
    FaceRecordRules::BlackFilters f;
    f.time = ui->oTimeChk->isChecked();
    f.start = ui->oStartTimeEdit->dateTime();
    f.end = ui->oEndTimeEdit->dateTime();
    f.name = {ui->oNameChk->isChecked(), ui->oNameEdit->text()};
    f.source = {ui->oAlarmSrcChk->isChecked(), ui->oAlarmSrcEdit->text()};
    f.birth = ui->oBirthChk->isChecked();
    f.birthDate = ui->oBrithEdit->date();
    f.gender = ui->oGenderChk->isChecked();
    f.male = ui->oRadioMale->isChecked();
    f.id = {ui->oIdChk->isChecked(), ui->oIdEdit->text()};
    cond = FaceRecordRules::BlackCond(f, PerPage());
}

void FaceRecordBlack::ShowPictures()
{
    // Every tile shows the alarm face beside the member's captioned photo, with the ID number and
    // local alarm time as its two texts.
    FaceRecordTiles::Place(ui->tableWidget, recordList, 4, [this](const CFaceAlarmLogInfo& r) {
        auto* tile = FaceRecordTiles::AlarmTile(r, ui->tableWidget);
        tile->setContent({FaceRecordTiles::AlarmFace(r), blackMemberPhoto(r)},
                         {QString::fromStdString(r.faceInfo.strIdNo),
                          QString::fromStdString(CCommonUtil::GetLocalTimeString(r.nTime))});
        return tile;
    });
}

void FaceRecordBlack::OnCellClicked(int id)
{
    // The panel is hidden first, so a click whose id is not found in recordList leaves no stale
    // record showing.
    ui->frameDetail->hide();
    const int index = FaceRecordTiles::IndexOf(recordList, id);
    if (index >= 0) {
        ui->oDetailForm->setAlarmInfo(recordList.at(index));
        ui->frameDetail->show();
    }
}

FaceRecordPage::SaveTexts FaceRecordBlack::ExportTexts() const
{
    // The save dialog's caption, suggested file name and file filter, in that order.
    return {tr("Export Alarm Records"), tr("Alarm Records(Blacklist)"), tr("Alarm Records(*.csv)")};
}

TaskThread* FaceRecordBlack::MakeExport(const QString& path, int count) const
{
    return new ExportBRecordThread(path, count);
}
