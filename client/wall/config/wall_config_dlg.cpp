/*
 * Edits one video wall, new or stored, of the kind it is opened with: its name, grid size, output
 * format and the decoding outputs bound to each screen. The decoder panel supplies outputs and
 * format changes, and the wall grid holds the bindings, which are copied into m_wall only on OK.
 * For DX walls the format list comes from the chosen device's capability; for other kinds it is
 * rebuilt from the output modes of online matching decoders. OK checks the input, stores the wall
 * through the service, saves the grid's splice windows and accepts only after a successful store.
 */
#include "wall/config/wall_config_dlg.h"

#include "ui_wall_config_dlg.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/video_fmt_text.h"
#include "wall/wall_config_rules.h"
#include "wall/config/wall_info.h"

#include "common_util.h"
#include "service_manager.h"

#include <QListView>

#include <algorithm>

namespace {
// Devices whose outputs feed DC and card walls: DC decoders and decoding cards.
constexpr int kWallCfgDcTypes = 0x20c;

// One batch item per record, carrying its id.
template<class Record, class IdOf>
std::list<CBatchTaskResult> wallCfgItems(const std::list<Record>& records, IdOf idOf)
{
    // Only m_llId is set on each item; the other fields keep their defaults. The list keeps the
    // order of the records.
    std::list<CBatchTaskResult> items;
    for (const Record& r : records) {
        CBatchTaskResult item;
        item.m_llId = idOf(r);
        items.push_back(item);
    }
    return items;
}
} // namespace

WallConfigDlg::WallConfigDlg(int kind, WallScene* scene, WALL_ID wallId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallConfigDlg)
    , m_kind(kind)
    , m_adding(wallId == -1)
    , m_scene(scene)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oNameEdit->SetEditType(1, 20, 1);
    m_wall.kind = kind;
    m_wall.wallId = wallId;
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oWallWnd->setObjectName(QStringLiteral("wallwnd_background"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->cbxResolution->setView(new QListView(ui->cbxResolution));
    ui->cbAutoBind->setChecked(true);

    // The connections are made before SetMode and the first loads below, so changes the panel
    // reports during setup already reach this dialog and the grid.
    connect(ui->oDecodePanel, &DecoderPanel::adu_changed, this, &WallConfigDlg::OnADUDevChanged);
    // Queued, so the format list is rebuilt from the event loop after the panel's own handling
    // returns, not inside it.
    connect(ui->oDecodePanel, &DecoderPanel::update_signal, this, &WallConfigDlg::addDCResolution,
            Qt::QueuedConnection);
    // Direct, so the grid's slot runs inside the panel's emit and its work is done by the time the
    // emit returns.
    connect(ui->oDecodePanel, &DecoderPanel::get_decchn_status, ui->oWallWnd, &WallWnd::GetChannelStatus,
            Qt::DirectConnection);
    connect(ui->oConfigCtrl->unbindButton(), &QPushButton::clicked, this, &WallConfigDlg::OnUnbindAll);
    connect(ui->oConfigCtrl->bindAllButton(), &QPushButton::clicked, this, &WallConfigDlg::OnBindAll);
    connect(ui->btnEdit, &QPushButton::clicked, this, &WallConfigDlg::OnEditWall);
    connect(ui->cbxResolution, QOverload<int>::of(&QComboBox::activated), this,
            &WallConfigDlg::OnResolutionChanged);
    connect(ui->oWallWnd, &WallWnd::bind_status_changed, ui->oDecodePanel, &DecoderPanel::OnChnStatusChanged);

    ui->oDecodePanel->SetMode(kind, m_adding);
    // DX walls get their format list from the chosen device in OnADUDevChanged; the other kinds
    // get the merged list of the online decoders now.
    if (kind != WALL_KIND_DX)
        addDCResolution();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_adding) {
        makeDefaultName();
        m_wall.columns = 2;
        m_wall.rows = 2;
        // A new DX wall starts sized to the number of decoding outputs the panel shows, and is
        // auto-bound below once the grid has this size.
        if (kind == WALL_KIND_DX) {
            std::list<qlonglong> outputs;
            ui->oDecodePanel->GetVisibleDecodeChannels(outputs);
            CCommonUtil::GetDefaultWallLayout(int(outputs.size()), m_wall.rows, m_wall.columns);
        }
    } else {
        svc->VideoWallGetWall(wallId, m_wall);
        if (kind == WALL_KIND_DX) {
            // OnADUDevChanged clears and refills the format list, so the stored format is selected
            // after it; with m_adding false it keeps the stored size and bindings.
            ui->oDecodePanel->SelectAdu(m_wall.decoderId);
            OnADUDevChanged(m_wall.decoderId);
        }
        selectResolution(m_wall.videoFmt);
        ui->oDecodePanel->SetOutputMode(m_wall.videoFmt);
    }
    ui->oNameEdit->setText(QString::fromStdString(m_wall.name));
    showSize();
    ui->oWallWnd->setWallInfo(m_wall);
    ui->oWallWnd->setSpliceEditable(true);
    updateEditButton();
    ui->oConfigCtrl->showBindButtons();
    if (m_adding && kind == WALL_KIND_DX)
        autoBind();
    else if (!m_adding)
        ui->oWallWnd->reloadSceneWnds();
}

