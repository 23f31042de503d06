#pragma once

#include "channel_cfg_records.h"
#include "device_records.h"

#include <QDialog>
#include <QPoint>

#include <list>

class CustomEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class TableRowDataOsd;
class Ui_CDevEncodeCfg;

// The remote configuration of one video channel of an encoding device: image settings sent
// as they change over a live picture, and the main, sub and third streams saved by the
// Encoding page. Its OSD page is built but its tab removed. Every service call runs on the
// UI thread.
class CDevEncodeCfg : public QDialog
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent);
    ~CDevEncodeCfg() override;

    void setDevice(const CDeviceBean& device);
    const CDeviceBean& device() const { return m_device; }
    // The channel being configured, 64-bit as the library gives it; 0 before one is chosen.
    qint64 channelId() const { return m_nChnId; }

    // The pages' loads (0 loaded, 1 a query failed) and the encoding page's save.
    int LoadImagePage();
    int LoadEncodePage();
    int LoadOsdPage();
    void SaveEncodePage();

public slots:
    void closeWdtSlot();
    // Image page.
    void brightReleaseSlot();
    void brightPressSlot();
    void brightChangedSlot();
    void saturationReleaseSlot();
    void saturationPressSlot();
    void saturationChangedSlot();
    void contrastReleaseSlot();
    void contrastPressSlot();
    void contrastChangedSlot();
    void sharpReleaseSlot();
    void sharpPressSlot();
    void sharpChangedSlot();
    void denoise2DReleaseSlot();
    void denoise2DPressSlot();
    void denoise2DChangedSlot();
    void denoise3DReleaseSlot();
    void denoise3DPressSlot();
    void denoise3DChangedSlot();
    void mirrorChangedSlot();
    // Encoding page.
    void encFmt_1_ChangedSlot();
    void encMode_1_ChangedSlot();
    void resolution_1_ChangedSlot();
    void frameRate_1_ChangedSlot();
    void ucodeSet_1_ChangedSlot();
    void resetMainbyteByOtherparameter();
    void encFmt_2_ChangedSlot();
    void encMode_2_ChangedSlot();
    void resolution_2_ChangedSlot();
    void frameRate_2_ChangedSlot();
    void ucodeSet_2_ChangedSlot();
    void resetSubbyteByOtherparameter();
    void encFmt_3_ChangedSlot();
    void encMode_3_ChangedSlot();
    void resolution_3_ChangedSlot();
    void frameRate_3_ChangedSlot();
    void ucodeSet_3_ChangedSlot();
    void resetThirdbyteByOtherparameter();
    void onSubStateChanged(bool ticked);
    void onThirdStateChanged(bool ticked);
    void OnChannelChanged(int index);
    void on_oEncodeCfgBtn_clicked();
    // OSD page.
    void onAreaChanged();
    void OnCurAreaPosChanged();
    void onShowNameStateChanged();
    void onTimeStateChanged();
    void onPeocountStateChanged();
    void onEditingFinished();
    void OnSelectionAreaChanged();
    void OnCellClicked(int row);
    void OnAreaAlignChanged();
    void OnAreaPosChanged(ulong area, QPoint position);
    void OnTabIndexChanged(int index);
    void onContentChanged();
    void onStyleChanged();

private:
    // One stream's controls on the Encoding page.
    struct StreamUi
    {
        QGroupBox* group = nullptr;
        QComboBox* format = nullptr;
        QComboBox* resolution = nullptr;
        QComboBox* frameRate = nullptr;
        QComboBox* mode = nullptr;
        QComboBox* gop = nullptr;
        QComboBox* ucode = nullptr;
        QLabel* ucodeLabel = nullptr;
        CustomEdit* bitRate = nullptr;
        CustomEdit* iFrame = nullptr;
        QSlider* quality = nullptr;
        QSlider* smoothing = nullptr;
        QList<QWidget*> rowsOfSmartCodec; // the I-frame, GOP and smoothing rows
    };
    struct ImageSlider
    {
        QSlider* slider;
        void (CDevEncodeCfg::*changed)();
        void (CDevEncodeCfg::*pressed)();
        void (CDevEncodeCfg::*released)();
    };

    void BuildStreamUi();
    void InitMirrorCombo();
    void FillChannelCombo();
    void DisconnectPageSignals();
    void ShowMessage(int type, const QString& text);
    bool IsSingleChannelDevice() const;

    // Image page.
    QList<ImageSlider> ImageSliders() const;
    void ConnectImagePage();
    void ImageSliderPressed(int index);
    void ImageSliderReleased(int index);
    void ApplyImageInfo();

    // Encoding page.
    void FillEncodePage();
    void FillMainFrameRates(int ceiling);
    void FillSubFrameRates(int ceiling);
    void FillThirdFrameRates(int ceiling);
    void FillFrameRates(int stream, qint64 ceiling);
    void FillBitrateTypeCombos();
    void CollectEncodePage();
    void ConnectEncodePage();
    // 0 main, 1 sub, 2 third for a record the page shows, else -1.
    int ShownStream(const tagVideoStreamInfo& record) const;
    void SetGroupExpanded(QGroupBox* group, bool expanded);
    void FormatChanged(int stream);
    void ModeChanged(int stream);
    void SmartCodecChanged(int stream);
    // The controls a smart-codec choice enables, forces or hides.
    void SmartCodecControls(int stream);
    void ProposeBitRate(int stream);

    // OSD page.
    void FillOsdPage();
    void ConnectOsdForm(bool on);
    void PutOsdContentsIntoRows();
    void ShowOsdAreasInPreview();
    bool IsOsdSupported() const;
    void ShowOsdControls(bool shown);

    Ui_CDevEncodeCfg* m_pUi = nullptr; // owned
    qint64 m_nChnId = 0;
    CImageBean m_imageInfo{};
    tagVideoStreamInfoList m_streamInfo{};
    tagVideoCapabilityInfo m_encodeCaps{};
    tagOsdContent m_osdContent{};
    tagOsdContentStyle m_osdStyle{};
    tagOsdCapabilities m_osdCaps{};
    TableRowDataOsd* m_pOsdRow[8] = {}; // owned
    QPoint m_areaPos[8];
    qint64 m_nCurArea = -1;
    int m_bPeopleCount = 0;
    CDeviceBean m_device;
    std::list<CChannelBean> m_chnList;
    std::list<CChannelBean> m_selChnList;
    qint64 m_nMaxFrameRate[3] = {30, 30, 30};
    qint64 m_nMaxMjpegFrameRate[3] = {5, 5, 5};
    int m_bImageLoaded = 0;
    int m_bEncodeLoaded = 0;
    int m_bOsdLoaded = 0;
    StreamUi m_streams[3];
};
