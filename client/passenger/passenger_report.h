#pragma once

#include <QWidget>

// The "Report Statistics" tab. The reports themselves are not built yet: the tab stays
// empty, and the page's notifications reach it all the same.
class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReport(QWidget* parent = nullptr);

    void InitReport();
    void CloseReport();
};
