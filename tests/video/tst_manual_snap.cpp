// The manual snapshot dialog: tiles in rows of three, ticking, saving in either format, and
// what closing deletes.
#include "video/manual_snap.h"
#include "video/manual_snap_item.h"
#include "video/pane_prompts.h"

#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace video_tst_manual_snap {

class TestManualSnap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tilesFillRowsOfThree();
    void selectAll();
    void saveInEitherFormat_data();
    void saveInEitherFormat();
    void secondSaveLeavesFilesUnchanged();
    void closingDeletesCollectedFiles();
    void closingKeepsAFileSavedOntoItself();
    void unknownFormatChecksNeitherAndTilesUseJpeg();

private:
    // A snapshot file "<root>/snaps/cam/<name>.bmp", as the library writes one.
    QString Snapshot(const QString& name);
    // Adds n snapshots through the dialog's own slot, each named after the current tile count: s0,
    // s1, and so on.
    void Collect(ManualSnap& dialog, int n);
    QCheckBox* SelectAll(ManualSnap& dialog)
    {
        // The controls are found by object name, so these lookups return null if the dialog's
        // names change.
        return dialog.findChild<QCheckBox*>(QStringLiteral("SelectAllcheckBox"));
    }
    QPushButton* SaveSelected(ManualSnap& dialog)
    {
        return dialog.findChild<QPushButton*>(QStringLiteral("btnFirst"));
    }

    // A fresh temporary root per test; cleanup resets it, which deletes the folder and all it
    // holds.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_target; // the folder the chooser answers
    // Counts the folder chooser's calls, one per save request that reaches it.
    int m_chosen = 0;
};

void TestManualSnap::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_root = std::make_unique<QTemporaryDir>();
    QDir(m_root->path()).mkpath(QStringLiteral("snaps/cam"));
    QDir(m_root->path()).mkpath(QStringLiteral("kept"));
    m_target = m_root->path() + QStringLiteral("/kept");
    m_chosen = 0;
    // The chooser answers whatever m_target holds at call time; clearing it acts as a cancelled
    // chooser.
    PanePrompts::SetFolderChooser([this](QWidget*, const QString&, const QString&) {
        ++m_chosen;
        return m_target;
    });
}

void TestManualSnap::cleanup()
{
    // The chooser hook is removed before the temporary folder it points into is deleted.
    PanePrompts::SetFolderChooser(nullptr);
    m_root.reset();
}

QString TestManualSnap::Snapshot(const QString& name)
{
    QImage image(64, 48, QImage::Format_RGB32);
    // The fill depends only on the name's length, so s0 to s9 hold identical pixels.
    image.fill(qRgb(10 * name.size(), 80, 160));
    const QString path = m_root->path() + QStringLiteral("/snaps/cam/") + name + QStringLiteral(".bmp");
    // QImage picks BMP from the .bmp suffix.
    image.save(path);
    return path;
}

void TestManualSnap::Collect(ManualSnap& dialog, int n)
{
    for (int i = 0; i < n; ++i) {
        // The name is taken before the slot adds the tile, so the new tile's index matches its
        // name.
        QString path = Snapshot(QStringLiteral("s%1").arg(dialog.Items().size()));
        dialog.OnGetSnapItem(path);
    }
}

void TestManualSnap::tilesFillRowsOfThree()
{
    // The constructor argument selects the format; the tests save .jpg copies with 1 and .bmp with
    // 0.
    ManualSnap dialog(1);
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    Collect(dialog, 3);
    // Tiles run three to a row: the fourth tile opens row 2 at column 0, and the seventh (index 6)
    // opens row 3.
    QCOMPARE(table->rowCount(), 1);
    Collect(dialog, 1);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->cellWidget(1, 0), dialog.Items().at(3));
    Collect(dialog, 3);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->cellWidget(2, 0), dialog.Items().at(6));
    // Each tile wrote its JPEG copy beside the original.
    QVERIFY(QFile::exists(dialog.Items().at(0)->jpegPath));
    QVERIFY(dialog.Items().at(0)->jpegPath.endsWith(QStringLiteral("s0.jpg")));
}

void TestManualSnap::selectAll()
{
    ManualSnap dialog(1);
    Collect(dialog, 3);
    // Ticking Select All ticks every tile; unticking one tile clears Select All but leaves the
    // others ticked.
    SelectAll(dialog)->setChecked(true);
    for (ManualSnapItem* item : dialog.Items())
        QVERIFY(item->check->isChecked());
    dialog.Items().at(1)->check->setChecked(false);
    QVERIFY(!SelectAll(dialog)->isChecked());
    QVERIFY(dialog.Items().at(0)->check->isChecked());
    QVERIFY(dialog.Items().at(2)->check->isChecked());

    // Ticking every tile by hand leaves "Select All" off; a tile arriving under it is unticked.
    dialog.Items().at(1)->check->setChecked(true);
    QVERIFY(!SelectAll(dialog)->isChecked());
    SelectAll(dialog)->setChecked(true);
    // The new fourth tile arrives unticked although Select All was just ticked.
    Collect(dialog, 1);
    QVERIFY(!dialog.Items().at(3)->check->isChecked());
}

