// The Encoding page of the remote configuration: fill, the controls' dependencies, the
// proposed bit rate and the save.
#include "devcfg/c_dev_encode_cfg.h"
#include "ui_c_dev_encode_cfg.h"

#include "base/svc.h"
#include "common/my_messag_box.h"
#include "devcfg/encode_cfg_rules.h"

#include <QSignalBlocker>

#include <cstring>

using EncodeCfgRules::Clamped;

namespace {
// Maximum heights that SetGroupExpanded switches a stream group between. Collapsing only lowers
// the cap, so the group's widgets keep their values and are still read on save.
const int kExpandedHeight = 16777215;
const int kCollapsedHeight = 15;

// Finds the first item whose data equals value, by linear search with QVariant equality, and
// returns -1 if none matches. Passing that -1 to setCurrentIndex leaves the combo with no
// selection.
int itemIndexOf(const QComboBox* combo, const QVariant& value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i) == value)
            return i;
    }
    return -1;
}
} // namespace

// Gathers each stream's generated widgets into m_streams, indexed 0 main, 1 sub, 2 third. The
// initializers are positional, so they must follow StreamUi's field order. Every other method in
// this file dereferences these pointers, so this must run first.
void CDevEncodeCfg::BuildStreamUi()
{
    Ui_CDevEncodeCfg& u = *m_pUi;
    m_streams[0] = {u.oMainGroup, u.oEncodeFormCombo_1, u.oResolutionCombo_1, u.oFrameRateCombo_1,
                    u.oEncodeModeCombo_1, u.oGopCombo_1, u.oUcodeCombo, u.labelUcode,
                    u.oBitRatioEdit_1, u.oIFrameGapEdit_1, u.oPicQualitySlider_1,
                    u.oSmoothingSlider_1,
                    {u.label_109, u.oIFrameGapEdit_1, u.label_110, u.labelGop, u.oGopCombo_1,
                     u.labelSmoothing, u.oSmoothingSlider_1, u.label_7, u.label_9}};
    m_streams[1] = {u.oSubGroup, u.oEncodeFormCombo_2, u.oResolutionCombo_2, u.oFrameRateCombo_2,
                    u.oEncodeModeCombo_2, u.oGopCombo_2, u.oUcodeCombo2, u.labelUcode2,
                    u.oBitRatioEdit_2, u.oIFrameGapEdit_2, u.oPicQualitySlider_2,
                    u.oSmoothingSlider_2,
                    {u.label_120, u.oIFrameGapEdit_2, u.label_121, u.label, u.oGopCombo_2, u.label_3,
                     u.oSmoothingSlider_2, u.label_10, u.label_11}};
    m_streams[2] = {u.oThirdGroup, u.oEncodeFormCombo_3, u.oResolutionCombo_3, u.oFrameRateCombo_3,
                    u.oEncodeModeCombo_3, u.oGopCombo_3, u.oUcodeCombo3, u.labelUcode3,
                    u.oBitRatioEdit_3, u.oIFrameGapEdit_3, u.oPicQualitySlider_3,
                    u.oSmoothingSlider_3,
                    {u.label_131, u.oIFrameGapEdit_3, u.label_132, u.label_4, u.oGopCombo_3, u.label_5,
                     u.oSmoothingSlider_3, u.label_12, u.label_13}};
}

// Maps a device record to a page stream. Type 0 counts only with variant 0. For example,
// {streamType 0, variant 1} gives -1, so fill and save both skip that record.
int CDevEncodeCfg::ShownStream(const tagVideoStreamInfo& record) const
{
    switch (record.streamType) {
    case 0:
        return record.variant == 0 ? 0 : -1;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return -1;
    }
}

void CDevEncodeCfg::SetGroupExpanded(QGroupBox* group, bool expanded)
{
    group->setMaximumHeight(expanded ? kExpandedHeight : kCollapsedHeight);
}

