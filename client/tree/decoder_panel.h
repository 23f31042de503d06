#pragma once

#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>
#include <vector>

class TreeItem;
class TreeModel;

namespace Ui {
class DecoderPanel;
}

// The decoding devices and their decoding outputs from which a video wall is put together:
// decoders at the top, outputs under them, outputs bound to the wall being edited marked.
// The owner picks the mode from the kind of wall and drags outputs onto its screens.
class DecoderPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    // Modes by the kind of wall being configured.
    enum Mode {
        ModeDc = 0,     // decoders of the types with bit 4, 8 or 512, outputs by output mode
        ModeAdu = 1,    // one ADU (type 128 or 129), chosen above the tree, all its outputs
        ModeDecard = 2, // decoding cards (512) without a DC wall, outputs by output mode
    };
    static const int kAllOutputModes = 27;

    explicit DecoderPanel(QWidget* parent = nullptr);
    ~DecoderPanel() override;

    // Called on the service library's thread: only the event type is read.
    void Update(CEventBean* event) override;

    void SetMode(int mode, bool skipFullAdus);
    void SetOutputMode(int outputMode);
    // Shows this ADU's outputs and locks the choice: the ADU of an existing wall stays.
    void SelectAdu(DEV_ID id);
    // The outputs the keyword does not hide, in tree order.
    void GetVisibleDecodeChannels(std::list<qlonglong>& out) const;
    // Applies a keyword to the tree and keeps it for the rebuilds; connected to the
    // keyword box.
    void on_Filter(const QString& text);

    TreeModel* GetModel() const { return m_model; }

    // Whether an output with these output modes shows under the chosen output mode.
    static bool ShowsOutput(const std::vector<int>& outputModes, int outputMode);
    static QString DecoderIcon(int mode, int state);

signals:
    void update_signal();
    void adu_changed(DEV_ID id);
    // Asked once per output while the tree is built; connect directly, since the answer
    // (1 bound) is read right after the emission.
    void get_decchn_status(CHN_ID id, qint32& status);

public slots:
    void OnChnStatusChanged();
    void OnAduChanged(int index);
    void OnUpdate();

private:
    void onUpdateQueued();
    void LoadDecoders();
    void BuildDecoderTree(bool keepState);
    void FillAduCombo(bool skipFullAdus);
    void LoadAduChannels(DEV_ID id, bool keepState);
    bool acceptDecoder(const CDeviceBean& decoder) const;
    bool isFullAdu(const CDeviceBean& adu) const;
    // The decoder's node and, when it is online, its outputs (all of them, or those that
    // show under the output mode).
    void addDecoder(const CDeviceBean& decoder, bool byOutputMode);
    void finishRebuild(bool keepState);
    TreeItem* AddDecoderNode(const CDeviceBean& decoder, TreeItem* parent);
    TreeItem* AddDecodeChannelNode(const CChannelBean& output, TreeItem* parent);
    // The current ADU's id, or the fallback when no item is current.
    qlonglong currentAdu(qlonglong fallback) const;

    Ui::DecoderPanel* ui; // owned
    TreeModel* m_model;   // owned
    QString m_filterText;
    std::map<DEV_ID, CDeviceBean> m_decoders;
    int m_outputMode = kAllOutputModes;
    int m_mode = -1; // no mode yet: an early rebuild shows nothing
    bool m_skipFullAdus = true;
    // Events not yet followed by a rebuild; a burst of them gives one.
    std::atomic_int m_pendingUpdates{0};
};
