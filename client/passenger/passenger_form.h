#pragma once

#include "base/page_form.h"

class PassengerReal;
class PassengerReport;

namespace Ui {
class PassengerForm;
}

// The people counting page: the real-time tab and the report tab. It relays the real-time
// view's full screen to the main window and passes the page's notifications on, the
// report's first.
class PassengerForm : public PageForm
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent);
    ~PassengerForm() override;

    void initPage() override;
    void onPageClosed() override;

    PassengerReal* Real() const { return m_real; }
    PassengerReport* Report() const { return m_report; }

private:
    Ui::PassengerForm* ui;     // owned
    PassengerReal* m_real;     // owned by the tab widget
    PassengerReport* m_report; // owned by the tab widget
};
