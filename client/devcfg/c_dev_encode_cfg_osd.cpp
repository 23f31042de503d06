// The OSD page of the remote configuration: built and tested, though its tab is removed.
#include "devcfg/c_dev_encode_cfg.h"
#include "ui_c_dev_encode_cfg.h"

#include "base/svc.h"
#include "devcfg/custom_combo_box.h"
#include "devcfg/custom_line_edit.h"
#include "devcfg/encode_cfg_rules.h"
#include "devcfg/table_row_data_osd.h"
#include "common/narrow_columns.h"

#include <QHeaderView>

#include <cstring>

using EncodeCfgRules::Clamped;

namespace {
// Content type code of people counting; ContentTypeText maps 14 to "<People Counting>".
const int kPeopleCountingType = 14;
// Bound on table rows and area indexes in this page; m_areaPos and the preview also hold eight
// areas.
const int kOsdRows = 8;
} // namespace

// All three must hold: the support flag exactly 1, and at least one area and one content item
// reported.
bool CDevEncodeCfg::IsOsdSupported() const
{
    return m_osdCaps.bSupport == 1 && m_osdCaps.nAreaNum != 0 && m_osdCaps.nContentNum != 0;
}

// Single-channel devices leave the channel group as it is.
void CDevEncodeCfg::ShowOsdControls(bool shown)
{
    m_pUi->tableWidget->setVisible(shown);
    m_pUi->styleGroup->setVisible(shown);
    if (!IsSingleChannelDevice())
        m_pUi->oNvrChanelgroup->setVisible(shown);
}

// Returns 1 when any of the three device reads fails: the OSD controls are then hidden and
// m_bOsdLoaded keeps its old value. On success it marks the page loaded, looks for people
// counting, stores the area positions, fills the page and returns 0. The preview is started before
// the reads.
int CDevEncodeCfg::LoadOsdPage()
{
    CVideoWidget* preview = m_pUi->oLivePlayWidget;
    preview->StartPreview(m_nChnId, reinterpret_cast<void*>(preview->winId()));
    m_pUi->areaGroup->hide();
    m_pUi->oPeocountCbx->hide();
    // Zeroed first, so a read that fails partway leaves no values from an earlier channel behind.
    std::memset(&m_osdContent, 0, sizeof m_osdContent);
    std::memset(&m_osdStyle, 0, sizeof m_osdStyle);
    std::memset(&m_osdCaps, 0, sizeof m_osdCaps);
    // The reads short-circuit: after the first failure the later ones are not made.
    if (Svc()->DecGetOsdCapability(m_nChnId, m_osdCaps) != 0
        || Svc()->DevGetOsdContentInfo(m_nChnId, m_osdContent) != 0
        || Svc()->DevGetOsdContentStyleInfo(m_nChnId, m_osdStyle) != 0) {
        ShowOsdControls(false);
        return 1;
    }
    m_bOsdLoaded = 1;
    m_bPeopleCount = 0;
    // Only the first kOsdRows entries of the content type list are checked; when code 14 is among
    // them, area 2 becomes a fixed area with its own checkbox.
    if (!IsSingleChannelDevice()) {
        for (int i = 0; i < kOsdRows; ++i) {
            if (m_osdCaps.nContentTypeList[i] == kPeopleCountingType) {
                m_bPeopleCount = 1;
                m_pUi->oPeocountCbx->show();
                break;
            }
        }
    }
    // These positions are the ones OnCurAreaPosChanged and OnAreaPosChanged compare against, so an
    // unchanged position is not sent again.
    for (uint32_t i = 0; i < Clamped(m_osdCaps.nAreaNum, kOsdRows); ++i)
        m_areaPos[i] = QPoint(m_osdContent.stArea[i].nPosX, m_osdContent.stArea[i].nPosY);
    FillOsdPage();
    return 0;
}

