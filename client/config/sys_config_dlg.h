#pragma once

#include "base/dialog_ex.h"
#include "base/not_available_label.h"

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
        NotAvailableLabel::Fill(this, 31);
        resize(480, 160);
    }

    int FirstPage() const { return m_firstPage; }

private:
    int m_firstPage;
};
