/*
 * Lists decoding devices and their outputs in a tree model for wall editing. LoadDecoders reads
 * every decoding device into m_decoders. SetMode then either rebuilds the tree from the decoders
 * that acceptDecoder lets through, or fills the ADU combo box and shows the chosen ADU's outputs.
 * Service events arrive on another thread, bump an atomic counter and queue update_signal, so a
 * burst ends in one OnUpdate on the UI thread. Every rebuild runs between BeginUpdate and
 * EndUpdate and then reapplies the kept keyword.
 */
#include "tree/decoder_panel.h"
#include "ui_decoder_panel.h"

#include "common/search_edit.h"
#include "tree/tree_item.h"
#include "tree/tree_node_records.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QListView>
#include <QThread>

#include <algorithm>

namespace {

const int kDeviceBits = 4 | 8 | 512;
const int kDecardType = 512;
const int kAduType = 128;
const int kAduDecoderType = 129;

// Both ADU type codes count; FillAduCombo offers only these devices.
bool isAdu(const CDeviceBean& device)
{
    return device.deviceType == kAduType || device.deviceType == kAduDecoderType;
}

} // namespace

DecoderPanel::DecoderPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DecoderPanel)
    , m_model(nullptr)
{
    ui->setupUi(this);
    // A list view of its own, so that the style sheet reaches the pop-up list.
    ui->cbxDevType->setView(new QListView(ui->cbxDevType));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DecoderPanel::on_Filter);
    connect(ui->cbxDevType, QOverload<int>::of(&QComboBox::activated), this,
            &DecoderPanel::OnAduChanged);
    m_model = new TreeModel(ui->treeView, false, true, false, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetDragEnable(true, false, false);
    // Queued, so Update on the library's thread only emits, and the rebuild runs on the thread
    // that owns this panel.
    connect(this, &DecoderPanel::update_signal, this, &DecoderPanel::onUpdateQueued,
            Qt::QueuedConnection);
    // Only fills m_decoders; nothing is shown until the owner calls SetMode.
    LoadDecoders();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_DECODER);
    m_outputMode = kAllOutputModes;
    m_skipFullAdus = true;
}

