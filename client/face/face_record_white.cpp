/*
 * Runs the whitelist alarm records page. The filter rows become a query through
 * FaceRecordRules::WhiteCond, and the received records become face tiles, eight to a row. A
 * clicked tile fills the detail panel. The paging, time and export widgets are handed to the base
 * page through BindPage, and the export texts and thread are given to it on request.
 */
#include "face/face_record_white.h"

#include "common/face_show_pictrue_wdt.h"
#include "face/export_w_record_thread.h"
#include "face/face_record_rules.h"
#include "face/face_record_tiles.h"
#include "ui_face_record_white.h"

#include "common_util.h"

FaceRecordWhite::FaceRecordWhite(QWidget* parent)
    : FaceRecordPage(parent, FACE_RECORD_ALARM, false)
    , ui(new Ui::FaceRecordWhite)
{
    ui->setupUi(this);
    // The detail panel appears only after a tile is clicked.
    ui->frameDetail->hide();
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    for (QPushButton* b : {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month})
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
    ui->downframe_2->setObjectName(QStringLiteral("PanelBackgroud"));
    BindPage({ui->perPageNumberCombo, ui->pageEdit, ui->totalNumberLable, ui->homeBtn, ui->prevBtn,
              ui->nextBtn, ui->lastBtn, ui->tableWidget, ui->frameDetail, ui->oStartTimeEdit,
              ui->oEndTimeEdit, ui->exportBtn});
    // Unchecking a box disables its widgets, so the time edits and quick buttons work only while
    // the time filter is on.
    FaceRecordTiles::Follow(ui->oTimeChk, {ui->oStartTimeEdit, ui->oEndTimeEdit, ui->btnToday,
                                           ui->btnLast7Days, ui->btnLast1Month});
    FaceRecordTiles::Follow(ui->oAlarmSrcChk, {ui->oAlarmSrcEdit});
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordWhite::OnCellClicked);
}

FaceRecordWhite::~FaceRecordWhite()
{
    delete ui;
}

void FaceRecordWhite::ClearPage()
{
    // The conditions are reset before the records go; clearContents drops the tiles but keeps the
    // grid's rows and columns.
    ResetCondition();
    recordList.clear();
    ui->tableWidget->clearContents();
    ui->frameDetail->hide();
}

bool FaceRecordWhite::TimeFilterOn() const
{
    return ui->oTimeChk->isChecked();
}

void FaceRecordWhite::ResetCondition()
{
    // Unchecking the boxes also disables their widgets through Follow.
    ui->oTimeChk->setChecked(false);
    ui->oAlarmSrcChk->setChecked(false);
    ui->oAlarmSrcEdit->clear();
    FaceRecordPage::ResetCondition();
}

void FaceRecordWhite::BuildQueryCond(CAlarmQueryCond& cond)
{
    cond = FaceRecordRules::WhiteCond(ui->oTimeChk->isChecked(), ui->oStartTimeEdit->dateTime(),
                                      ui->oEndTimeEdit->dateTime(),
                                      {ui->oAlarmSrcChk->isChecked(), ui->oAlarmSrcEdit->text()},
                                      PerPage());
}

void FaceRecordWhite::ShowPictures()
{
    // No cell size is given, so the grid's rows and columns fit their tiles; each tile shows the
    // face and the local alarm time.
    FaceRecordTiles::Place(ui->tableWidget, recordList, 8, [this](const CFaceAlarmLogInfo& r) {
        auto* tile = FaceRecordTiles::AlarmTile(r, ui->tableWidget);
        tile->setContent({FaceRecordTiles::AlarmFace(r)},
                         {QString::fromStdString(CCommonUtil::GetLocalTimeString(r.nTime))});
        return tile;
    });
}

void FaceRecordWhite::OnCellClicked(int id)
{
    // The panel is hidden first, so a click whose id matches no record leaves it closed.
    ui->frameDetail->hide();
    const int index = FaceRecordTiles::IndexOf(recordList, id);
    if (index >= 0) {
        ui->oDetailForm->setAlarmInfo(recordList.at(index));
        ui->frameDetail->show();
    }
}

FaceRecordPage::SaveTexts FaceRecordWhite::ExportTexts() const
{
    return {tr("Export Alarm Records"), tr("Alarm Records(Whitelist)"), tr("Alarm Records(*.csv)")};
}

TaskThread* FaceRecordWhite::MakeExport(const QString& path, int count) const
{
    return new ExportWRecordThread(path, count);
}