// Off disconnects the form's editing signals and on reconnects them. FillOsdPage turns them off
// while it sets combos, checkboxes and texts, so filling the page sends nothing to the device.
// UniqueConnection keeps repeated calls with on from connecting a slot twice.
void CDevEncodeCfg::ConnectOsdForm(bool on)
{
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    Ui_CDevEncodeCfg& u = *m_pUi;
    if (!on) {
        for (QComboBox* combo : {u.oDateFmtCombo, u.oTimeFmtCombo, u.oFontSizecombo})
            disconnect(combo, indexChanged, this, &CDevEncodeCfg::onStyleChanged);
        disconnect(u.tableWidget, &QTableWidget::itemSelectionChanged, this,
                   &CDevEncodeCfg::OnSelectionAreaChanged);
        for (QLineEdit* edit : {u.XAxisEdit, u.YAxisEdit})
            disconnect(edit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::OnCurAreaPosChanged);
        disconnect(u.oAlignCombo, indexChanged, this, &CDevEncodeCfg::OnAreaAlignChanged);
        disconnect(u.oShowNameCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onShowNameStateChanged);
        disconnect(u.oTimeCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onTimeStateChanged);
        disconnect(u.oPeocountCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onPeocountStateChanged);
        disconnect(u.oNvrCamnameEdit, &QLineEdit::editingFinished, this,
                   &CDevEncodeCfg::onEditingFinished);
        return;
    }
    const auto unique = Qt::UniqueConnection;
    for (QComboBox* combo : {u.oDateFmtCombo, u.oTimeFmtCombo, u.oFontSizecombo})
        connect(combo, indexChanged, this, &CDevEncodeCfg::onStyleChanged, unique);
    connect(u.tableWidget, &QTableWidget::itemSelectionChanged, this,
            &CDevEncodeCfg::OnSelectionAreaChanged, unique);
    for (QLineEdit* edit : {u.XAxisEdit, u.YAxisEdit})
        connect(edit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::OnCurAreaPosChanged, unique);
    connect(u.oAlignCombo, indexChanged, this, &CDevEncodeCfg::OnAreaAlignChanged, unique);
    connect(u.oShowNameCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onShowNameStateChanged, unique);
    connect(u.oTimeCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onTimeStateChanged, unique);
    connect(u.oPeocountCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onPeocountStateChanged, unique);
    connect(u.oNvrCamnameEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::onEditingFinished,
            unique);
}

// Rebuilds the page from the capability, style and content read by LoadOsdPage. The style combos
// are filled first, then one table row per content item, up to eight. Existing device content is
// placed into those rows before their signals are connected, so only later user changes are sent.
void CDevEncodeCfg::FillOsdPage()
{
    Ui_CDevEncodeCfg& u = *m_pUi;
    ShowOsdControls(IsOsdSupported());
    ConnectOsdForm(false);
    // Offers only codes that have a text. If the device's current code is not offered, findData
    // gives -1 and the combo shows no choice.
    const auto fillCodes = [](QComboBox* combo, const int32_t* codes, uint32_t count,
                              uint32_t room, QString (*text)(int), int current) {
        combo->clear();
        for (int code : EncodeCfgRules::OfferedCodes(codes, count, room, text))
            combo->addItem(text(code), code);
        combo->setCurrentIndex(combo->findData(current));
    };
    fillCodes(u.oDateFmtCombo, m_osdCaps.nDateFormatList, m_osdCaps.nDateFormatNum, 15,
              &EncodeCfgRules::DateFormatText, m_osdStyle.nDateFormat);
    fillCodes(u.oTimeFmtCombo, m_osdCaps.nTimeFormatList, m_osdCaps.nTimeFormatNum, 7,
              &EncodeCfgRules::TimeFormatText, m_osdStyle.nTimeFormat);
    // Codes 0 to 3 run from X-large down to Small. When the device has no font size the combo is
    // hidden, and onStyleChanged then leaves nFontSize alone.
    if (m_osdCaps.bFontSize) {
        u.oFontSizecombo->clear();
        u.oFontSizecombo->addItem(tr("X-large"), 0);
        u.oFontSizecombo->addItem(tr("Large"), 1);
        u.oFontSizecombo->addItem(tr("Medium"), 2);
        u.oFontSizecombo->addItem(tr("Small"), 3);
        u.oFontSizecombo->setCurrentIndex(u.oFontSizecombo->findData(m_osdStyle.nFontSize));
    } else {
        u.oFontSizecombo->hide();
    }
    u.oAlignCombo->clear();
    u.oAlignCombo->addItem(tr("Left"), 0);
    u.oAlignCombo->addItem(tr("Right"), 1);
    u.tableWidget->clearContents();
    u.tableWidget->setRowCount(0);
    if (m_osdCaps.bContent == 0)
        return;
    u.tableWidget->setColumnCount(3);
    u.tableWidget->setHorizontalHeaderLabels({tr("No."), tr("Position"), tr("Overlay OSD Content")});
    SetColumnWidth(u.tableWidget, 0, 40);
    SetColumnWidth(u.tableWidget, 1, 70);
    u.tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    u.tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Content count limited to kOsdRows.
    const int rows = int(Clamped(m_osdCaps.nContentNum, kOsdRows));
    for (int i = 0; i < rows; ++i) {
        u.tableWidget->insertRow(i);
        // Each rebuild replaces the row object at this index; rows beyond the new count are
        // deleted and set to null below, and the handlers skip null rows.
        delete m_pOsdRow[i];
        auto* row = new TableRowDataOsd(i);
        m_pOsdRow[i] = row;
        row->SetAreaCount(int(m_osdCaps.nAreaNum));
        u.tableWidget->setItem(i, 0, row->m_pItem);
        u.tableWidget->setCellWidget(i, 1, row->m_pAreaCombo);
        u.tableWidget->setCellWidget(i, 2, row->m_pContentCombo);
        row->SetContentTypes(m_osdCaps.nContentTypeList, int(Clamped(m_osdCaps.nContentTypeNum, 26)));
        // Rows start blank; onContentChanged skips blank rows until PutOsdContentsIntoRows or the
        // user picks a content.
        row->m_pContentCombo->setCurrentIndex(-1);
        row->m_pItem->setText(QStringLiteral("%1").arg(i + 1));
    }
    for (int i = rows; i < kOsdRows; ++i) {
        delete m_pOsdRow[i];
        m_pOsdRow[i] = nullptr;
    }
    // The table's selection signal is disconnected at this point, so the area form is not loaded
    // for row 0 here.
    u.tableWidget->selectRow(0);
    // Called before the row signals are connected, so placing device content does not send it
    // straight back. These connections are not unique; each rebuild connects fresh row objects.
    PutOsdContentsIntoRows();
    for (int i = 0; i < rows; ++i) {
        TableRowDataOsd* row = m_pOsdRow[i];
        connect(row, &TableRowDataOsd::signalSelectRow, this, &CDevEncodeCfg::OnCellClicked);
        connect(row, &TableRowDataOsd::signalContentChanged, this, &CDevEncodeCfg::onContentChanged);
        connect(row->m_pAreaCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &CDevEncodeCfg::onAreaChanged);
    }
    ShowOsdAreasInPreview();
    ConnectOsdForm(true);
}

