#pragma once

#include "base/dialog_ex.h"
#include "svc_types.h"

#include <QMap>
#include <QString>

struct CResourceBean;

namespace Ui {
class LiveAddPreset;
}

// Asks for the number and name of a new preset of a PTZ channel; the caller stores it.
class LiveAddPreset : public DialogEx
{
    Q_OBJECT

public:
    explicit LiveAddPreset(QWidget* parent);
    ~LiveAddPreset() override;

    // Loads the channel's presets, whose names a new one must not repeat.
    void SetChannel(CHN_ID channel);
    void GetPresetInfo(CResourceBean& preset) const;

    // The name check: a number keeps its own name; any other preset's name is taken.
    static bool NameTaken(const QMap<int, QString>& presets, int number, const QString& name);

public slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::LiveAddPreset* ui; // owned
    CHN_ID m_channel = -1;
    QMap<int, QString> m_presets;
};
