#pragma once

// What the vehicle page tests share: the fixture's plate captures and a page searched over
// all of them.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"

#include <QBuffer>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QImage>
#include <QWidget>

namespace VehicleFixture {

// 2024-03-10 noon, local: the day the pages open on.
inline QDateTime Now()
{
    return QDateTime(QDate(2024, 3, 10), QTime(12, 0));
}

// The fixture with its 100 captures (45 alarms) from 2024-03-01, logged in, clock pinned.
inline void Open()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetCurTime(N_TIME_T(Now().toSecsSinceEpoch()));
}

// Start and end edits of a page set around every fixture capture.
inline void CoverAll(QWidget* page)
{
    const auto edits = page->findChildren<QDateTimeEdit*>();
    for (QDateTimeEdit* edit : edits) {
        if (edit->objectName() == QLatin1String("oStartTimeEdit"))
            edit->setDateTime(QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
        else if (edit->objectName() == QLatin1String("oEndTimeEdit"))
            edit->setDateTime(QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59)));
    }
}

// An encoded picture of that size.
inline QByteArray Png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The fixture's capture of that id, as a query delivers it (an empty record when there is none).
inline CVehicleRecordLogInfo Record(unsigned id)
{
    CAlarmQueryCond cond;
    cond.items = {{1, 3, "0"}, {1, 4, "4294967295"}, {1, 7, ""}};
    int total = 0;
    CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, VEHICLE_RECORD_PASSING, total);
    std::list<CVehicleRecordLogInfo> out;
    CServiceManager::GetInstance()->VehicleRecordGetElement(0, total, VEHICLE_RECORD_PASSING, out);
    for (const CVehicleRecordLogInfo& r : out) {
        if (r.recordId == id)
            return r;
    }
    return CVehicleRecordLogInfo();
}

} // namespace VehicleFixture