// Walks the device areas in order and gives each item the next table row. Fixed areas (0 and 1,
// and 2 with people counting, on multi-channel devices) take locked rows and set the name, time
// and count checkboxes. Other areas add rows only while enabled, stopping at the first item of
// type 0. Example: areas 0 and 1 with one item each, and area 3 enabled with a custom item "Gate",
// give two locked rows then row 2 showing area 3 and "Gate".
void CDevEncodeCfg::PutOsdContentsIntoRows()
{
    Ui_CDevEncodeCfg& u = *m_pUi;
    const int rows = int(Clamped(m_osdCaps.nContentNum, kOsdRows));
    int cursor = 0;
    const uint32_t areas = Clamped(m_osdContent.nAreaNum, OSD_AREA_MAX);
    const auto place = [&](uint32_t a, const tagOsdItem& item) {
        // Callers only call this while cursor is below rows, so it never passes the row objects
        // built in FillOsdPage.
        TableRowDataOsd* row = m_pOsdRow[cursor++];
        // The area combo's data is the area index; an area it does not list leaves it with no
        // choice.
        row->m_pAreaCombo->setCurrentIndex(row->m_pAreaCombo->findData(uint(a)));
        row->m_pContentCombo->setCurrentIndex(row->m_pContentCombo->findData(item.nType));
        return row;
    };
    for (uint32_t a = 0; a < areas; ++a) {
        const tagOsdAreaContent& area = m_osdContent.stArea[a];
        const uint32_t slotCount = Clamped(area.nItemNum, OSD_ITEM_MAX);
        const bool fixedArea =
            !IsSingleChannelDevice() && (a == 0 || a == 1 || (a == 2 && m_bPeopleCount));
        if (fixedArea) {
            for (uint32_t i = 0; i < slotCount && cursor < rows; ++i) {
                TableRowDataOsd* row = place(a, area.stItem[i]);
                row->m_pAreaCombo->setEnabled(false);
                row->m_pContentCombo->setEnabled(false);
                // Read from areas 0 to 2 whatever the slot, so setting them again for each item
                // has the same result.
                u.oShowNameCbx->setChecked(m_osdContent.stArea[0].bEnable != 0);
                u.oNvrCamnameEdit->setText(
                    EncodeCfgRules::ReadOsdText(m_osdContent.stArea[0].stItem[0].szText));
                u.oTimeCbx->setChecked(m_osdContent.stArea[1].bEnable != 0);
                if (m_bPeopleCount)
                    u.oPeocountCbx->setChecked(m_osdContent.stArea[2].bEnable != 0);
            }
            continue;
        }
        // A disabled free area adds no rows even when its slots still hold items.
        if (!area.bEnable)
            continue;
        for (uint32_t i = 0; i < slotCount && cursor < rows && area.stItem[i].nType != 0; ++i) {
            TableRowDataOsd* row = place(a, area.stItem[i]);
            // Type 1 is custom text: no list entry is chosen and the stored text is shown instead.
            if (area.stItem[i].nType == 1) {
                row->m_pContentCombo->setCurrentIndex(-1);
                row->m_pContentCombo->setCurrentText(EncodeCfgRules::ReadOsdText(area.stItem[i].szText));
            }
            row->m_strContent = row->m_pContentCombo->currentText();
        }
    }
}

