// The output format dialog of one decoder output.
#include "devices/decoder_chn_config.h"

#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace devices_tst_decoder_chn_config {

// Each slot builds its own dialog after init has reset the site, so no selection, format or
// failure carries over from one test to the next.
class TestDecoderChnConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsTheOutputsFormatsInOrder();
    void unlistedFormatSelectsNothing();
    void cancelAndFailureKeepTheFormat();
};

namespace {
// Every test loads this output, so the combo texts, the indices and the formats expected below all
// follow from its list of three formats.
const CHN_ID kOutput = MakeChannelId(31, 3); // formats 2, 5 and 6

QComboBox* formats(DecoderChnConfig& dialog)
{
    // The combo is found by object name; if the name changes this returns null and the tests fail
    // on the dereference rather than on a comparison.
    return dialog.findChild<QComboBox*>(QStringLiteral("cbxReso"));
}
} // namespace

void TestDecoderChnConfig::init()
{
    TestSupport::FreshSite();
}

void TestDecoderChnConfig::listsTheOutputsFormatsInOrder()
{
    DecoderChnConfig dialog(nullptr);
    // Before any channel is loaded the dialog already reports 27; the cancel and failure cases
    // below expect this same value to survive.
    QCOMPARE(dialog.getVideoFmt(), 27);
    dialog.loadChannel(kOutput, 5);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("decoder"))->text(),
             QStringLiteral("DC Decoder 解码器"));
    QComboBox* box = formats(dialog);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, (QStringList{QStringLiteral("1024*768/60Hz"), QStringLiteral("1280*720/30Hz"),
                                 QStringLiteral("1280*720/50Hz")}));
    // The loaded format 5 is the second of the output's formats 2, 5 and 6, so index 1 is
    // preselected; index 2 then stands for format 6, which OK hands back.
    QCOMPARE(box->currentIndex(), 1);
    box->setCurrentIndex(2);
    dialog.on_btnOK_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getVideoFmt(), 6);
}

void TestDecoderChnConfig::unlistedFormatSelectsNothing()
{
    DecoderChnConfig dialog(nullptr);
    dialog.loadChannel(kOutput, 7);
    // Format 7 is not among the output's formats, so no item is current and the index is -1 rather
    // than a fallback to the first entry.
    QCOMPARE(formats(dialog)->currentIndex(), -1);
    // OK has nothing to hand back until a format is picked.
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(!ok->isEnabled());
    dialog.on_btnOK_clicked();
    // OK with nothing selected leaves the format passed to loadChannel, 7, in place instead of
    // taking a value from the empty selection.
    QCOMPARE(dialog.getVideoFmt(), 7);
    formats(dialog)->setCurrentIndex(0);
    QVERIFY(ok->isEnabled());
}

void TestDecoderChnConfig::cancelAndFailureKeepTheFormat()
{
    DecoderChnConfig fresh(nullptr);
    fresh.on_btnCancel_clicked();
    QCOMPARE(fresh.getVideoFmt(), 27);

    // FailNext makes only the next GetChnInfo call fail, so the load leaves the combo empty and
    // the format at the constructor's 27; later dialogs in this slot are unaffected.
    SvcTest::FailNext("GetChnInfo", SVC_ERR_NOT_FOUND);
    DecoderChnConfig failed(nullptr);
    failed.loadChannel(kOutput, 5);
    QCOMPARE(failed.getVideoFmt(), 27);
    QCOMPARE(formats(failed)->count(), 0);

    DecoderChnConfig loaded(nullptr);
    loaded.loadChannel(kOutput, 2);
    // Cancel after a successful load hands back the loaded format 2, not the 27 a fresh dialog
    // reports.
    loaded.on_btnCancel_clicked();
    QCOMPARE(loaded.getVideoFmt(), 2);
}

} // namespace devices_tst_decoder_chn_config

OMNILO_TEST_MAIN(devices_tst_decoder_chn_config::TestDecoderChnConfig)
#include "tst_decoder_chn_config.moc"
