#pragma once

#include "audio/voice_copies.h"
#include "tree/logic_device_panel.h"

#include "observer.h"
#include "play_records.h"

// The tree of audio channels a broadcast can reach, with check boxes. It listens to the
// voice manager as the other audio trees do, and reports every change of its ticks.
class BroadcastPanel : public LogicDevicePanel, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT

public:
    explicit BroadcastPanel(QWidget* parent = nullptr);
    ~BroadcastPanel() override;

    // On the library's thread: a copy goes to the UI thread.
    void Update(CVoiceStateInfo* state) override;

signals:
    void voice_status(CVoiceStateInfo* state);
    // Every change of the ticks; clicks on items do not count.
    void sel_changed();

public slots:
    void OnVoiceStatus(CVoiceStateInfo* state);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    VoiceCopies m_copies;
};
