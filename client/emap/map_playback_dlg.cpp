/*
 * A dialog hosting its own PlayBackForm on screen 10. Closing by the title bar or by Escape runs
 * closePlayback before the base close. The page's full-screen signal hides the dialog while the
 * video fills the screen.
 */
#include "map_playback_dlg.h"
#include "ui_map_playback_dlg.h"

#include "playback/playback_form.h"

#include <QKeyEvent>

namespace {

const int kMapPlaybackScreen = 10;

} // namespace

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapPlaybackDlg)
{
    ui->setupUi(this);
    SetTitle(tr("Playback"));
    m_page = new PlayBackForm(kMapPlaybackScreen, this);
    ui->verticalLayout->insertWidget(1, m_page);
    connect(m_page, &PageForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
}

MapPlaybackDlg::~MapPlaybackDlg()
{
    // The page is deleted explicitly, before ui.
    delete m_page;
    delete ui;
}

void MapPlaybackDlg::setCheckedChannels(QList<CHN_ID>& channels)
{
    m_page->setCheckedChannels(channels);
}

void MapPlaybackDlg::closePlayback()
{
    m_page->onPageClosed();
}

void MapPlaybackDlg::OnCloseWindow()
{
    closePlayback();
    // Playback stops before the base handler closes the dialog.
    DialogEx::OnCloseWindow();
}

// Hidden while the video is full screen, and shown again when that ends.
void MapPlaybackDlg::OnVideoFullScreen(TAB_PAGE_E page, bool full)
{
    Q_UNUSED(page)
    setVisible(!full);
}

void MapPlaybackDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape closes as the title bar does: a plain reject would leave the panes playing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCloseWindow();
        return;
    }
    DialogEx::keyPressEvent(event);
}
