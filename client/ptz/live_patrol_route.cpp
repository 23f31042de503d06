/*
 * An editor for one PTZ patrol route: a number, a name and rows that each hold a preset to visit
 * and a dwell time, with a preview pane beside the table. LoadRoute uses lChnId, bEdit and
 * strRoute to read the channel's presets and, for an existing route, its points into rows. Each
 * row lives both in m_rows and as cell widgets of the table at the same index, with m_rowCount
 * tracking the count. Reordering swaps row contents instead of moving widgets. OK checks the input
 * against a fresh route list, gathers the points, then adds or modifies the route and emits
 * getPatrolList, sendCruiseInfo and closeDlg.
 */
#include "ptz/live_patrol_route.h"
#include "ui_live_patrol_route.h"

#include "common/custom_edit.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "ptz/preset_cmb_in_tab_wgt.h"
#include "ptz/ptz_rules.h"
#include "ptz/table_row_data.h"
#include "service_manager.h"
#include "video/video_play.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMap>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <array>

namespace {

CServiceManager* RouteSvc()
{
    return CServiceManager::GetInstance();
}

// The add button stops at this many rows, and CollectTracks never saves more.
constexpr int kRouteMaxRows = 32;
// The same screen index goes to the preview pane and to AvSetScreenWnd, which ties the pane's
// handle to that screen.
constexpr int kRoutePreviewScreen = 8;

} // namespace

LivePatrolRoute::LivePatrolRoute(QWidget* parent) : QDialog(parent), ui(new Ui::LivePatrolRoute)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->oName->SetEditType(2, 20, 1);
    // "[" and "]" would break the route text "3[Name]" the panel lists and parses.
    ui->oName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^/\\\\:*?'\"<>|%&\\[\\]]{0,20}")), this));
    // The edit's own digits-only validator stays: it lets a too large number be typed and
    // clamps it when editing finishes, where an integer validator would keep it unfinished.
    ui->oNumber->SetNumberRange(15, 1, nullptr);

    ui->tableWidget->setColumnCount(4);
    ui->tableWidget->setHorizontalHeaderLabels(
        {QStringLiteral("\u221A"), tr("Go to Preset"), tr("Pause(s)"), tr("Operation")});
    const int widths[] = {55, 200, 122, 115};
    for (int c = 0; c < 4; ++c)
        SetColumnWidth(ui->tableWidget, c, widths[c]);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    ui->tableWidget->verticalHeader()->hide();

    ui->btnAddRoute->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                              QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->btnNewPreset->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                               QStringLiteral(":/pic/button/add_active.png"), QString());
    ui->btnDelRoute->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                              QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->btnTop->SetIcons(QStringLiteral(":/pic/button/top.png"), QString(), QString());
    ui->btnUp->SetIcons(QStringLiteral(":/pic/button/up.png"), QString(), QString());
    ui->btnDown->SetIcons(QStringLiteral(":/pic/button/down.png"), QString(), QString());
    ui->btnBottom->SetIcons(QStringLiteral(":/pic/button/bottom.png"), QString(), QString());

    ui->btnCancel->setObjectName(QStringLiteral("btnCruiseCancel"));
    ui->btnOk->setObjectName(QStringLiteral("btnCruiseOk"));
    ui->line->setObjectName(QStringLiteral("VerLine"));
    ui->line_2->setObjectName(QStringLiteral("HorLine"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackground8"));
    ui->widgetTitle->SetTitle(tr("Add Patrol"));
    // Closing by the title bar is Cancel.
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, [this] { emit ui->btnCancel->clicked(); });
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &LivePatrolRoute::OnMaxDialog);

    ui->btnPreview->setCheckable(true);
    ui->btnPreview->setChecked(true);
    ui->btnPreview->setObjectName(QStringLiteral("btnCruisePreview"));
    m_pane = new VideoPlay(true, 0, kRoutePreviewScreen, this, 3);
    m_paneHandle = m_pane->GetPlayHwnd();
    // The library reads a whole grid's 64 handles: the pane is the first, the rest none.
    std::array<N_HWND, 64> handles{};
    handles[0] = m_paneHandle;
    RouteSvc()->AvSetScreenWnd(kRoutePreviewScreen, handles.data());
    ui->splitter->addWidget(m_pane);

    ui->label_layout->hide();
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &LivePatrolRoute::OnWidgetHeaderClicked);
}

