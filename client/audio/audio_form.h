#pragma once

#include "audio/voice_copies.h"
#include "base/page_form.h"

#include "observer.h"
#include "play_records.h"

class BroadcastForm;
class IntercomForm;
class QTabWidget;

namespace Ui {
class AudioForm;
}

// The audio page: two-way audio as its one tab for users with the right, and the broadcast
// form it builds but never shows. It hears the voice manager and hands every state to both
// forms on the UI thread, shown or not.
class AudioForm : public PageForm, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT

public:
    explicit AudioForm(QWidget* parent);
    ~AudioForm() override;

    void initPage() override;
    void onPageClosed() override;
    // On the library's thread: copies the state, lets the two-way audio form stop its pane
    // there and queues the copy to the UI thread.
    void Update(CVoiceStateInfo* state) override;

    QTabWidget* Tabs() const;
    IntercomForm* Intercom() const { return m_intercom; }
    BroadcastForm* Broadcast() const { return m_broadcast; }

signals:
    void voice_status(CVoiceStateInfo* state);

public slots:
    void OnVoiceStatus(CVoiceStateInfo* state);

private:
    Ui::AudioForm* ui;          // owned
    IntercomForm* m_intercom;   // owned
    BroadcastForm* m_broadcast; // owned
    VoiceCopies m_copies;
};