// Capabilities are queried before stream info. If either query fails, the method returns 1 and
// leaves save disabled.
int CDevEncodeCfg::LoadEncodePage()
{
    // Save stays off until the page shows this channel's streams.
    m_pUi->oEncodeCfgBtn->setEnabled(false);
    // Zeroing both structures drops the previous channel's counts, so after a failed query the
    // fill loops have nothing to walk.
    std::memset(&m_streamInfo, 0, sizeof m_streamInfo);
    std::memset(&m_encodeCaps, 0, sizeof m_encodeCaps);
    // Clearing first matters because later fills append items. FillBitrateTypeCombos, for one,
    // adds its two entries without clearing.
    for (StreamUi& s : m_streams) {
        for (QComboBox* combo : {s.format, s.resolution, s.frameRate, s.mode, s.gop, s.ucode})
            combo->clear();
        s.quality->setValue(0);
        s.smoothing->setValue(0);
    }
    if (Svc()->DecGetEncodeCapability(m_nChnId, m_encodeCaps) != 0)
        return 1;
    if (Svc()->DevGetEncodeInfo(m_nChnId, m_streamInfo) != 0)
        return 1;
    m_bEncodeLoaded = 1;
    // Fill runs before connecting, so on a first load the fill's own selection changes fire no
    // handlers. FillEncodePage settles the dependent controls itself by calling the handlers at
    // its end.
    FillEncodePage();
    ConnectEncodePage();
    m_pUi->oEncodeCfgBtn->setEnabled(true);
    return 0;
}

void CDevEncodeCfg::ConnectEncodePage()
{
    // The int overload is named explicitly because QComboBox has declared more than one
    // currentIndexChanged signal.
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    const struct {
        void (CDevEncodeCfg::*format)();
        void (CDevEncodeCfg::*mode)();
        void (CDevEncodeCfg::*resolution)();
        void (CDevEncodeCfg::*frameRate)();
        void (CDevEncodeCfg::*ucode)();
    } handlers[] = {
        {&CDevEncodeCfg::encFmt_1_ChangedSlot, &CDevEncodeCfg::encMode_1_ChangedSlot,
         &CDevEncodeCfg::resolution_1_ChangedSlot, &CDevEncodeCfg::frameRate_1_ChangedSlot,
         &CDevEncodeCfg::ucodeSet_1_ChangedSlot},
        {&CDevEncodeCfg::encFmt_2_ChangedSlot, &CDevEncodeCfg::encMode_2_ChangedSlot,
         &CDevEncodeCfg::resolution_2_ChangedSlot, &CDevEncodeCfg::frameRate_2_ChangedSlot,
         &CDevEncodeCfg::ucodeSet_2_ChangedSlot},
        {&CDevEncodeCfg::encFmt_3_ChangedSlot, &CDevEncodeCfg::encMode_3_ChangedSlot,
         &CDevEncodeCfg::resolution_3_ChangedSlot, &CDevEncodeCfg::frameRate_3_ChangedSlot,
         &CDevEncodeCfg::ucodeSet_3_ChangedSlot},
    };
    // Row n of the handler table belongs to m_streams[n]. UniqueConnection keeps repeated loads,
    // one per channel change, from stacking duplicate handler calls.
    for (int n = 0; n < 3; ++n) {
        const StreamUi& s = m_streams[n];
        connect(s.format, indexChanged, this, handlers[n].format, Qt::UniqueConnection);
        connect(s.mode, indexChanged, this, handlers[n].mode, Qt::UniqueConnection);
        connect(s.resolution, indexChanged, this, handlers[n].resolution, Qt::UniqueConnection);
        connect(s.frameRate, indexChanged, this, handlers[n].frameRate, Qt::UniqueConnection);
        connect(s.ucode, indexChanged, this, handlers[n].ucode, Qt::UniqueConnection);
    }
    // QGroupBox::clicked fires only on user interaction, not on setChecked. The programmatic check
    // changes made during fill therefore do not reach these handlers.
    connect(m_pUi->oSubGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged,
            Qt::UniqueConnection);
    connect(m_pUi->oThirdGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged,
            Qt::UniqueConnection);
}

