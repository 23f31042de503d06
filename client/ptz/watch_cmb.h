#pragma once

#include <QComboBox>

// The guard dialog's target list: each opening asks the dialog to reload the presets or the
// patrols, by the mode the guard dialogs last showed, and keeps the position.
class WatchCmb : public QComboBox
{
    Q_OBJECT

public:
    explicit WatchCmb(QWidget* parent = nullptr);
    void showPopup() override;

    // Shared by every guard dialog and kept from one to the next: the mode shown (0 preset,
    // 1 patrol, -1 not known yet) and the index to select after a reload.
    static int s_guardMode;
    static int s_lastIndex;

signals:
    void showPresetList();
    void showCruiseList();
};
