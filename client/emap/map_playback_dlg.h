#pragma once

#include "base/dialog_ex.h"
#include "base/page_types.h"
#include "svc_types.h"

#include <QList>

class PlayBackForm;

namespace Ui {
class MapPlaybackDlg;
}

// Playback of cameras picked on the map, without leaving it: a playback page of its own on
// video screen 10. Hidden, never destroyed, between uses; every way of closing it stops the
// playback and resets the page first.
class MapPlaybackDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapPlaybackDlg(QWidget* parent);
    ~MapPlaybackDlg() override;

    void setCheckedChannels(QList<CHN_ID>& channels);
    void closePlayback();
    PlayBackForm* page() const { return m_page; }

public slots:
    void OnVideoFullScreen(TAB_PAGE_E page, bool full);
    void OnCloseWindow() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::MapPlaybackDlg* ui; // owned
    PlayBackForm* m_page = nullptr;
};