void TestManualSnap::saveInEitherFormat_data()
{
    // Each row gives the radio button's object name and the suffix its saved copies get.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("BMP") << QStringLiteral("BMPbutton") << QStringLiteral("bmp");
    QTest::newRow("JPEG") << QStringLiteral("JPEGbutton") << QStringLiteral("jpg");
}

void TestManualSnap::saveInEitherFormat()
{
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    ManualSnap dialog(1);
    Collect(dialog, 3);
    // Switching applies to the tiles already there.
    dialog.findChild<QRadioButton*>(button)->setChecked(true);
    dialog.Items().at(0)->check->setChecked(true);
    dialog.Items().at(2)->check->setChecked(true);
    // One click asks the chooser once and copies only the ticked tiles, s0 and s2, in the chosen
    // format.
    SaveSelected(dialog)->click();
    QCOMPARE(m_chosen, 1);
    QStringList saved = QDir(m_target).entryList(QDir::Files, QDir::Name);
    QCOMPARE(saved, (QStringList{QStringLiteral("s0.") + suffix, QStringLiteral("s2.") + suffix}));
    // The JPEG copy is compared with the tile's own JPEG file, the BMP with the original snapshot,
    // byte for byte.
    const QString source = suffix == QLatin1String("jpg") ? dialog.Items().at(0)->jpegPath
                                                          : dialog.Items().at(0)->originalPath;
    QFile a(source), b(m_target + QStringLiteral("/s0.") + suffix);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());

    // A cancelled chooser, or a folder that does not exist, saves nothing.
    m_target.clear();
    SaveSelected(dialog)->click();
    m_target = m_root->path() + QStringLiteral("/missing");
    // SavePic returns false for a folder that does not exist.
    QVERIFY(!dialog.Items().at(1)->SavePic(m_target));
}

void TestManualSnap::secondSaveLeavesFilesUnchanged()
{
    ManualSnap dialog(0);
    Collect(dialog, 1);
    ManualSnapItem* item = dialog.Items().at(0);
    // Format 0 saves the original .bmp under its own name in the target folder.
    QVERIFY(item->SavePic(m_target));
    const QString saved = m_target + QStringLiteral("/s0.bmp");
    QFile first(saved);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    // The original changes; saving again must not replace the saved copy.
    QImage(8, 8, QImage::Format_RGB32).save(item->originalPath);
    MessageProbe messages;
    // The second save is refused; the probe collects the message shown, and the expected text
    // carries the file's path with native separators.
    QVERIFY(!item->SavePic(m_target));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), before);
    // The refusal is shown with the file it concerns.
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("0: Failed to save the picture to %1.")
                             .arg(QDir::toNativeSeparators(saved))});
}

void TestManualSnap::closingDeletesCollectedFiles()
{
    ManualSnap dialog(1);
    Collect(dialog, 2);
    // Tile 0 is copied to the kept folder before closing; tile 1 never leaves the snapshot folder.
    dialog.Items().at(0)->SavePic(m_target);
    const QString original = dialog.Items().at(1)->originalPath;
    const QString copy = dialog.Items().at(1)->jpegPath;
    // Rejecting deletes every collected original and JPEG copy and then the snapshot folder once
    // it is empty; copies saved elsewhere stay.
    dialog.reject();
    QVERIFY(!QFile::exists(original));
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QDir(m_root->path() + QStringLiteral("/snaps/cam")).exists()); // emptied: removed
    QVERIFY(QFile::exists(m_target + QStringLiteral("/s0.jpg")));

    // A first folder that still holds files stays.
    QDir(m_root->path()).mkpath(QStringLiteral("snaps/cam"));
    ManualSnap other(1);
    Collect(other, 1);
    // A file the dialog never collected keeps the folder from being empty, so the folder stays.
    QFile stranger(m_root->path() + QStringLiteral("/snaps/cam/other.txt"));
    QVERIFY(stranger.open(QIODevice::WriteOnly));
    stranger.close();
    other.reject();
    QVERIFY(QDir(m_root->path() + QStringLiteral("/snaps/cam")).exists());
}

void TestManualSnap::closingKeepsAFileSavedOntoItself()
{
    ManualSnap dialog(0);
    Collect(dialog, 2);
    // Saved into the folder the snapshot lies in: the copy fails, the file is the operator's.
    m_target = m_root->path() + QStringLiteral("/snaps/cam");
    dialog.Items().at(0)->check->setChecked(true);
    SaveSelected(dialog)->click();
    const QString kept = dialog.Items().at(0)->originalPath;
    const QString gone = dialog.Items().at(1)->originalPath;
    // Closing deletes tile 1's original but leaves tile 0's.
    dialog.reject();
    QVERIFY(QFile::exists(kept));
    QVERIFY(!QFile::exists(gone));
}

void TestManualSnap::unknownFormatChecksNeitherAndTilesUseJpeg()
{
    // Format 2 checks neither radio button, yet each tile still uses format 1 and points at its
    // JPEG copy.
    ManualSnap dialog(2);
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("JPEGbutton"))->isChecked());
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("BMPbutton"))->isChecked());
    Collect(dialog, 1);
    QCOMPARE(dialog.Items().at(0)->format, 1);
    QCOMPARE(dialog.Items().at(0)->currentPath, dialog.Items().at(0)->jpegPath);
}

} // namespace video_tst_manual_snap

OMNILO_TEST_MAIN(video_tst_manual_snap::TestManualSnap)
#include "tst_manual_snap.moc"