DecoderPanel::~DecoderPanel()
{
    // No callback may reach a panel whose members are going.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_DECODER);
    // The keyword box outlives this destructor and reports a last change when its edit
    // loses the focus.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

bool DecoderPanel::ShowsOutput(const std::vector<int>& outputModes, int outputMode)
{
    // An output with no modes never shows, not even under kAllOutputModes: {} with 27 gives false,
    // {2,5} with 27 gives true, {2,5} with 3 gives false.
    if (outputModes.empty())
        return false;
    return outputMode == kAllOutputModes
           || std::find(outputModes.begin(), outputModes.end(), outputMode) != outputModes.end();
}

QString DecoderPanel::DecoderIcon(int mode, int state)
{
    const bool online = IsOnlineState(state);
    // Any mode other than ADU or decoding card, including the initial -1, gets the DC pair of
    // icons.
    switch (mode) {
    case ModeAdu:
        return online ? QStringLiteral(":/pic/tree_node/dev_ADU.png")
                      : QStringLiteral(":/pic/tree_node/dev_ADU_offline.png");
    case ModeDecard:
        return online ? QStringLiteral(":/pic/tree_node/dev_decard.png")
                      : QStringLiteral(":/pic/tree_node/dev_decard_offline.png");
    default:
        return online ? QStringLiteral(":/pic/tree_node/dev_dc.png")
                      : QStringLiteral(":/pic/tree_node/dev_dc_offline.png");
    }
}

// ---- owner's operations ----

void DecoderPanel::SetMode(int mode, bool skipFullAdus)
{
    // LoadDecoders runs first, so every mode change also rereads the device list from the service.
    m_mode = mode;
    m_skipFullAdus = skipFullAdus;
    LoadDecoders();
    // Only one chooser is visible at a time: the ADU combo box in ADU mode, the keyword box
    // otherwise.
    const bool adu = mode == ModeAdu;
    ui->cbxDevType->setVisible(adu);
    ui->oSearchEdit->setVisible(!adu);
    if (adu)
        FillAduCombo(skipFullAdus);
    else
        BuildDecoderTree(false);
}

void DecoderPanel::SetOutputMode(int outputMode)
{
    m_outputMode = outputMode;
    // ADU trees list every output regardless of output mode, so only the other modes rebuild.
    if (m_mode != ModeAdu)
        BuildDecoderTree(false);
}

void DecoderPanel::SelectAdu(DEV_ID id)
{
    // findData gives -1 for an id that is not offered, which leaves no item current;
    // LoadAduChannels then finds no decoder and the tree stays empty.
    ui->cbxDevType->setCurrentIndex(ui->cbxDevType->findData(QVariant(qlonglong(id)), Qt::UserRole,
                                                             Qt::MatchExactly));
    LoadAduChannels(id, false);
    // A disabled box also makes FillAduCombo leave the choice empty, rather than fall back to the
    // first ADU, once this ADU drops out.
    ui->cbxDevType->setEnabled(false);
}

void DecoderPanel::GetVisibleDecodeChannels(std::list<qlonglong>& out) const
{
    QList<qlonglong> ids;
    m_model->GetVisibleIds(TREE_NODE_DECODE, ids, QModelIndex());
    out.assign(ids.cbegin(), ids.cend());
}

void DecoderPanel::on_Filter(const QString& text)
{
    // The keyword is kept so that finishRebuild reapplies it to every rebuilt tree.
    m_model->Filter(text);
    m_filterText = text;
}

void DecoderPanel::OnChnStatusChanged()
{
    // Status changes rebuild with keepState true, unlike mode changes, which pass false.
    if (m_mode == ModeAdu)
        LoadAduChannels(currentAdu(-1), true);
    else
        BuildDecoderTree(true);
}

void DecoderPanel::OnAduChanged(int)
{
    // currentAdu gives -1 when nothing is current; the id is announced after the tree shows that
    // ADU's outputs.
    const qlonglong id = currentAdu(-1);
    LoadAduChannels(id, false);
    emit adu_changed(id);
}

// ---- events ----

void DecoderPanel::Update(CEventBean* event)
{
    if (!event)
        return;
    if (event->eventType == EVT_DECODER_CHANGED || event->eventType == EVT_DECODE_OUTPUT_CHANGED) {
        // Counting before emitting lets the first queued signal to run take every event counted so
        // far; the signals after it find zero and rebuild nothing.
        m_pendingUpdates.fetch_add(1);
        emit update_signal();
    }
}

void DecoderPanel::onUpdateQueued()
{
    // A rebuild already made after these events covers them.
    if (m_pendingUpdates.exchange(0) > 0)
        OnUpdate();
}

void DecoderPanel::OnUpdate()
{
    // SetMode refills the combo box, so the current ADU is read first (0 when none) and made
    // current again afterwards.
    const qlonglong remembered = m_mode == ModeAdu ? currentAdu(0) : 0;
    SetMode(m_mode, m_skipFullAdus);
    if (m_mode == ModeAdu && remembered > 0) {
        const int index = ui->cbxDevType->findData(QVariant(remembered), Qt::UserRole, Qt::MatchExactly);
        if (index >= 0)
            ui->cbxDevType->setCurrentIndex(index);
    }
}

// ---- building ----

void DecoderPanel::LoadDecoders()
{
    // Cleared first, so a failed list read leaves no decoders and the next build shows an empty
    // tree.
    m_decoders.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    if (const int rc = svc->DevGetDeviceList(DEV_KIND_DECODE, ids)) {
        qDebug("DevGetDCDeviceList failed! %d", rc);
        return;
    }
    for (long long id : ids) {
        CDeviceBean device;
        // A device whose record cannot be read is left out without a message.
        if (svc->DevGetElement(id, device) == 0)
            m_decoders[id] = device;
    }
}

bool DecoderPanel::acceptDecoder(const CDeviceBean& decoder) const
{
    CServiceManager* svc = CServiceManager::GetInstance();
    switch (m_mode) {
    case ModeDc:
        // Any one of the DC type bits admits the decoder; a decoding card passes this test too, so
        // its wall check follows.
        if (!(decoder.deviceType & kDeviceBits))
            return false;
        // A decoding card that feeds a card wall is not offered for a DC wall.
        return decoder.deviceType != kDecardType
               || svc->CheckDecDevWallExist(decoder.id, WALL_KIND_DECARD) == 0;
    case ModeDecard:
        // The opposite wall kind is checked here: a card already used by a DC wall is left out.
        return decoder.deviceType == kDecardType
               && svc->CheckDecDevWallExist(decoder.id, WALL_KIND_DC) == 0;
    default:
        return false; // mode 1 lists one ADU at a time
    }
}

void DecoderPanel::BuildDecoderTree(bool keepState)
{
    m_model->BeginUpdate(keepState);
    // Each accepted decoder becomes a top-level node; m_decoders is a map, so decoders come in id
    // order.
    for (const auto& entry : m_decoders) {
        if (acceptDecoder(entry.second))
            addDecoder(entry.second, true);
    }
    finishRebuild(keepState);
}

void DecoderPanel::LoadAduChannels(DEV_ID id, bool keepState)
{
    m_model->BeginUpdate(keepState);
    // An id that is not among the loaded decoders, such as 0 or -1 from an empty combo box, yields
    // an empty tree.
    const auto found = m_decoders.find(id);
    if (found != m_decoders.end())
        addDecoder(found->second, false);
    finishRebuild(keepState);
}

void DecoderPanel::addDecoder(const CDeviceBean& decoder, bool byOutputMode)
{
    TreeItem* node = AddDecoderNode(decoder, nullptr);
    // Offline decoders keep their node but get no outputs.
    if (!IsOnlineState(decoder.status))
        return;
    std::list<CChannelBean> outputs;
    // An output list that cannot be read leaves the decoder empty, without a message.
    if (CServiceManager::GetInstance()->DevGetChannelList(decoder.id, CHN_DECODE, 0, outputs))
        return;
    for (const CChannelBean& output : outputs) {
        // ADU trees pass false and list every output; the other modes keep only outputs that
        // ShowsOutput accepts.
        if (!byOutputMode || ShowsOutput(output.outputModes, m_outputMode))
            AddDecodeChannelNode(output, node);
    }
}

void DecoderPanel::finishRebuild(bool keepState)
{
    m_model->EndUpdate(true, keepState);
    // The rebuilt nodes are unfiltered, so a kept keyword is applied again after EndUpdate.
    if (!m_filterText.isEmpty())
        m_model->Filter(m_filterText);
}

TreeItem* DecoderPanel::AddDecoderNode(const CDeviceBean& decoder, TreeItem* parent)
{
    TreeItem tmpl(nullptr);
    tmpl.bean = TreeNodeRecords::Device(decoder);
    tmpl.icon = DecoderIcon(m_mode, decoder.status);
    return m_model->AddItem(&tmpl, parent);
}

TreeItem* DecoderPanel::AddDecodeChannelNode(const CChannelBean& output, TreeItem* parent)
{
    TreeItem tmpl(nullptr);
    tmpl.bean = TreeNodeRecords::Channel(output);
    // The node is forced to a decode-output node with status 0; the bound state shows only as an
    // overlay.
    tmpl.bean.nodeType = TREE_NODE_DECODE;
    tmpl.bean.status = 0;
    tmpl.icon = QStringLiteral(":/pic/tree_node/chn_dc.png");
    qint32 status = 0;
    // status stays 0 unless a directly connected slot writes 1 into it; with nothing connected
    // every output shows unbound.
    emit get_decchn_status(output.id, status);
    if (status == 1)
        tmpl.overlays << QStringLiteral(":/pic/status/res_bind.png");
    return m_model->AddItem(&tmpl, parent);
}

// ---- ADU chooser ----

qlonglong DecoderPanel::currentAdu(qlonglong fallback) const
{
    // currentIndex() is -1 when the box is empty or a look-up matched nothing.
    return ui->cbxDevType->currentIndex() >= 0 ? ui->cbxDevType->currentData().toLongLong() : fallback;
}

bool DecoderPanel::isFullAdu(const CDeviceBean& adu) const
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CADUCapability capability;
    // A capability that cannot be read says nothing about the limit: the ADU stays offered.
    if (svc->DxDevGetCap(adu.id, capability) != 0)
        return false;
    const int walls = svc->VideoWallGetDevWallNum(adu.id);
    // Full means the walls on this ADU have reached its capability limit: 4 walls with maxWallNum
    // 4 is full, 3 is not.
    if (walls < capability.maxWallNum)
        return false;
    // Logged each time a full ADU is checked and skipped.
    svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 1, "decoder_panel",
                __LINE__, QStringLiteral("Adu %1 reach max wall %2").arg(adu.id).arg(capability.maxWallNum));
    return true;
}