LivePatrolRoute::~LivePatrolRoute()
{
    // The row records in m_rows are freed here.
    qDeleteAll(m_rows);
    delete ui;
}

void LivePatrolRoute::ShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, "", -1, ""));
}

void LivePatrolRoute::keyPressEvent(QKeyEvent* event)
{
    event->ignore(); // neither Escape nor Return ends the editor
}

void LivePatrolRoute::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(event);
}

// ---- loading ----

void LivePatrolRoute::LoadRoute()
{
    // In edit mode the route number is fixed; only the name and points change.
    if (bEdit == 1)
        ui->oNumber->setEnabled(false);
    m_presets.clear();
    CDeviceBean device;
    RouteSvc()->DevGetElement(lChnId, device);
    // For these two device types the number field only accepts 1 to 4.
    if (device.deviceType == 36865 || device.deviceType == 36871) {
        ui->oNumber->SetNumberRange(4, 1, nullptr);
    }
    // A nonzero return is an error code, shown as text; the dialog then loads nothing more.
    if (const int rc = RouteSvc()->PtzGetPresetList(lChnId, m_presets)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Cleared before parsing, so a new or unparsable route has no loaded number. Then -1 never
    // equals an entered number, and OK compares names against the device list.
    m_loadedName = QString();
    m_loadedNumber = -1;
    int number = 0;
    QString name;
    // strRoute has the form "3[Name]". Without a '[' or a parsable item the editor starts empty.
    if (strRoute.isEmpty() || !strRoute.contains(QLatin1Char('['))
        || !PtzRules::ParseItemText(strRoute, number, name))
        return;
    m_loadedName = name;
    m_loadedNumber = number;
    ui->oName->setText(name);
    // The number field gets the text before '[' as written, not the parsed number.
    ui->oNumber->setText(strRoute.section(QLatin1Char('['), 0, 0));
    CCruiseBean route;
    route.m_nId = number;
    route.m_strName = name.toUtf8().toStdString();
    if (const int rc = RouteSvc()->PtzGetCruise(lChnId, route)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    FillTable(route);
    // The loaded route is kept after the table is filled; an error from PtzGetCruise leaves it
    // unset.
    m_loadedRoute = route;
}

void LivePatrolRoute::FillTable(const CCruiseBean& route)
{
    qDeleteAll(m_rows);
    m_rows.clear();
    m_rowCount = 0;
    ui->tableWidget->setRowCount(0);
    for (const CTrackBean& point : route.m_tracks) {
        // Points whose preset lies outside 1 to 255 get no row.
        if (point.m_nPresetNo < 1 || point.m_nPresetNo > 255)
            continue;
        auto* row = new TableRowData;
        row->channel = lChnId;
        row->FillPresets(m_presets);
        for (int i = 0; i < row->presetCmb->count(); ++i)
            if (row->presetCmb->itemText(i).section(QLatin1Char('['), 0, 0).toInt() == point.m_nPresetNo) {
                row->presetCmb->setCurrentIndex(i);
                break;
            }
        row->dwellEdit->setText(QString::number(point.m_nDwell));
        AddRow(row);
    }
}

void LivePatrolRoute::AddRow(TableRowData* row)
{
    m_rows.append(row);
    // Inserting at m_rowCount appends, so table row i stays m_rows[i].
    InsertRow(row, m_rowCount);
    ++m_rowCount;
}

void LivePatrolRoute::InsertRow(TableRowData* row, int r)
{
    // Scrolling to the top before inserting, then to the new row, brings the added row into view.
    ui->tableWidget->verticalScrollBar()->setValue(0);
    ui->tableWidget->insertRow(r);
    ui->tableWidget->setCellWidget(r, 0, row->checkBox);
    ui->tableWidget->setCellWidget(r, 1, row->presetCmb);
    ui->tableWidget->setCellWidget(r, 2, row->dwellEdit);
    auto* go = new QPushButton;
    go->setObjectName(QStringLiteral("btnOperator_pre"));
    auto* layout = new QHBoxLayout(row->operationWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(go, 0, Qt::AlignCenter);
    ui->tableWidget->setCellWidget(r, 3, row->operationWidget);
    ui->tableWidget->verticalScrollBar()->setValue(r);
    // The button's row is found later from its position, not captured here, so it stays correct
    // after deletions.
    connect(go, &QPushButton::clicked, this, &LivePatrolRoute::OnBtnOpreation);
}

// ---- rows ----

void LivePatrolRoute::on_btnAddRoute_clicked()
{
    if (m_rowCount >= kRouteMaxRows) {
        ShowError(tr("Up to 32 presets are allowed."));
        return;
    }
    auto* row = new TableRowData;
    row->channel = lChnId;
    row->FillPresets(m_presets);
    AddRow(row);
}

void LivePatrolRoute::on_btnDelRoute_clicked()
{
    bool any = false;
    // Nothing is deleted unless at least one row is checked.
    for (TableRowData* row : m_rows)
        any = any || row->checkBox->isChecked();
    if (!any) {
        ShowError(tr("Please select at least one item."));
        return;
    }
    // Rows are removed from the end so the indices still to be visited keep pointing at the same
    // rows in both the table and m_rows.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (!m_rows.at(i)->checkBox->isChecked())
            continue;
        ui->tableWidget->removeRow(i); // deletes the row's widgets
        delete m_rows.takeAt(i);
        --m_rowCount;
    }
}

int LivePatrolRoute::CheckedRow() const
{
    // Returns the index only when exactly one row is checked; none or several give -1.
    int checked = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rows.at(i)->checkBox->isChecked())
            continue;
        if (checked != -1)
            return -1;
        checked = i;
    }
    return checked;
}