WallConfigDlg::~WallConfigDlg()
{
    delete ui;
}

void WallConfigDlg::showSize()
{
    ui->labelRow->setText(QString::number(m_wall.rows));
    ui->labelColumn->setText(QString::number(m_wall.columns));
}

void WallConfigDlg::selectResolution(int format)
{
    ui->cbxResolution->setCurrentIndex(ui->cbxResolution->findData(format));
}

int WallConfigDlg::selectedResolution(int none) const
{
    // With no current item the caller's fallback is returned, e.g. 0 here and 27 in OnEditWall and
    // OK.
    return ui->cbxResolution->currentIndex() < 0 ? none : ui->cbxResolution->currentData().toInt();
}

void WallConfigDlg::makeDefaultName()
{
    std::list<CVideoWallInfo> walls;
    CServiceManager::GetInstance()->VideoWallGetList(walls);
    WallConfigRules::defaultName(walls, m_wall.name);
}

void WallConfigDlg::addDCResolution()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    if (svc->DevGetDeviceList(DEV_KIND_DECODE, ids) != 0)
        return;
    std::list<std::vector<int>> perOutput;
    for (long long id : ids) {
        CDeviceBean device;
        // A device is skipped when it cannot be read, shares no type bit with the mask, or is not
        // online; a failed output list skips only that device.
        if (svc->DevGetElement(id, device) != 0 || (device.deviceType & kWallCfgDcTypes) == 0
            || !WallConfigRules::isOnlineState(device.status))
            continue;
        std::list<CChannelBean> outputs;
        if (svc->DevGetChannelList(id, CHN_DECODE, 0, outputs) != 0)
            continue;
        for (const CChannelBean& output : outputs)
            perOutput.push_back(output.outputModes);
    }
    // The current format is kept across the rebuild. When nothing was selected the fallback 0 is
    // looked up, which selects format 0 if it is listed and otherwise leaves no selection.
    const int remembered = selectedResolution(0);
    ui->cbxResolution->clear();
    for (int format : WallConfigRules::mergeFormats(perOutput))
        ui->cbxResolution->addItem(videoFmtText(format), format);
    ui->cbxResolution->setCurrentIndex(remembered < 0 ? -1 : ui->cbxResolution->findData(remembered));
}

void WallConfigDlg::addADUResolution(DEV_ID device)
{
    CADUCapability cap;
    CServiceManager::GetInstance()->DxDevGetCap(device, cap);
    ui->cbxResolution->clear();
    std::vector<int> formats(cap.outputFormats.begin(), cap.outputFormats.end());
    // Sorted by format value, so the list order does not depend on the order the capability
    // reports.
    std::sort(formats.begin(), formats.end());
    for (int format : formats)
        ui->cbxResolution->addItem(videoFmtText(format), format);
}

