#pragma once

#include "base/dialog_ex.h"

// The client configuration dialog, opened at a given page. Empty until its subsystem is
// built.
class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    SysConfigDlg(int firstPage, QWidget* parent)
        : DialogEx(parent)
        , m_firstPage(firstPage)
    {
        SetTitle(tr("Client Configuration"));
    }

    int FirstPage() const { return m_firstPage; }

private:
    int m_firstPage;
};
