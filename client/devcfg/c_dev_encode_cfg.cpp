/*
 * Runs the device encoding dialog for one channel at a time. setDevice reads the device's video
 * channels, picks the first usable one and loads the image page. That load starts live play into
 * frame_image, reads the image settings and only then connects the sliders and the mirror box.
 * Each tab loads its page on first visit through OnTabIndexChanged, guarded by the loaded flags,
 * and OnChannelChanged disconnects the page signals and clears the flags so the pages reload for
 * the new channel. Each image control change writes the whole image record back to the device
 * through ApplyImageInfo.
 */
#include "devcfg/c_dev_encode_cfg.h"
#include "ui_c_dev_encode_cfg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/text_fit.h"
#include "devcfg/table_row_data_osd.h"

#include <QIntValidator>
#include <QListView>

namespace {
const int kVideoChannels = 0;
// Passed to DevGetChannelList as the channel filter, with every bit set.
const unsigned kAllChannels = 0xFFFFFFFFu;
} // namespace

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent)
    : QDialog(parent)
    , m_pUi(new Ui_CDevEncodeCfg)
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_pUi->widget->SetTitle(tr("Configuration"));
    m_pUi->widget->HideMaxButton();
    TextFit::Install(this);

    // Every combo box, the stream ones included, gets a list view for its popup, and the combo box
    // takes ownership of it.
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setView(new QListView);
    CCustomizedInfo product;
    Svc()->GetSysConfig(900, product);
    // Only a product smart codec name of exactly "Smart Encoding" keeps that text; any other name
    // puts the other label on all three labels.
    const QString smartName = product.smartCodecName == "Smart Encoding" ? tr("Smart Encoding")
                                                                         : tr("Kavrel");
    for (QLabel* label : {m_pUi->labelUcode, m_pUi->labelUcode2, m_pUi->labelUcode3})
        label->setText(smartName);
    // The channel combo and group start hidden, and setDevice shows them only for a device that is
    // not single-channel.
    m_pUi->oNvrChanlistcombo->hide();
    m_pUi->oNvrChanelgroup->hide();
    m_pUi->oPeocountCbx->hide();
    for (CustomEdit* edit : {m_pUi->oBitRatioEdit_1, m_pUi->oBitRatioEdit_2, m_pUi->oBitRatioEdit_3})
        edit->SetNumberRange(16384, 128, nullptr);
    for (CustomEdit* edit : {m_pUi->oIFrameGapEdit_1, m_pUi->oIFrameGapEdit_2, m_pUi->oIFrameGapEdit_3})
        edit->SetNumberRange(250, 5, nullptr);
    m_pUi->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pUi->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pUi->tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each validator is parented to its edit, so it is deleted with it; the coordinates accept 0
    // to 9999.
    m_pUi->XAxisEdit->setValidator(new QIntValidator(0, 9999, m_pUi->XAxisEdit));
    m_pUi->YAxisEdit->setValidator(new QIntValidator(0, 9999, m_pUi->YAxisEdit));
    // The OSD page stays built, tested as components, but is never offered.
    m_pUi->tabWidget->removeTab(2);
    InitMirrorCombo();
    BuildStreamUi();
    m_pUi->oEncodeCfgBtn->setEnabled(false); // until the encoding page is loaded
    // The library draws the pictures into these two areas' own native windows.
    m_pUi->frame_image->setAttribute(Qt::WA_DontCreateNativeAncestors);
    m_pUi->frame_image->setAttribute(Qt::WA_NativeWindow);
    m_pUi->oLivePlayWidget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    m_pUi->oLivePlayWidget->setAttribute(Qt::WA_NativeWindow);

    connect(m_pUi->widget, &WidgetTitle::closeWdtSig, this, &CDevEncodeCfg::closeWdtSlot);
    connect(m_pUi->oLivePlayWidget, &CVideoWidget::sigAreaPosChanged, this,
            &CDevEncodeCfg::OnAreaPosChanged);
    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &CDevEncodeCfg::OnTabIndexChanged);
}

CDevEncodeCfg::~CDevEncodeCfg()
{
    // Playback into the picture area and the live preview stop while their native windows still
    // exist, before the OSD rows and the ui are deleted.
    Svc()->AvStopPlay(N_HWND(m_pUi->frame_image->winId()));
    m_pUi->oLivePlayWidget->StopPreview(reinterpret_cast<void*>(m_pUi->oLivePlayWidget->winId()));
    // The OSD rows are owned here; each is deleted and its slot set to null.
    for (TableRowDataOsd*& row : m_pOsdRow) {
        delete row;
        row = nullptr;
    }
    delete m_pUi;
}