void WallConfigDlg::OnADUDevChanged(DEV_ID device)
{
    addADUResolution(device);
    std::list<CChannelBean> outputs;
    CServiceManager::GetInstance()->DevGetChannelList(device, CHN_DECODE, 0, outputs);
    // With no outputs nothing is selected; otherwise the first output's current format is chosen.
    if (outputs.empty())
        ui->cbxResolution->setCurrentIndex(-1);
    else
        selectResolution(outputs.front().outputFmt);
    m_wall.decoderId = device;
    // An edited wall only follows the new device's format list; its size and bindings are kept.
    if (!m_adding)
        return;
    // For a new wall the bindings are dropped before the size changes, then the size is rederived
    // from the new device's output count and the stored maps are emptied to match.
    ui->oWallWnd->unbindAll();
    CCommonUtil::GetDefaultWallLayout(int(outputs.size()), m_wall.rows, m_wall.columns);
    m_wall.bindMap.clear();
    m_wall.outputModeMap.clear();
    // 0 when the device has no outputs, since nothing is selected then.
    m_wall.videoFmt = selectedResolution(0);
    showSize();
    ui->oWallWnd->setWallInfo(m_wall);
    updateEditButton();
    if (ui->cbAutoBind->isChecked())
        autoBind();
}

void WallConfigDlg::updateEditButton()
{
    bool aduOnline = false;
    // The device's online state is read only for a new DX wall; every other case passes false to
    // the rule.
    if (m_kind == WALL_KIND_DX && m_adding) {
        CDeviceBean adu;
        aduOnline = CServiceManager::GetInstance()->DevGetElement(m_wall.decoderId, adu) == 0
                    && WallConfigRules::isOnlineState(adu.status);
    }
    ui->btnEdit->setVisible(WallConfigRules::sizeEditable(m_kind, m_adding, aduOnline));
}

void WallConfigDlg::autoBind()
{
    std::list<qlonglong> visible;
    ui->oDecodePanel->GetVisibleDecodeChannels(visible);
    // The panel's ids are copied into the list type the grid takes.
    ui->oWallWnd->bindAll(std::list<CHN_ID>(visible.begin(), visible.end()));
}

void WallConfigDlg::OnResolutionChanged(int index)
{
    if (index < 0)
        return;
    // For non-DX walls every binding is dropped before the new format is applied; auto-bind below
    // rebinds the visible outputs when it is checked.
    if (m_kind != WALL_KIND_DX)
        ui->oWallWnd->unbindAll();
    const int format = ui->cbxResolution->itemData(index).toInt();
    ui->oDecodePanel->SetOutputMode(format);
    ui->oWallWnd->setWallResolution(format);
    // Only a new wall with an irregular edge has its LED sizes checked against the pixel size of
    // the new format.
    if (m_wall.irregularEdge != 0 && m_adding) {
        int width = 0;
        int height = 0;
        CCommonUtil::GetRealPixel(format, width, height);
        if (WallConfigRules::lowerLedSizes(m_wall, width, height)) {
            m_wall.videoFmt = format;
            // The grid's current bindings are copied into m_wall first, so passing the info back
            // to the grid keeps them.
            ui->oWallWnd->getBindMap(m_wall.bindMap);
            ui->oWallWnd->setWallInfo(m_wall);
        }
    }
    if (m_kind != WALL_KIND_DX && ui->cbAutoBind->isChecked())
        autoBind();
}