// Only the first kOsdRows areas are sent to the preview, each labelled by its 1-based number and
// shown according to bEnable.
void CDevEncodeCfg::ShowOsdAreasInPreview()
{
    const uint32_t areas = Clamped(m_osdContent.nAreaNum, kOsdRows);
    for (uint32_t a = 0; a < areas; ++a) {
        const tagOsdAreaContent& area = m_osdContent.stArea[a];
        m_pUi->oLivePlayWidget->SetAreaInfo(a, QPoint(area.nPosX, area.nPosY),
                                            tr("Area%1").arg(a + 1), area.bEnable);
    }
}

// Selecting the cell raises itemSelectionChanged, which loads the area form through
// OnSelectionAreaChanged.
void CDevEncodeCfg::OnCellClicked(int row)
{
    m_pUi->tableWidget->setCurrentCell(row, 0);
}

// The area comes from the current row's area combo. A missing or out-of-range value sets
// m_nCurArea to -1 and hides the form, and the position and alignment handlers then do nothing.
// Setting the line edits' text does not emit editingFinished, and the signal blocker keeps the
// alignment choice from being written back.
void CDevEncodeCfg::OnSelectionAreaChanged()
{
    Ui_CDevEncodeCfg& u = *m_pUi;
    const int row = u.tableWidget->currentRow();
    if (row < 0 || row >= kOsdRows || !m_pOsdRow[row])
        return;
    bool ok = false;
    const int area = m_pOsdRow[row]->m_pAreaCombo->currentData().toInt(&ok);
    if (!ok || area < 0 || area >= kOsdRows) {
        m_nCurArea = -1;
        u.areaGroup->hide();
        return;
    }
    m_nCurArea = area;
    u.areaGroup->setTitle(tr("Overlay Area%1").arg(area + 1));
    u.areaGroup->show();
    u.XAxisEdit->setText(QStringLiteral("%1").arg(m_osdContent.stArea[area].nPosX));
    u.YAxisEdit->setText(QStringLiteral("%1").arg(m_osdContent.stArea[area].nPosY));
    const QSignalBlocker quiet(u.oAlignCombo);
    const int align = m_osdStyle.nAlign[area];
    // A stored alignment outside the combo's items shows no choice.
    u.oAlignCombo->setCurrentIndex(align >= 0 && align < u.oAlignCombo->count() ? align : -1);
}

// Uses the table's current row; a row with no content yet is not sent.
void CDevEncodeCfg::onAreaChanged()
{
    OnSelectionAreaChanged();
    const int row = m_pUi->tableWidget->currentRow();
    if (row >= 0 && row < kOsdRows && m_pOsdRow[row]
        && !m_pOsdRow[row]->m_pContentCombo->currentText().isEmpty())
        onContentChanged();
}

// Collects every row that has both an area and a text and sends the whole OSD content. Area data
// that is not a number counts as area 0. The type comes from the list entry matching the text, at
// index 1 or above; any other text is custom, type 1. Example: "<Date & Time>" found at its entry
// takes that entry's code, while "Gate" found nowhere becomes type 1.
void CDevEncodeCfg::onContentChanged()
{
    QList<EncodeCfgRules::OsdRowValue> values;
    const int rows = int(Clamped(m_osdCaps.nContentNum, kOsdRows));
    for (int i = 0; i < rows; ++i) {
        const TableRowDataOsd* row = m_pOsdRow[i];
        if (!row)
            continue;
        EncodeCfgRules::OsdRowValue v;
        v.text = row->m_pContentCombo->currentText();
        bool ok = false;
        v.area = row->m_pAreaCombo->currentData().toInt(&ok);
        if (!ok)
            v.area = 0;
        if (v.area == -1 || v.text.isEmpty())
            continue;
        const int listed = row->m_pContentCombo->findText(v.text);
        if (listed >= 1) {
            v.type = row->m_pContentCombo->itemData(listed).toInt();
        } else {
            v.type = 1;
        }
        values << v;
    }
    // On a single-channel device the content is rebuilt from the rows alone and the preview is
    // refreshed only after the device accepts it.
    if (IsSingleChannelDevice()) {
        tagOsdContent copy;
        EncodeCfgRules::BuildFreeOsdContent(m_osdContent, m_areaPos, values, copy);
        m_osdContent = copy;
        if (Svc()->DevSetOsdContentInfo(m_nChnId, m_osdContent) == 0)
            ShowOsdAreasInPreview();
        else
            ShowMessage(0, tr("Configuration Failed."));
        return;
    }
    // On a multi-channel device the fixed areas follow the checkboxes and the name edit, and the
    // preview is refreshed before the device write; a failed write only shows a message.
    EncodeCfgRules::FixedOsdAreas fixedAreas;
    fixedAreas.showName = m_pUi->oShowNameCbx->isChecked();
    fixedAreas.name = m_pUi->oNvrCamnameEdit->text();
    fixedAreas.showTime = m_pUi->oTimeCbx->isChecked();
    fixedAreas.peopleCount = m_bPeopleCount != 0;
    fixedAreas.showCount = m_pUi->oPeocountCbx->isChecked();
    EncodeCfgRules::ApplyFixedOsdContent(m_osdContent, m_areaPos, values, fixedAreas);
    ShowOsdAreasInPreview();
    if (Svc()->DevSetOsdContentInfo(m_nChnId, m_osdContent) != 0)
        ShowMessage(0, tr("Configuration Failed."));
}

