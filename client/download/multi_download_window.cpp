#include "download/multi_download_window.h"

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Recording Download"));
}