void CDevEncodeCfg::ShowMessage(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

bool CDevEncodeCfg::IsSingleChannelDevice() const
{
    // Two device types count as single-channel, and every other type takes the multi-channel path
    // in setDevice.
    return m_device.deviceType == 2 || m_device.deviceType == 36868;
}

void CDevEncodeCfg::setDevice(const CDeviceBean& device)
{
    m_device = device;
    m_chnList.clear();
    Svc()->DevGetChannelList(device.id, tagChannelType(kVideoChannels), kAllChannels, m_chnList);
    const CChannelBean* channel = nullptr;
    if (IsSingleChannelDevice()) {
        // A single-channel device uses the first listed channel whatever its state, and an empty
        // list leaves no channel.
        if (!m_chnList.empty())
            channel = &m_chnList.front();
    } else {
        m_pUi->oNvrChanlistcombo->show();
        m_pUi->oNvrChanelgroup->show();
        m_pUi->oReduction3Dlabel->hide();
        m_pUi->oReduction3DSlider->hide();
        m_pUi->oSubGroup->setTitle(tr("Sub Stream"));
        m_pUi->oThirdGroup->setTitle(tr("Third Stream"));
        // A multi-channel device offers only the channels that FillChannelCombo keeps, and starts
        // on the first of them.
        FillChannelCombo();
        if (!m_selChnList.empty())
            channel = &m_selChnList.front();
    }
    // Without a channel, every tab is disabled and no page is loaded.
    if (!channel) {
        m_pUi->tabWidget->setEnabled(false);
        ShowMessage(0, tr("Failed to obtain channel info."));
        return;
    }
    m_nChnId = channel->id;
    if (LoadImagePage() != 0)
        ShowMessage(0, tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::FillChannelCombo()
{
    // The item data is the position in m_selChnList, counted over kept channels only: states 0, 1,
    // 0 give entries 0 and 1 for the first and third channels.
    int position = 0;
    for (const CChannelBean& channel : m_chnList) {
        if (channel.state != 0)
            continue;
        m_selChnList.push_back(channel);
        m_pUi->oNvrChanlistcombo->addItem(QString::fromStdString(channel.name), position++);
    }
    // UniqueConnection keeps a second call from connecting the slot twice.
    connect(m_pUi->oNvrChanlistcombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::OnChannelChanged, Qt::UniqueConnection);
}

void CDevEncodeCfg::OnChannelChanged(int index)
{
    Q_UNUSED(index)
    if (m_selChnList.empty())
        return;
    const int position = m_pUi->oNvrChanlistcombo->currentData().toInt();
    auto it = m_selChnList.begin();
    // Positions outside the list fall back to the first channel, and a combo without a current
    // entry gives 0, which is also the first.
    if (position > 0 && position < int(m_selChnList.size()))
        std::advance(it, position);
    m_nChnId = it->id;
    // The signals are disconnected first, so values set while the image page reloads are not
    // written to the new channel. The cleared flags make each tab load again, and the encoding
    // button stays disabled until the encoding page loads.
    DisconnectPageSignals();
    m_bImageLoaded = 0;
    m_bEncodeLoaded = 0;
    m_bOsdLoaded = 0;
    m_pUi->oEncodeCfgBtn->setEnabled(false);
    if (LoadImagePage() != 0)
        ShowMessage(0, tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::OnTabIndexChanged(int index)
{
    int rc = 0;
    switch (index) {
    case 0:
        rc = m_bImageLoaded ? 0 : LoadImagePage();
        break;
    case 1:
        rc = m_bEncodeLoaded ? 0 : LoadEncodePage();
        break;
    case 2:
        rc = m_bOsdLoaded ? 0 : LoadOsdPage();
        break;
    // Any other tab index loads nothing and shows no message.
    default:
        return;
    }
    // A failed image page load leaves its flag at 0, so returning to that tab tries again.
    if (rc != 0)
        ShowMessage(0, tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::DisconnectPageSignals()
{
    for (const ImageSlider& s : ImageSliders()) {
        disconnect(s.slider, &QSlider::valueChanged, this, s.changed);
        disconnect(s.slider, &QSlider::sliderPressed, this, s.pressed);
        disconnect(s.slider, &QSlider::sliderReleased, this, s.released);
    }
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    disconnect(m_pUi->oMirrorCombox, indexChanged, this, &CDevEncodeCfg::mirrorChangedSlot);
    disconnect(m_pUi->oAlignCombo, indexChanged, this, &CDevEncodeCfg::OnAreaAlignChanged);
    for (QComboBox* combo : {m_pUi->oDateFmtCombo, m_pUi->oTimeFmtCombo, m_pUi->oFontSizecombo})
        disconnect(combo, indexChanged, this, &CDevEncodeCfg::onStyleChanged);
    for (const StreamUi& s : m_streams) {
        // The stream combos are disconnected from every slot of this dialog at once, not one slot
        // at a time.
        for (QComboBox* combo : {s.format, s.mode, s.resolution, s.frameRate, s.ucode})
            disconnect(combo, indexChanged, this, nullptr);
    }
    disconnect(m_pUi->oSubGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged);
    disconnect(m_pUi->oThirdGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged);
}

void CDevEncodeCfg::closeWdtSlot()
{
    close();
}

// ---- image page ----

void CDevEncodeCfg::InitMirrorCombo()
{
    const QString degree = QStringLiteral("\u00B0");
    const QStringList texts = {tr("Normal"),
                               tr("Flip Vertical"),
                               tr("Flip Horizontal"),
                               tr("180%1").arg(degree),
                               tr("90%1 Clockwise").arg(degree),
                               tr("90%1 Anti-clockwise").arg(degree)};
    // The item data and the position both equal the device's mirror mode, 0 to 5, which
    // LoadImagePage and ApplyImageInfo use as positions.
    for (int i = 0; i < texts.size(); ++i)
        m_pUi->oMirrorCombox->addItem(QIcon(), texts.at(i), i);
}

QList<CDevEncodeCfg::ImageSlider> CDevEncodeCfg::ImageSliders() const
{
    // This order matches the order of the values in LoadImagePage and the indexes 0 to 5 that the
    // press and release slots pass.
    return {
        {m_pUi->oBrightnessSlider, &CDevEncodeCfg::brightChangedSlot,
         &CDevEncodeCfg::brightPressSlot, &CDevEncodeCfg::brightReleaseSlot},
        {m_pUi->oSaturationSlider, &CDevEncodeCfg::saturationChangedSlot,
         &CDevEncodeCfg::saturationPressSlot, &CDevEncodeCfg::saturationReleaseSlot},
        {m_pUi->oContrastSlider, &CDevEncodeCfg::contrastChangedSlot,
         &CDevEncodeCfg::contrastPressSlot, &CDevEncodeCfg::contrastReleaseSlot},
        {m_pUi->oSharpnessSlider, &CDevEncodeCfg::sharpChangedSlot,
         &CDevEncodeCfg::sharpPressSlot, &CDevEncodeCfg::sharpReleaseSlot},
        {m_pUi->oReduction2DSlider, &CDevEncodeCfg::denoise2DChangedSlot,
         &CDevEncodeCfg::denoise2DPressSlot, &CDevEncodeCfg::denoise2DReleaseSlot},
        {m_pUi->oReduction3DSlider, &CDevEncodeCfg::denoise3DChangedSlot,
         &CDevEncodeCfg::denoise3DPressSlot, &CDevEncodeCfg::denoise3DReleaseSlot},
    };
}

int CDevEncodeCfg::LoadImagePage()
{
    // Selecting the tab here must not load the page a second time.
    m_bImageLoaded = 1;
    m_pUi->tabWidget->setCurrentIndex(0);
    m_bImageLoaded = 0;
    // A failed live play only warns; the image settings are still read.
    if (Svc()->AvPlayLive(m_nChnId, N_HWND(m_pUi->frame_image->winId()), 0) != 0)
        ShowMessage(0, tr("Media stream not ready."));
    // On a failed read the flag stays 0 and nothing is connected here, so the next visit to the
    // tab retries.
    if (Svc()->DevGetImageInfo(m_nChnId, m_imageInfo) != 0)
        return 1;
    m_bImageLoaded = 1;
    const int values[] = {m_imageInfo.brightness, m_imageInfo.saturation, m_imageInfo.contrast,
                          m_imageInfo.sharpness,  m_imageInfo.denoise2D,  m_imageInfo.denoise3D};
    const QList<ImageSlider> sliders = ImageSliders();
    // The values are set before ConnectImagePage runs, so setting them writes nothing back to the
    // device.
    for (int i = 0; i < sliders.size(); ++i)
        sliders.at(i).slider->setValue(values[i]);
    // A mode outside the six entries leaves the combo without a current entry.
    m_pUi->oMirrorCombox->setCurrentIndex(
        m_imageInfo.mode >= 0 && m_imageInfo.mode < m_pUi->oMirrorCombox->count() ? m_imageInfo.mode
                                                                                   : -1);
    ConnectImagePage();
    return 0;
}

void CDevEncodeCfg::ConnectImagePage()
{
    for (const ImageSlider& s : ImageSliders()) {
        // UniqueConnection keeps repeated loads from adding a second connection.
        connect(s.slider, &QSlider::valueChanged, this, s.changed, Qt::UniqueConnection);
        connect(s.slider, &QSlider::sliderPressed, this, s.pressed, Qt::UniqueConnection);
        connect(s.slider, &QSlider::sliderReleased, this, s.released, Qt::UniqueConnection);
    }
    connect(m_pUi->oMirrorCombox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::mirrorChangedSlot, Qt::UniqueConnection);
}

void CDevEncodeCfg::ImageSliderPressed(int index)
{
    const ImageSlider s = ImageSliders().at(index);
    // While the handle is held, value changes no longer reach ApplyImageInfo, so a drag is not
    // written step by step.
    disconnect(s.slider, &QSlider::valueChanged, this, s.changed);
}

void CDevEncodeCfg::ImageSliderReleased(int index)
{
    const ImageSlider s = ImageSliders().at(index);
    // Reconnecting before the apply restores immediate writes for key and wheel changes, and the
    // single apply sends the value the drag ended on.
    connect(s.slider, &QSlider::valueChanged, this, s.changed, Qt::UniqueConnection);
    ApplyImageInfo();
}

void CDevEncodeCfg::ApplyImageInfo()
{
    // All six sliders are read, not just the one that moved, and the whole record goes to the
    // device; fields no control shows keep the values last read.
    m_imageInfo.brightness = m_pUi->oBrightnessSlider->value();
    m_imageInfo.saturation = m_pUi->oSaturationSlider->value();
    m_imageInfo.contrast = m_pUi->oContrastSlider->value();
    m_imageInfo.sharpness = m_pUi->oSharpnessSlider->value();
    m_imageInfo.denoise2D = m_pUi->oReduction2DSlider->value();
    m_imageInfo.denoise3D = m_pUi->oReduction3DSlider->value();
    // A mode the combo does not offer stays as the device reported it.
    if (m_pUi->oMirrorCombox->currentIndex() >= 0)
        m_imageInfo.mode = m_pUi->oMirrorCombox->currentIndex();
    if (Svc()->DevSetImageInfo(m_nChnId, m_imageInfo) != 0)
        ShowMessage(0, tr("Configuration Failed."));
}

// Each slider's slots pass its index in ImageSliders, from brightness at 0 to 3D noise at 5; the
// changed slots and the mirror slot apply at once.
void CDevEncodeCfg::brightReleaseSlot() { ImageSliderReleased(0); }
void CDevEncodeCfg::brightPressSlot() { ImageSliderPressed(0); }
void CDevEncodeCfg::brightChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::saturationReleaseSlot() { ImageSliderReleased(1); }
void CDevEncodeCfg::saturationPressSlot() { ImageSliderPressed(1); }
void CDevEncodeCfg::saturationChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::contrastReleaseSlot() { ImageSliderReleased(2); }
void CDevEncodeCfg::contrastPressSlot() { ImageSliderPressed(2); }
void CDevEncodeCfg::contrastChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::sharpReleaseSlot() { ImageSliderReleased(3); }
void CDevEncodeCfg::sharpPressSlot() { ImageSliderPressed(3); }
void CDevEncodeCfg::sharpChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::denoise2DReleaseSlot() { ImageSliderReleased(4); }
void CDevEncodeCfg::denoise2DPressSlot() { ImageSliderPressed(4); }
void CDevEncodeCfg::denoise2DChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::denoise3DReleaseSlot() { ImageSliderReleased(5); }
void CDevEncodeCfg::denoise3DPressSlot() { ImageSliderPressed(5); }
void CDevEncodeCfg::denoise3DChangedSlot() { ApplyImageInfo(); }
void CDevEncodeCfg::mirrorChangedSlot() { ApplyImageInfo(); }
