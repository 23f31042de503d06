/*
 * Shows the pass-through records as a grid of face tiles whose column count follows the grid's
 * width, with a detail panel that shares the grid's space. Every search goes back to page 1. The
 * total label is refreshed from PageReceived on each page. Opening or closing the panel, and any
 * resize, rebuild the tiles for the new width and select the chosen tile again through currentId.
 * The quick range buttons are checkable, and ApplyPreset keeps exactly the chosen one checked.
 */
#include "face/face_record_passing.h"

#include "common/face_show_pictrue_wdt.h"
#include "face/export_record_passing_thread.h"
#include "face/face_picture.h"
#include "face/face_record_rules.h"
#include "face/face_record_tiles.h"
#include "ui_face_record_passing.h"

#include "common_util.h"

#include <QPainter>

namespace {

constexpr int kPassingPicWidth = 220;
constexpr int kPassingPicHeight = 270;
// The face is drawn this wide; the tile's picture shows it cut at the right.
constexpr int kPassingFaceWidth = 230;
// Each cell is 24 pixels wider and taller than the picture it holds.
const QSize kPassingCell(244, 294);

QPixmap passingFace(const CFaceAlarmLogInfo& r)
{
    QPixmap face = FacePicture::Decode(r.byFacePic);
    // An undecodable face falls back to the replacement picture, so every tile has an image.
    if (face.isNull())
        face = FacePicture::Replacement();
    // The height follows from FacePicture::ScaledHeight at 230 pixels wide and is never below 1,
    // so a zero height cannot reach the scaling or the frame.
    const int height = qMax(1, FacePicture::ScaledHeight(face.width(), face.height(), kPassingFaceWidth));
    QPixmap shown = face.scaled(kPassingFaceWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&shown);
    p.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    // A 2-pixel light grey frame runs along the image's outer pixels, from (0,0) to (229,
    // height-1).
    p.drawRect(QRect(QPoint(0, 0), QPoint(kPassingFaceWidth - 1, height - 1)));
    return shown;
}

} // namespace

// The true argument makes every search start at page 1, whatever page the box shows.
FaceRecordPassing::FaceRecordPassing(QWidget* parent)
    : FaceRecordPage(parent, FACE_RECORD_PASS, true)
    , ui(new Ui::FaceRecordPassing)
{
    ui->setupUi(this);
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    for (QPushButton* b : {ui->btnToday, ui->btnLast7Days, ui->btnLast1Month}) {
        b->setObjectName(QStringLiteral("rcdformLabel1"));
        // The range buttons are checkable, so the chosen quick range stays highlighted.
        b->setCheckable(true);
        b->setEnabled(true);
    }
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->tableWidget->clear();
    ui->tableWidget->setRowCount(0);
    ui->tableWidget->setColumnCount(0);
    // The total label starts at zero before any search.
    ui->labelTotal->setText(FaceRecordRules::TotalText(0, 0, 0));
    ui->oStartTimeEdit->setEnabled(true);
    ui->oEndTimeEdit->setEnabled(true);
    ui->oAlarmSrcEdit->setEnabled(true);
    BindPage({ui->perPageNumberCombo, ui->pageEdit, ui->totalNumberLable, ui->homeBtn, ui->prevBtn,
              ui->nextBtn, ui->lastBtn, ui->tableWidget, ui->frameDetail, ui->oStartTimeEdit,
              ui->oEndTimeEdit, ui->exportBtn});
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordPassing::OnCellClicked);
}

FaceRecordPassing::~FaceRecordPassing()
{
    delete ui;
}

void FaceRecordPassing::ClearPage()
{
    ResetCondition();
    recordList.clear();
    ui->tableWidget->clear();
    ui->frameDetail->hide();
}

void FaceRecordPassing::ResetCondition()
{
    ui->oAlarmSrcEdit->clear();
    // The preset buttons keep their checked state; only the source text and the total label are
    // cleared here.
    ui->labelTotal->setText(FaceRecordRules::TotalText(0, 0, 0));
    FaceRecordPage::ResetCondition();
}

