#pragma once

#include "base/dialog_ex.h"

// The multi-channel recording download window, shown and hidden from the status bar.
class MultiDownloadWindow : public DialogEx
{
    Q_OBJECT
public:
    explicit MultiDownloadWindow(QWidget* parent);
};
