#pragma once

#include "common/video_fmt_text.h"

#include "base/dialog_ex.h"

#include "svc_types.h"

#include <QString>

namespace Ui {
class DecoderChnConfig;
}

// Picks the output format of one decoder output among those it supports; writes nothing.
class DecoderChnConfig : public DialogEx
{
    Q_OBJECT

public:
    // Held before a channel is loaded: one past the last format code.
    static constexpr int kNoFormat = 27;

    explicit DecoderChnConfig(QWidget* parent);
    ~DecoderChnConfig() override;

    // The channel id stays 64-bit: outputs of a device beyond the first have ids past 2^32.
    void loadChannel(CHN_ID channel, int currentFormat);
    int getVideoFmt() const { return m_videoFmt; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DecoderChnConfig* ui; // owned
    int m_videoFmt = kNoFormat;
};
