#pragma once

#include "base/dialog_ex.h"

#include "wall_records.h"

#include <QPointer>

class QLabel;
class WallScreen;

namespace Ui {
class WallWndInfo;
}

// "Window Info": how the decoder decodes one pane of a wall window, fetched again on
// "Refresh" or for another pane of a window that runs a sequence.
class WallWndInfo : public DialogEx
{
    Q_OBJECT

public:
    WallWndInfo(CVideoWallSceneSubWndInfo* record, CVideoWallWndDeCodeInfo* info, QWidget* parent);
    ~WallWndInfo() override;

    // The fifteen values in form order: window, split, task, stream status, source, port,
    // encoding device and channel, decoding device, audio, resolution, video, frame rate,
    // stream type, packet loss.
    QStringList shownValues() const;
    // The panes offered, while the list is shown.
    QStringList paneItems() const;

public slots:
    void OnRefresh();
    void OnCurIndexChanged(int index);

private:
    void fillPaneCombo();
    void showDecodeInfo(const CVideoWallWndDeCodeInfo& info);
    void showIds(const CVideoWallWndDeCodeInfo& info);
    void showStreamStatus(int status);
    void clearInfo();
    QList<QLabel*> valueLabels() const;

    Ui::WallWndInfo* ui; // owned
    QPointer<WallScreen> m_pScreen; // not owned; its window may close while this shows
    CVideoWallSceneSubWndInfo m_subWndInfo;
    CVideoWallWndDeCodeInfo m_decodeInfo;
};
