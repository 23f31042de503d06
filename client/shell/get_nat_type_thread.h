#pragma once

#include <QThread>

// Asks the service library for the NAT type towards a service area, off the UI thread.
// Emits the type, or 1 ("Failed") when the call fails.
class GetNatTypeThread : public QThread
{
    Q_OBJECT

public:
    explicit GetNatTypeThread(int area);

signals:
    void nat_type(int value);

protected:
    void run() override;

private:
    int m_area;
};