void CDevEncodeCfg::FillEncodePage()
{
    const tagVideoCapabilityInfo& caps = m_encodeCaps;
    // Counts are passed through Clamped against the array bounds before they are used as loop
    // limits over the fixed arrays.
    const uint32_t records = Clamped(m_streamInfo.count, VIDEO_STREAM_MAX);
    const uint32_t capCount = Clamped(caps.streamCount, VIDEO_STREAM_MAX);
    QGroupBox* sub = m_pUi->oSubGroup;
    QGroupBox* third = m_pUi->oThirdGroup;
    // Both optional groups stay hidden unless a record of their type appears among the first
    // capCount records. The main group is never hidden here.
    sub->hide();
    third->hide();
    // A previous channel's disabled sub stream must not keep this one's third group off.
    third->setEnabled(true);
    if (!IsSingleChannelDevice()) {
        // Such devices cannot switch their sub stream off.
        sub->setCheckable(false);
    }
    // Only the sub and third records are visited. Each visible group is expanded or collapsed to
    // match the device's enabled flag.
    for (uint32_t i = 0; i < capCount && i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        QGroupBox* group = r.streamType == 2 ? third : r.streamType == 1 ? sub : nullptr;
        if (!group)
            continue;
        group->show();
        SetGroupExpanded(group, r.enabled != 0);
        if (group->isCheckable())
            group->setChecked(r.enabled != 0);
        // A disabled sub stream also disables the third group, matching the rule onSubStateChanged
        // keeps when the user unticks the sub stream.
        if (r.streamType == 1 && !r.enabled)
            third->setEnabled(false);
    }
    // A zero MJPEG ceiling leaves the stored value for that stream type as it was (initially 5).
    for (uint32_t j = 0; j < capCount; ++j) {
        const tagVideoStreamCapability& c = caps.streamCaps[j];
        if (c.streamType >= 0 && c.streamType <= 2 && c.maxMjpegFrameRate != 0)
            m_nMaxMjpegFrameRate[c.streamType] = c.maxMjpegFrameRate;
    }
    static const char* const kFormatNames[] = {"MJPEG", "H.264", "H.265"};
    for (StreamUi& s : m_streams)
        s.format->clear();
    // Format codes 0 to 2 index kFormatNames, and any other code is skipped. Every stream gets the
    // same list, with the code as item data.
    for (uint32_t f = 0; f < Clamped(caps.formatCount, 5); ++f) {
        const int code = caps.formats[f];
        if (code < 0 || code > 2)
            continue;
        for (StreamUi& s : m_streams)
            s.format->addItem(QLatin1String(kFormatNames[code]), code);
    }
    // If the device's format is not in the offered list, the combo is left with no selection.
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        if (const int n = ShownStream(r); n >= 0)
            m_streams[n].format->setCurrentIndex(itemIndexOf(m_streams[n].format, int(r.encodeFormat)));
    }
    // Each capability rebuilds the resolution list of the stream its type names. If two
    // capabilities share a type, the later one replaces the earlier list.
    for (uint32_t j = 0; j < capCount; ++j) {
        const tagVideoStreamCapability& c = caps.streamCaps[j];
        if (c.streamType < 0 || c.streamType > 2)
            continue;
        QComboBox* combo = m_streams[c.streamType].resolution;
        combo->clear();
        for (uint32_t k = 0; k < Clamped(c.resolutionCount, VIDEO_RESOLUTION_MAX); ++k) {
            const auto item = EncodeCfgRules::ResolutionName(c.resolutions[k].width,
                                                             c.resolutions[k].height);
            combo->addItem(item.text, item.value);
        }
    }
    // A current size missing from the capability list is appended, with its value as its label.
    // For example, with 1920x1080 and 1280x720 offered and the device at 704x576, the device's
    // size becomes the third item and is selected, so a save without edits sends it back.
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        const int n = ShownStream(r);
        if (n < 0)
            continue;
        QComboBox* combo = m_streams[n].resolution;
        const QString value = EncodeCfgRules::SizeValue(r.width, r.height);
        int index = itemIndexOf(combo, value);
        if (index < 0) {
            combo->addItem(value, value);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    }
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        const int n = ShownStream(r);
        if (n < 0)
            continue;
        // Record i is paired with capability i by position, not by stream type. A missing or zero
        // ceiling keeps the stored maximum and builds the list up to 30.
        const uint32_t ceiling = i < capCount ? caps.streamCaps[i].maxFrameRate : 0;
        if (ceiling != 0)
            m_nMaxFrameRate[n] = ceiling;
        FillFrameRates(n, ceiling != 0 ? ceiling : 30);
    }
    // This overrides the highest rate that FillFrameRates selected. A rate the list lacks clears
    // the selection.
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        if (const int n = ShownStream(r); n >= 0)
            m_streams[n].frameRate->setCurrentIndex(itemIndexOf(m_streams[n].frameRate, int(r.frameRate)));
    }
    FillBitrateTypeCombos();
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        const int n = ShownStream(r);
        if (n < 0)
            continue;
        // Item index equals the CBR/VBR code, so the code is used directly as an index. A code
        // beyond the list clears the selection.
        const int mode = int(r.bitRateType);
        m_streams[n].mode->setCurrentIndex(mode < m_streams[n].mode->count() ? mode : -1);
        // The slider runs opposite to the device's quality value. For example, quality 2 puts the
        // slider at 8.
        m_streams[n].quality->setValue(10 - r.quality);
        m_streams[n].iFrame->setText(QString::number(r.iFrameInterval));
    }
    // QT_TR_NOOP only marks the names for translation; tr() translates them when the items are
    // added. The GOP codes 0 to 3 index this table.
    static const char* const kGopNames[] = {QT_TR_NOOP("IP"), QT_TR_NOOP("IBP"), QT_TR_NOOP("IBBP"),
                                            QT_TR_NOOP("I")};
    for (StreamUi& s : m_streams) {
        s.gop->clear();
        // Without GOP capabilities each stream gets a single IP entry with code 0, so the combo
        // still has a value to save.
        if (caps.gopCount == 0)
            s.gop->addItem(tr(kGopNames[0]), 0);
    }
    for (uint32_t g = 0; g < Clamped(caps.gopCount, 8); ++g) {
        const int code = caps.gops[g];
        if (code < 0 || code > 3)
            continue;
        for (StreamUi& s : m_streams)
            s.gop->addItem(tr(kGopNames[code]), code);
    }
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        const int n = ShownStream(r);
        if (n < 0)
            continue;
        m_streams[n].gop->setCurrentIndex(itemIndexOf(m_streams[n].gop, int(r.gop)));
        m_streams[n].smoothing->setValue(int(r.smoothing));
    }
    // Support level 1 offers only off. Any other nonzero level adds Basic (1) and Advanced (2), so
    // item index equals code. The stored choice is read from the record at the capability's
    // position.
    for (uint32_t j = 0; j < capCount; ++j) {
        const tagVideoStreamCapability& c = caps.streamCaps[j];
        if (c.streamType < 0 || c.streamType > 2)
            continue;
        StreamUi& s = m_streams[c.streamType];
        const bool offered = c.smartCodecSupport != 0;
        s.ucodeLabel->setVisible(offered);
        s.ucode->setVisible(offered);
        // An unsupported stream keeps the combo emptied by LoadEncodePage, hidden. Its currentData
        // is then invalid, which SmartCodecControls ignores.
        if (!offered)
            continue;
        s.ucode->clear();
        s.ucode->addItem(tr("off"), 0);
        if (c.smartCodecSupport != 1) {
            s.ucode->addItem(tr("Basic Mode"), 1);
            s.ucode->addItem(tr("Advanced Mode"), 2);
        }
        const int stored = j < records ? int(m_streamInfo.streams[j].smartCodec) : 0;
        s.ucode->setCurrentIndex(stored >= 0 && stored < s.ucode->count() ? stored : -1);
    }
    // The smart-codec handlers run first because they may force VBR. The mode handlers then set
    // the quality slider from the final mode. The smart-codec handlers also propose bit rates, so
    // the device's rates are written only after them.
    ucodeSet_1_ChangedSlot();
    ucodeSet_2_ChangedSlot();
    ucodeSet_3_ChangedSlot();
    encMode_1_ChangedSlot();
    encMode_2_ChangedSlot();
    encMode_3_ChangedSlot();
    for (uint32_t i = 0; i < records; ++i) {
        const tagVideoStreamInfo& r = m_streamInfo.streams[i];
        if (const int n = ShownStream(r); n >= 0)
            m_streams[n].bitRate->setText(QString::number(r.bitRate));
    }
}

