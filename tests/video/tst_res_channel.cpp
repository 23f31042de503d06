/*
 * Checks ResDevKeyOf, which keeps the given device key only when the channel id has channel part
 * 0, the device's own id. For its other channels, 3 or 31, it returns an empty string.
 */
#include "video/res_channel.h"
#include "test_main.h"

#include <QtTest>

namespace video_tst_res_channel {

class TstResChannel : public QObject
{
    Q_OBJECT

private slots:
    void devKeyOnlyForTheDeviceItself_data();
    void devKeyOnlyForTheDeviceItself();
};

void TstResChannel::devKeyOnlyForTheDeviceItself_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a camera's own id") << qlonglong(MakeChannelId(27, 0)) << "CLD00002601";
    // The code would name the recorder, whose id plays its first channel.
    QTest::newRow("a recorder's channel 3") << qlonglong(MakeChannelId(27, 3)) << "";
    QTest::newRow("a recorder's channel 31") << qlonglong(MakeChannelId(27, 31)) << "";
}

void TstResChannel::devKeyOnlyForTheDeviceItself()
{
    QFETCH(qlonglong, channel);
    QFETCH(QString, kept);
    // The key comes back as std::string and is compared as a QString.
    QCOMPARE(QString::fromStdString(ResDevKeyOf(channel, "CLD00002601")), kept);
}

} // namespace video_tst_res_channel

OMNILO_TEST_GUILESS_MAIN(video_tst_res_channel::TstResChannel)
#include "tst_res_channel.moc"