// Text that is not a number reads as 0. An unchanged position returns early, so editingFinished
// firing again sends nothing.
void CDevEncodeCfg::OnCurAreaPosChanged()
{
    if (m_nCurArea < 0 || m_nCurArea >= kOsdRows)
        return;
    const QPoint pos(m_pUi->XAxisEdit->text().toInt(), m_pUi->YAxisEdit->text().toInt());
    if (pos == m_areaPos[m_nCurArea])
        return;
    m_pUi->oLivePlayWidget->SetAreaPos(ulong(m_nCurArea), pos);
    m_areaPos[m_nCurArea] = pos;
    onContentChanged();
}

// Takes an area in device units, as CVideoWidget's sigAreaPosChanged carries it. If that area is
// the one in the form, its edits are updated too; setText does not emit editingFinished, so
// OnCurAreaPosChanged does not run again.
void CDevEncodeCfg::OnAreaPosChanged(ulong area, QPoint position)
{
    if (area >= ulong(kOsdRows) || position == m_areaPos[area])
        return;
    if (qint64(area) == m_nCurArea) {
        m_pUi->XAxisEdit->setText(QStringLiteral("%1").arg(position.x()));
        m_pUi->YAxisEdit->setText(QStringLiteral("%1").arg(position.y()));
    }
    m_areaPos[area] = position;
    onContentChanged();
}

// The alignment is kept per area, and onStyleChanged then sends the whole style with it.
void CDevEncodeCfg::OnAreaAlignChanged()
{
    if (m_nCurArea < 0 || m_nCurArea >= kOsdRows)
        return;
    m_osdStyle.nAlign[m_nCurArea] = m_pUi->oAlignCombo->currentData().toInt();
    onStyleChanged();
}

// Sends the whole style record, alignments included, each time any one style control changes.
void CDevEncodeCfg::onStyleChanged()
{
    Ui_CDevEncodeCfg& u = *m_pUi;
    // A combo without a current item keeps the code the device reported.
    if (u.oDateFmtCombo->currentIndex() >= 0)
        m_osdStyle.nDateFormat = u.oDateFmtCombo->currentData().toInt();
    if (u.oTimeFmtCombo->currentIndex() >= 0)
        m_osdStyle.nTimeFormat = u.oTimeFmtCombo->currentData().toInt();
    if (m_osdCaps.bFontSize && u.oFontSizecombo->currentIndex() >= 0)
        m_osdStyle.nFontSize = u.oFontSizecombo->currentData().toInt();
    if (Svc()->DevSetOsdContentStyleInfo(m_nChnId, m_osdStyle) != 0)
        ShowMessage(0, tr("Configuration Failed."));
}

// The checkboxes carry no value of their own here; onContentChanged reads their state for the
// fixed areas.
void CDevEncodeCfg::onShowNameStateChanged() { onContentChanged(); }
void CDevEncodeCfg::onTimeStateChanged() { onContentChanged(); }
void CDevEncodeCfg::onPeocountStateChanged() { onContentChanged(); }

// While the name is hidden an edit is not sent; the text stays in the edit, and the next write
// through onContentChanged, such as ticking the box, picks it up.
void CDevEncodeCfg::onEditingFinished()
{
    if (m_pUi->oShowNameCbx->isChecked())
        onContentChanged();
}