void CDevEncodeCfg::FillFrameRates(int stream, qint64 ceiling)
{
    // The blocker stops each insert and the final selection from triggering ProposeBitRate. It is
    // released when the method returns.
    QComboBox* combo = m_streams[stream].frameRate;
    // The caller proposes the bit rate once the list stands.
    const QSignalBlocker quiet(combo);
    combo->clear();
    const QList<int> rates = EncodeCfgRules::FrameRates(ceiling);
    for (int rate : rates)
        combo->addItem(QString::number(rate), rate);
    // The highest rate is selected by default. A format change therefore discards the user's
    // earlier frame-rate choice.
    combo->setCurrentIndex(combo->count() - 1);
}

void CDevEncodeCfg::FillMainFrameRates(int ceiling) { FillFrameRates(0, ceiling); }
void CDevEncodeCfg::FillSubFrameRates(int ceiling) { FillFrameRates(1, ceiling); }
void CDevEncodeCfg::FillThirdFrameRates(int ceiling) { FillFrameRates(2, ceiling); }

void CDevEncodeCfg::FillBitrateTypeCombos()
{
    for (StreamUi& s : m_streams)
        s.mode->addItem(tr("CBR"), 0);
    for (StreamUi& s : m_streams)
        s.mode->addItem(tr("VBR"), 1);
}