// Each value a means swap rows a and a + 1, in list order. MoveTop from row 3 gives 2, 1, 0 and
// bubbles the row to the top. MoveBottom from row 1 of 4 gives 1, 2, ending at row 3. A move
// already at its edge gives an empty list.
QList<int> LivePatrolRoute::MoveSwaps(RowMove op, int checked, int rows)
{
    QList<int> swaps;
    switch (op) {
    case MoveUp:
        if (checked > 0 && checked < rows)
            swaps << checked - 1;
        break;
    case MoveDown:
        if (checked >= 0 && checked <= rows - 2)
            swaps << checked;
        break;
    case MoveTop:
        for (int a = checked - 1; a >= 0; --a)
            swaps << a;
        break;
    case MoveBottom:
        for (int a = checked; a >= 0 && a <= rows - 2; ++a)
            swaps << a;
        break;
    }
    return swaps;
}

void LivePatrolRoute::SelectPreset(QComboBox* combo, const QVariant& preset, const QString& text)
{
    if (!preset.isValid()) {
        // An invalid preset clears the selection, mirroring a row that had none.
        combo->setCurrentIndex(-1);
        return;
    }
    int index = combo->findData(preset);
    // A preset missing from this combo's own list is added to it, so the swap never loses a
    // preset.
    if (index == -1) {
        combo->addItem(text, preset);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void LivePatrolRoute::SwapRows(int a, int b)
{
    TableRowData* x = m_rows.at(a);
    TableRowData* y = m_rows.at(b);
    const bool xChecked = x->checkBox->isChecked();
    // The check mark travels with the content, so further moves act on the same row contents.
    x->checkBox->setChecked(y->checkBox->isChecked());
    y->checkBox->setChecked(xChecked);
    // Each row keeps its own preset list, which may differ from the other's: move the preset
    // itself, not its position in the list.
    const QString xText = x->presetCmb->currentText();
    const QVariant xData = x->presetCmb->currentData();
    const int xIndex = x->presetCmb->currentIndex();
    SelectPreset(x->presetCmb, y->presetCmb->currentIndex() == -1 ? QVariant()
                                                                  : y->presetCmb->currentData(),
                 y->presetCmb->currentText());
    // x's values were saved before x changed, so y gets x's old preset.
    SelectPreset(y->presetCmb, xIndex == -1 ? QVariant() : xData, xText);
    const QString xDwell = x->dwellEdit->text();
    x->dwellEdit->setText(y->dwellEdit->text());
    y->dwellEdit->setText(xDwell);
}

void LivePatrolRoute::MoveChecked(RowMove op)
{
    const int checked = CheckedRow();
    if (checked == -1) {
        ShowError(tr("Please select one item."));
        return;
    }
    // MoveSwaps returns an empty list at an edge, so nothing moves and no message is shown.
    for (int a : MoveSwaps(op, checked, m_rows.size()))
        SwapRows(a, a + 1);
}

void LivePatrolRoute::on_btnUp_clicked() { MoveChecked(MoveUp); }
void LivePatrolRoute::on_btnDown_clicked() { MoveChecked(MoveDown); }
void LivePatrolRoute::on_btnTop_clicked() { MoveChecked(MoveTop); }
void LivePatrolRoute::on_btnBottom_clicked() { MoveChecked(MoveBottom); }

void LivePatrolRoute::OnWidgetHeaderClicked(int section)
{
    if (section != 0)
        return;
    // If every row is checked, the header click unchecks all; otherwise it checks all. With no
    // rows nothing happens.
    bool all = true;
    for (TableRowData* row : m_rows)
        all = all && row->checkBox->isChecked();
    for (TableRowData* row : m_rows)
        row->checkBox->setChecked(!all);
}

void LivePatrolRoute::OnBtnOpreation()
{
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button || !button->parentWidget())
        return;
    // The row is found where the button's parent, the operation cell, sits in the table.
    const QModelIndex index =
        ui->tableWidget->indexAt(button->parentWidget()->frameGeometry().topLeft());
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    PresetCmbInTabWgt* combo = m_rows.at(index.row())->presetCmb;
    // The flag tells the receiver whether the row has a preset selected at all.
    emit prePresetId(combo->currentData().toInt(), combo->currentIndex() != -1);
}

void LivePatrolRoute::on_btnNewPreset_clicked()
{
    emit newPreset(this);
    m_presets.clear();
    // Only m_presets is reloaded, so rows added later fill their combos from the new list.
    RouteSvc()->PtzGetPresetList(lChnId, m_presets);
}

// ---- saving ----

bool LivePatrolRoute::CollectTracks()
{
    m_tracks.clear();
    // At most 32 points are collected, in row order, with the row index as the point index.
    for (int i = 0; i < m_rowCount && i < kRouteMaxRows; ++i) {
        TableRowData* row = m_rows.at(i);
        // One row without a preset cancels the save.
        if (row->presetCmb->currentText().isEmpty()) {
            ShowError(tr("The preset cannot be empty."));
            return false;
        }
        CTrackBean point;
        const int preset = row->presetCmb->currentData().toInt();
        if (preset >= 1 && preset <= 255) {
            point.m_nIndex = i;
            // An empty dwell takes the field's minimum: a patrol never stays 0 s.
            point.m_nDwell = row->dwellEdit->text().isEmpty() ? 5 : row->dwellEdit->text().toInt();
            point.m_nPresetNo = preset;
            point.m_nReserved = 0;
        }
        m_tracks.push_back(point);
    }
    return true;
}

bool LivePatrolRoute::RefreshRouteList()
{
    std::list<CCruiseBean> routes;
    // Each OK reads a fresh list, so a route added elsewhere since loading is seen.
    if (const int rc = RouteSvc()->PtzGetCruiseList(lChnId, routes)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    m_routes = routes;
    return true;
}

bool LivePatrolRoute::CheckPatrolIdle()
{
    CCruiseStatus status;
    if (const int rc = RouteSvc()->GetCruiseStatus(lChnId, status)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    // A running patrol or one being recorded blocks saving.
    if (status.m_nRunning || status.m_nRecording) {
        ShowError(tr("Cannot preview or save settings during a patrol or when a patrol route is being recorded."));
        return false;
    }
    return true;
}

void LivePatrolRoute::ClosedByMissingRoute()
{
    // on_btnCancel_clicked reads this flag after the route was found missing.
    m_closedByMissing = true;
    emit getPatrolList();
    accept();
    emit closeDlg();
}

void LivePatrolRoute::on_btnOk_clicked()
{
    if (!CheckPatrolIdle())
        return;
    // A number that does not parse gives 0 and fails the range check.
    const int number = ui->oNumber->text().toInt();
    const QString name = ui->oName->text();
    if (number < 1 || number > 15) {
        ShowError(tr("Please enter the route number."));
        return;
    }
    if (!RefreshRouteList())
        return;
    QMap<int, QString> names;
    QStringList allNames;
    for (const CCruiseBean& r : m_routes) {
        names.insert(r.m_nId, QString::fromUtf8(r.m_strName.c_str()));
        allNames << QString::fromUtf8(r.m_strName.c_str());
    }
    // A new route needs a free number; an edited one keeps its own.
    if (bEdit == 0 && names.contains(number)) {
        ShowError(tr("The route number already exists. Please try another one."));
        return;
    }
    if (name.isEmpty()) {
        ShowError(tr("Please enter the route name."));
        return;
    }
    // The name the route may keep: when editing route 3, loaded as Gate, keeping Gate passes even
    // though it is in the list, but taking another route's name fails.
    const QString own = number == m_loadedNumber ? m_loadedName : names.value(number);
    if (name != own && allNames.contains(name)) {
        ShowError(tr("The route name already exists. Please try another one."));
        return;
    }
    // This counts rows, so empty rows pass here and CollectTracks catches them.
    if (m_rowCount < 2) {
        ShowError(tr("A patrol route must include at least two presets."));
        return;
    }
    if (!CollectTracks())
        return;
    CCruiseBean route;
    route.m_nId = number;
    route.m_strName = name.toUtf8().toStdString();
    route.m_tracks = m_tracks;
    // bEdit picks between adding and modifying; the same bean feeds both.
    const int rc = bEdit == 0 ? RouteSvc()->PtzAddCruise(lChnId, route)
                              : RouteSvc()->PtzModifyCruise(lChnId, route);
    if (rc) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        if (rc == SVC_ERR_CRUISE_NOT_EXIST && bEdit != 0)
            ClosedByMissingRoute(); // the panel may destroy the editor now
        return;
    }
    // The list refresh and route number are sent before accept and closeDlg.
    emit getPatrolList();
    emit sendCruiseInfo(number);
    accept();
    emit closeDlg();
}

void LivePatrolRoute::on_btnCancel_clicked()
{
    // Cancel records the typed number; a preview is stopped only when it is nonzero.
    m_routeNumber = ui->oNumber->text().toInt();
    if (m_routeNumber != 0 && m_previewing) {
        m_previewing = 0;
        // ClosedByMissingRoute has already emitted closeDlg, so it is not emitted again when
        // stopping fails.
        if (!OnStopPreview() && m_closedByMissing)
            return;
    }
    emit closeDlg();
}

void LivePatrolRoute::OnMaxDialog()
{
    // The same button toggles maximised and normal; the tip label widens to 840 px while
    // maximised.
    if (m_maximised) {
        ui->label_layout->hide();
        ui->label_tip->setFixedSize(480, 30);
        showNormal();
        m_maximised = 0;
    } else {
        ui->label_layout->show();
        ui->label_tip->setFixedSize(840, 30);
        showMaximized();
        m_maximised = 1;
    }
}