void FaceRecordPassing::BuildQueryCond(CAlarmQueryCond& cond)
{
    // The time range is always passed in; this page has no check box for it.
    cond = FaceRecordRules::PassingCond(ui->oStartTimeEdit->dateTime(), ui->oEndTimeEdit->dateTime(),
                                        ui->oAlarmSrcEdit->text(), PerPage());
}

void FaceRecordPassing::ApplyPreset(TimePresets::Range range)
{
    FaceRecordPage::ApplyPreset(range);
    // Exactly one range shows as chosen.
    ui->btnToday->setChecked(range == TimePresets::Range::Today);
    ui->btnLast7Days->setChecked(range == TimePresets::Range::Last7Days);
    ui->btnLast1Month->setChecked(range == TimePresets::Range::Last30Days);
}

void FaceRecordPassing::PageReceived(int offset)
{
    // The label is built from the page's offset, the number of records on it and the search's
    // total.
    ui->labelTotal->setText(FaceRecordRules::TotalText(offset, recordList.size(), totalCount));
    // A new page has no chosen tile, so resizes select nothing until the next click.
    currentId = -1;
}

void FaceRecordPassing::ShowPictures()
{
    // The column count is worked out from the grid's current width on every rebuild.
    const int perRow = FaceRecordRules::TilesPerRow(ui->tableWidget->width());
    FaceRecordTiles::Place(
        ui->tableWidget, recordList, perRow,
        [this](const CFaceAlarmLogInfo& r) {
            // The tile's id is the low 32 bits of the record's id. picClicked reports that same
            // int back to OnCellClicked.
            auto* tile = new FaceShowPictrueWdt(static_cast<int>(r.nId & 0xffffffffLL), false,
                                                ui->tableWidget);
            tile->setPicSize(kPassingPicWidth, kPassingPicHeight);
            tile->fitCell(); // whole in its cell: the picture's foot and long texts give way
            tile->addSourceRow(QString::fromUtf8(r.strAlarmSrc.c_str(), int(r.strAlarmSrc.size())));
            tile->addTimeRow(QString::fromStdString(CCommonUtil::GetLocalTimeString(r.nTime)));
            tile->setContent({passingFace(r)}, {});
            return tile;
        },
        kPassingCell);
}

void FaceRecordPassing::OnCellClicked(int id)
{
    const int index = FaceRecordTiles::IndexOf(recordList, id);
    // A click that matches no record closes an open panel and rebuilds the grid, so the tiles take
    // back its width.
    if (index < 0) {
        if (ui->frameDetail->isVisible()) {
            ui->frameDetail->hide();
            ShowPictures();
        }
        return;
    }
    currentId = id;
    ui->oDetailForm->setAlarmInfo(recordList[index]);
    // When the panel is already open, only its content changes and the grid stays as it is.
    if (ui->frameDetail->isVisible())
        return;
    ui->frameDetail->show();
    // The grid is narrower now; its layout follows at once so the rebuild counts the new width.
    layout()->activate();
    // The rebuild replaces the tiles, so the clicked tile is selected again in the new grid.
    ShowPictures();
    ui->tableWidget->SelectById(currentId);
}

void FaceRecordPassing::resizeEvent(QResizeEvent* event)
{
    // Each resize rebuilds the grid for its new column count and keeps the chosen tile selected.
    ShowPictures();
    if (currentId != -1)
        ui->tableWidget->SelectById(currentId);
    FaceRecordPage::resizeEvent(event);
}

FaceRecordPage::SaveTexts FaceRecordPassing::ExportTexts() const
{
    return {tr("Export Pass-Thru Records"), tr("Pass-Thru Records"), tr("Pass-Thru Records(*.csv)")};
}

TaskThread* FaceRecordPassing::MakeExport(const QString& path, int count) const
{
    return new ExportRecordPassingThread(path, count);
}