void CDevEncodeCfg::FormatChanged(int stream)
{
    StreamUi& s = m_streams[stream];
    // Everything is re-enabled first, so leaving MJPEG undoes its restrictions. An empty format
    // combo gets only a bit-rate proposal.
    for (QWidget* w : std::initializer_list<QWidget*>{s.bitRate, s.mode, s.iFrame, s.ucode, s.smoothing})
        w->setEnabled(true);
    const QVariant value = s.format->currentData();
    if (!value.isValid()) {
        ProposeBitRate(stream);
        return;
    }
    switch (value.toInt()) {
    case 0:
        s.bitRate->setEnabled(false);
        // MJPEG fixes the mode to VBR (index 1). If the mode handler is connected, that change
        // also enables the quality slider.
        s.mode->setCurrentIndex(1);
        s.mode->setEnabled(false);
        s.iFrame->setEnabled(false);
        if (s.ucode->currentIndex() != 0) {
            // What the smart codec's own change does, but its proposal: this one is last.
            const QSignalBlocker quiet(s.ucode);
            s.ucode->setCurrentIndex(0);
            SmartCodecControls(stream);
        }
        s.ucode->setEnabled(false);
        s.smoothing->setEnabled(false);
        // The frame-rate list is rebuilt with the stream's MJPEG ceiling. H.264 and H.265 use the
        // general ceiling, and other codes leave the list unchanged.
        FillFrameRates(stream, m_nMaxMjpegFrameRate[stream]);
        break;
    case 1:
    case 2:
        FillFrameRates(stream, m_nMaxFrameRate[stream]);
        break;
    default:
        break;
    }
    ProposeBitRate(stream);
}

void CDevEncodeCfg::ModeChanged(int stream)
{
    StreamUi& s = m_streams[stream];
    // An empty combo leaves the slider as it is. CBR (0) disables the quality slider and VBR (1)
    // enables it.
    const QVariant value = s.mode->currentData();
    if (!value.isValid())
        return;
    if (value.toInt() == 0)
        s.quality->setEnabled(false);
    else if (value.toInt() == 1)
        s.quality->setEnabled(true);
}

void CDevEncodeCfg::SmartCodecChanged(int stream)
{
    // The controls are settled before the proposal, so the proposal reads the final smart-codec
    // choice.
    SmartCodecControls(stream);
    ProposeBitRate(stream);
}

void CDevEncodeCfg::SmartCodecControls(int stream)
{
    StreamUi& s = m_streams[stream];
    const QVariant value = s.ucode->currentData();
    // Off restores the mode choice and shows the I-frame, GOP and smoothing rows. Basic or
    // Advanced forces VBR and hides them. An invalid value, from an empty or unsupported combo,
    // changes nothing.
    if (value.isValid() && value.toInt() == 0) {
        s.mode->setEnabled(true);
        for (QWidget* w : s.rowsOfSmartCodec)
            w->show();
    } else if (value.isValid() && (value.toInt() == 1 || value.toInt() == 2)) {
        s.mode->setCurrentIndex(1);
        s.mode->setEnabled(false);
        for (QWidget* w : s.rowsOfSmartCodec)
            w->hide();
    }
}

void CDevEncodeCfg::ProposeBitRate(int stream)
{
    StreamUi& s = m_streams[stream];
    // Invalid item data converts to 0 or an empty string. A hidden smart-codec combo therefore
    // counts as off, and an empty format combo as code 0. The current text is also passed to the
    // rules.
    s.bitRate->setText(EncodeCfgRules::ProposeBitRate(
        s.resolution->currentData().toString(), s.bitRate->text(),
        s.frameRate->currentData().toInt(), s.ucode->currentData().toInt(),
        s.format->currentData().toInt()));
}

