#pragma once

#include "base/dialog_ex.h"

#include "svc_types.h"

#include <QString>

namespace Ui {
class DecoderChnConfig;
}

// The text of a decoder output format code 0-26 ("1920*1080/60Hz(1080P)"); any other code is
// logged and gives an empty text.
QString videoFmtText(int code);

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