void DecoderPanel::FillAduCombo(bool skipFullAdus)
{
    QComboBox* combo = ui->cbxDevType;
    // 0 when the box held no current item before the refill.
    const qlonglong previous = currentAdu(0);
    combo->clear();
    for (const auto& entry : m_decoders) {
        const CDeviceBean& device = entry.second;
        if (!isAdu(device) || (skipFullAdus && isFullAdu(device)))
            continue;
        combo->addItem(QIcon(), QString::fromUtf8(device.name.c_str()), QVariant(qlonglong(device.id)));
    }
    if (previous < 1) {
        // Filling an empty combo box made its first item current.
        const qlonglong id = currentAdu(0);
        emit adu_changed(id);
        LoadAduChannels(id, false);
        return;
    }
    // The earlier ADU stays chosen if it is still offered; setCurrentIndex does not emit
    // activated, so its outputs are loaded here.
    combo->setCurrentIndex(combo->findData(QVariant(previous), Qt::UserRole, Qt::MatchExactly));
    if (combo->currentIndex() >= 0) {
        LoadAduChannels(previous, false);
        return;
    }
    // A box locked by SelectAdu is left with no current item once its ADU drops out; an enabled
    // one falls back to the first ADU, or to none when the list is empty.
    if (combo->isEnabled())
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    // adu_changed carries 0 when nothing is current.
    const qlonglong id = currentAdu(0);
    emit adu_changed(id);
    LoadAduChannels(id, false);
}