void CDevEncodeCfg::encFmt_1_ChangedSlot() { FormatChanged(0); }
void CDevEncodeCfg::encMode_1_ChangedSlot() { ModeChanged(0); }
void CDevEncodeCfg::resolution_1_ChangedSlot() { ProposeBitRate(0); }
void CDevEncodeCfg::frameRate_1_ChangedSlot() { ProposeBitRate(0); }
void CDevEncodeCfg::ucodeSet_1_ChangedSlot() { SmartCodecChanged(0); }
void CDevEncodeCfg::resetMainbyteByOtherparameter() { ProposeBitRate(0); }
void CDevEncodeCfg::encFmt_2_ChangedSlot() { FormatChanged(1); }
void CDevEncodeCfg::encMode_2_ChangedSlot() { ModeChanged(1); }
void CDevEncodeCfg::resolution_2_ChangedSlot() { ProposeBitRate(1); }
void CDevEncodeCfg::frameRate_2_ChangedSlot() { ProposeBitRate(1); }
void CDevEncodeCfg::ucodeSet_2_ChangedSlot() { SmartCodecChanged(1); }
void CDevEncodeCfg::resetSubbyteByOtherparameter() { ProposeBitRate(1); }
void CDevEncodeCfg::encFmt_3_ChangedSlot() { FormatChanged(2); }
void CDevEncodeCfg::encMode_3_ChangedSlot() { ModeChanged(2); }
void CDevEncodeCfg::resolution_3_ChangedSlot() { ProposeBitRate(2); }
void CDevEncodeCfg::frameRate_3_ChangedSlot() { ProposeBitRate(2); }
void CDevEncodeCfg::ucodeSet_3_ChangedSlot() { SmartCodecChanged(2); }
void CDevEncodeCfg::resetThirdbyteByOtherparameter() { ProposeBitRate(2); }

// Unticking the sub stream while the third is ticked asks first. Any answer other than 1 re-ticks
// the sub stream. setChecked emits no clicked signal, so neither this handler nor
// onThirdStateChanged runs again, and both groups are collapsed here directly.
void CDevEncodeCfg::onSubStateChanged(bool ticked)
{
    QGroupBox* sub = m_pUi->oSubGroup;
    QGroupBox* third = m_pUi->oThirdGroup;
    if (ticked) {
        SetGroupExpanded(sub, true);
    } else if (third->isChecked()) {
        if (MyMessagBox::ShowMessage(
                1, tr("This operation will also disable the third stream. Continue?"))
            != 1) {
            sub->setChecked(true);
            return;
        }
        SetGroupExpanded(sub, false);
        SetGroupExpanded(third, false);
        third->setChecked(false);
    } else {
        SetGroupExpanded(sub, false);
    }
    // The third group is usable only while the sub stream is ticked.
    third->setEnabled(sub->isChecked());
}

void CDevEncodeCfg::onThirdStateChanged(bool ticked)
{
    SetGroupExpanded(m_pUi->oThirdGroup, ticked);
}

void CDevEncodeCfg::on_oEncodeCfgBtn_clicked()
{
    SaveEncodePage();
}

void CDevEncodeCfg::CollectEncodePage()
{
    const uint32_t records = Clamped(m_streamInfo.count, VIDEO_STREAM_MAX);
    // Controls are written into the loaded records in place. Records the page does not show keep
    // the device's values, so the full list goes back on save.
    for (uint32_t i = 0; i < records; ++i) {
        tagVideoStreamInfo& r = m_streamInfo.streams[i];
        // Only the records the page shows are written back.
        const int n = ShownStream(r);
        if (n < 0)
            continue;
        const StreamUi& s = m_streams[n];
        EncodeCfgRules::StreamControls c;
        // A group without a check box (a sub stream that cannot be switched off) keeps what
        // the device reported, which the page shows.
        c.enabled = n == 0 || (s.group->isCheckable() ? s.group->isChecked() : r.enabled != 0);
        c.format = s.format->currentData();
        c.resolution = s.resolution->currentData();
        c.frameRate = s.frameRate->currentData();
        c.bitRate = s.bitRate->text();
        c.bitRateType = s.mode->currentData();
        c.qualityPosition = s.quality->value();
        c.iFrameInterval = s.iFrame->text();
        c.gop = s.gop->currentData();
        c.smoothing = s.smoothing->value();
        c.smartCodec = s.ucode->currentData();
        // CollectStream, in EncodeCfgRules, converts the controls' values into the record.
        EncodeCfgRules::CollectStream(c, r);
    }
}

void CDevEncodeCfg::SaveEncodePage()
{
    // Without the channel's streams on the page there is nothing to save but an empty list.
    if (!m_bEncodeLoaded)
        return;
    CollectEncodePage();
    // The whole stream list is sent, and the result is shown as a success or failure message.
    if (Svc()->DevSetEncodeInfo(m_nChnId, m_streamInfo) == 0)
        ShowMessage(1, tr("Configuration succeeded"));
    else
        ShowMessage(0, tr("Configuration Failed."));
}
