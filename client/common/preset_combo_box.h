#pragma once

#include "svc_types.h"

#include <QComboBox>

// The PTZ presets of one channel, asked afresh from the service library each time the list
// opens, the current preset kept when it is still listed. The item data of a preset is its
// number; the blank first item carries 0.
class PresetComboBox : public QComboBox
{
    Q_OBJECT

public:
    PresetComboBox(CHN_ID channelId, QWidget* parent = nullptr);

    void showPopup() override;
    CHN_ID ChannelId() const { return m_channelId; }

    // The item text of a preset: "number[name]", one blank for none (0).
    static QString ItemText(int number, const QString& name);

    // Refills the list from the library, as opening it does.
    void FillPresets();

private:

    CHN_ID m_channelId;
};
