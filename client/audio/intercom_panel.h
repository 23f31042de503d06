#pragma once

#include "audio/voice_copies.h"
#include "tree/logic_device_panel.h"

#include "observer.h"
#include "play_records.h"

// The audio channels that take two-way audio, in the organisation and group trees. A double
// click on an online one asks to talk with it; the talking channel carries the intercom
// mark, which the tree follows by listening to the voice manager itself.
class IntercomPanel : public LogicDevicePanel, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT

public:
    explicit IntercomPanel(QWidget* parent = nullptr);
    ~IntercomPanel() override;

    // On the library's thread: a copy goes to the UI thread.
    void Update(CVoiceStateInfo* state) override;
    using DevicePanel::Update;

    CHN_ID TalkChannel() const { return m_talkChannel; }

signals:
    void voice_status(CVoiceStateInfo* state);
    void play_audio(CHN_ID channel);

public slots:
    void OnVoiceStatus(CVoiceStateInfo* state);
    void onTreeItemDoubleClicked(QModelIndex& index) override;

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    CHN_ID m_talkChannel = -1; // -1 while no two-way audio runs
    VoiceCopies m_copies;
};