void WallConfigDlg::OnEditWall()
{
    // The labels hold the size shown to the user, so they, not m_wall, seed the size dialog.
    m_wall.rows = ui->labelRow->text().toInt();
    m_wall.columns = ui->labelColumn->text().toInt();
    m_wall.videoFmt = selectedResolution(27);
    CADUCapability cap;
    CServiceManager::GetInstance()->VideoWallGetCap(m_wall, cap);
    WallInfo size(m_wall, cap, this);
    // A cancelled size dialog leaves the wall and its bindings as they were.
    if (size.exec() != QDialog::Accepted)
        return;
    size.fillWallInfo(m_wall);
    // A new size invalidates every binding, so the grid and both stored maps are cleared before
    // the new size is applied.
    ui->oWallWnd->unbindAll();
    m_wall.bindMap.clear();
    m_wall.outputModeMap.clear();
    ui->oWallWnd->setWallInfo(m_wall);
    showSize();
    if (ui->cbAutoBind->isChecked())
        autoBind();
}

void WallConfigDlg::OnUnbindAll()
{
    ui->oWallWnd->unbindAll();
}

void WallConfigDlg::OnBindAll()
{
    // Unbinding first makes the rebind start from an empty grid instead of adding to old bindings.
    ui->oWallWnd->unbindAll();
    autoBind();
}

void WallConfigDlg::OnBindChannel(bool bind, CHN_ID channel)
{
    ui->oWallWnd->bindChannel(bind, channel);
}

void WallConfigDlg::on_btnOK_clicked()
{
    // Checks run in order and stop at the first failure: format, then name, then at least one
    // binding.
    if (ui->cbxResolution->currentIndex() < 0) {
        PopInfo::Show(0, tr("Please select resolution."));
        return;
    }
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the video wall name."));
        return;
    }
    m_wall.name = ui->oNameEdit->text().toStdString();
    m_wall.rows = ui->labelRow->text().toInt();
    m_wall.columns = ui->labelColumn->text().toInt();
    m_wall.videoFmt = selectedResolution(27);
    // The bindings and output modes are read back from the grid only now; until OK they live only
    // in the grid.
    ui->oWallWnd->getBindMap(m_wall.bindMap);
    ui->oWallWnd->getOutputModeMap(m_wall.outputModeMap);
    if (m_wall.bindMap.empty()) {
        PopInfo::Show(0, tr("Please bind decoding channel(s)."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    int result = 0;
    if (m_adding) {
        result = svc->VideoWallAddWall(m_wall);
    } else {
        // An edit is stored only after the existence check returns 0; any non-zero code from
        // either call is shown below and the dialog stays open.
        result = svc->VideoWallCheckWallExist(m_wall);
        if (result == 0)
            result = svc->VideoWallEditWall(m_wall);
        // Windows and LEDs of a DX or card wall go only once the edit is stored, so a refused
        // edit keeps them.
        if (result == 0 && m_kind != WALL_KIND_DC) {
            DeletedAllWndAndLed();
            ui->oWallWnd->reloadSceneWnds();
        }
    }
    if (result != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    // Splice windows are saved only after the wall itself was stored.
    ui->oWallWnd->saveSpliceWnds(m_wall.wallId, 1);
    accept();
}

void WallConfigDlg::on_btnCancel_clicked()
{
    reject();
}

void WallConfigDlg::DeletedAllWndAndLed()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneWndBean> wnds;
    svc->VideoWallGetSceneWndList(m_wall.wallId, wnds);
    // Windows are removed in one batch request keyed by window id; LEDs follow in a second batch
    // keyed by LED id.
    if (!wnds.empty()) {
        std::list<CBatchTaskResult> items =
            wallCfgItems(wnds, [](const CVideoWallSceneWndBean& w) { return (long long)w.wndId; });
        svc->VideoWallDelSceneWnd(m_wall.wallId, items);
    }
    std::list<CVideoWallLEDBean> leds;
    svc->VideoWallGetLEDList(m_wall.wallId, leds);
    std::list<CBatchTaskResult> items =
        wallCfgItems(leds, [](const CVideoWallLEDBean& led) { return (long long)led.ledId; });
    svc->VideoWallDelLED(m_wall.wallId, items);
}
