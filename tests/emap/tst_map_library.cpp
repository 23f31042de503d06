/*
 * Tests the picture library through MapPicManage, a list of pictures that ends in an add tile,
 * together with MapZoneEdit, which picks a picture from such a list, and MapPicDlg, which deletes
 * from one. Imports go through a static file chooser. choose replaces it with a lambda that
 * returns fixed paths and checks the caption and filter, and cleanup puts back a QFileDialog
 * chooser. addChosen clicks the tile and waits for picturesAdded, because decoding and storing
 * happen off the UI thread. Source files are written into a temporary folder by image, and
 * failures are forced with SvcTest::FailNext. After a failed import the tests compare row counts
 * and folder listings with snapshots taken before it.
 */
#include "service_manager.h"
#include "common/custom_edit.h"
#include "common/txt_err_code.h"
#include "common/map_pic_add.h"
#include "emap/map_pic_dlg.h"
#include "emap/map_picmanage.h"
#include "emap/map_zone_edit.h"
#include "emap/pic_list_item.h"

#include "../tree/panel_probe.h"
#include "map_test_helpers.h"
#include "common_util.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QImageReader>
#include <QtTest>

#include <memory>

namespace emap_tst_map_library {

namespace {

// File names only, in the folder's listing order, so a before-and-after comparison shows any file
// left behind.
QStringList libraryFiles(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files);
}

int libraryRows()
{
    // The library's row count, independent of any list widget.
    std::list<CEmapPic> pictures;
    CServiceManager::GetInstance()->PicQueryElement(pictures);
    return int(pictures.size());
}

bool showsFailIcon(QListWidgetItem* item)
{
    // The fail icon is recognised by having exactly one size, 64 x 64; a decoded thumbnail offers
    // a different list.
    return item->icon().availableSizes() == QList<QSize>{QSize(64, 64)};
}

} // namespace

// The picture library: importing files, the thumbnails, the map editor on it, and the
// management dialog's deletes. The fixture's library holds pictures 1 (root) and 2 (zone).
class TestMapLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeLimitStopsTheImport();
    void textFileNamedPngLeavesNothing();
    void hugePictureIsRefusedFromItsHeader();
    void forcedStoreFailureLeavesNothing();
    void importedPicturesStandBeforeTheTile();
    void tileClickOpensTheChooserOnly();
    void thumbnailFallbacks();
    void zoneEditorColours();
    void zoneEditorName();
    void zoneEditorPicture_data();
    void zoneEditorPicture();
    void zoneEditorAddsARootMap();
    void picDialogDeletes();

private:
    QString image(const QString& name, qint64 padTo = 0);
    void choose(const QStringList& files);
    // Presses the add tile and waits until the chosen files are checked, decoded and stored.
    static void addChosen(MapPicManage& list);

    // Holds the source files; QTemporaryDir removes it along with the test object.
    QTemporaryDir m_files;
    // Counts how often the stubbed chooser ran.
    int m_chooserCalls = 0;
    std::unique_ptr<MessageProbe> m_messages;
};

void TestMapLibrary::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
    m_chooserCalls = 0;
}

void TestMapLibrary::cleanup()
{
    m_messages.reset();
    // Puts back a chooser built on QFileDialog::getOpenFileNames, so one test's static stub never
    // reaches the next test.
    MapPicManage::SetFileChooser([](QWidget* parent, const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
    });
    SvcTest::ClearFaults();
}

QString TestMapLibrary::image(const QString& name, qint64 padTo)
{
    // Writes a 60 x 40 green PNG; a padTo above 0 appends zero bytes until the file is exactly
    // padTo bytes long.
    const QString path = m_files.filePath(name);
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(path, "PNG");
    if (padTo > 0) {
        QFile f(path);
        f.open(QIODevice::Append);
        // For example, padTo 20971520 on a file of a few hundred bytes appends the difference,
        // which makes the file exactly 20 MiB.
        f.write(QByteArray(int(padTo - f.size()), '\0'));
    }
    return path;
}

void TestMapLibrary::choose(const QStringList& files)
{
    // files is captured by value, so the list stays valid for as long as the chooser is kept.
    MapPicManage::SetFileChooser([this, files](QWidget*, const QString& caption, const QString& filter) {
        ++m_chooserCalls;
        // QCOMPARE returns from the function it fails in, which must return void; the immediately
        // called lambda gives it one, so the chooser can still return files.
        [&] {
            QCOMPARE(caption, QStringLiteral("Choose Map"));
            QCOMPARE(filter, QStringLiteral("map file(*.jpg *.png *.bmp)"));
        }();
        return files;
    });
}

void TestMapLibrary::addChosen(MapPicManage& list)
{
    // The spy is made before the click so that a quickly sent signal is not missed; QTRY_COMPARE
    // then waits for it.
    QSignalSpy added(&list, &MapPicManage::picturesAdded);
    list.onItemClicked(list.addTile());
    QTRY_COMPARE(added.count(), 1);
}

void TestMapLibrary::sizeLimitStopsTheImport()
{
    MapPicManage list;
    list.loadPicList(-1);
    choose({image(QStringLiteral("limit.png"), 20971520), image(QStringLiteral("over.png"), 20971521),
            image(QStringLiteral("later.png"))});
    addChosen(list);
    // Only limit.png, exactly at the limit, is stored; over.png is refused with a message, and
    // later.png, which comes after it, is never stored, so the import stops at the first oversize
    // file.
    QCOMPARE(SvcTest::CountCalls("PicAddElement"), 1);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Oversize file. Please use image under 20 M.")});
    // The rows are pictures 1 and 2, then limit at row 2, then the add tile.
    QCOMPARE(list.listWidget()->count(), 4);
    QCOMPARE(list.listWidget()->item(2)->text(), QStringLiteral("limit"));
}

void TestMapLibrary::textFileNamedPngLeavesNothing()
{
    const QStringList pictures = libraryFiles(CCommonUtil::GetPicTempDir());
    const QStringList thumbs = libraryFiles(CCommonUtil::GetLitPicTempDir());
    const QString path = m_files.filePath(QStringLiteral("notes.png"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    MapPicManage list;
    list.loadPicList(-1);
    choose({path});
    addChosen(list);
    // The text file is refused at decoding with this message, and no row and no file in either
    // folder is left.
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Failed to load the image (insufficient memory).")});
    QCOMPARE(libraryRows(), 2);
    QCOMPARE(libraryFiles(CCommonUtil::GetPicTempDir()), pictures);
    QCOMPARE(libraryFiles(CCommonUtil::GetLitPicTempDir()), thumbs);
    // The list still holds the two pictures and the tile.
    QCOMPARE(list.listWidget()->count(), 3);
}

// A small file whose header claims 12,000 x 9,000 pixels: refused before any decoding.
void TestMapLibrary::hugePictureIsRefusedFromItsHeader()
{
    QFile file(image(QStringLiteral("huge.png")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // PNG layout: an 8-byte signature, then the IHDR chunk's length at 8, its type at 12, width at
    // 16 and height at 20, all big-endian.
    QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
    const auto putBigEndian = [&bytes](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
    };
    putBigEndian(16, 12000);
    putBigEndian(20, 9000);
    // The chunk CRC is the standard CRC-32 over the type and the 13 data bytes, offsets 12 to 28,
    // stored at 29; a wrong CRC would make the header unreadable.
    quint32 crc = 0xffffffffu;
    for (int i = 12; i < 29; ++i) {
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only in the first case.
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    putBigEndian(29, ~crc);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    // A reader gets the size from the header alone, so the file is valid yet claims 12000 x 9000 =
    // 108 million pixels, over the 64 megapixel limit.
    QCOMPARE(QImageReader(file.fileName()).size(), QSize(12000, 9000));

    MapPicManage list;
    list.loadPicList(-1);
    choose({file.fileName()});
    addChosen(list);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: The picture is too large. Please use an image of at most 64 megapixels.")});
    // The picture is refused before storing: no PicAddElement call and no new row.
    QCOMPARE(SvcTest::CountCalls("PicAddElement"), 0);
    QCOMPARE(list.listWidget()->count(), 3);
}

void TestMapLibrary::forcedStoreFailureLeavesNothing()
{
    const QStringList pictures = libraryFiles(CCommonUtil::GetPicTempDir());
    const QStringList thumbs = libraryFiles(CCommonUtil::GetLitPicTempDir());
    MapPicManage list;
    list.loadPicList(-1);
    choose({image(QStringLiteral("plan.png"))});
    // The next store fails; afterwards neither folder may hold anything new.
    SvcTest::FailNext("PicAddElement", SVC_ERR_DB_OPERATE);
    addChosen(list);
    // The message is the error text for the forced code.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(libraryRows(), 2);
    QCOMPARE(libraryFiles(CCommonUtil::GetPicTempDir()), pictures);
    QCOMPARE(libraryFiles(CCommonUtil::GetLitPicTempDir()), thumbs);
    QCOMPARE(list.listWidget()->count(), 3);
}

void TestMapLibrary::importedPicturesStandBeforeTheTile()
{
    MapPicManage list;
    list.loadPicList(-1);
    choose({image(QStringLiteral("floor.1.png")), image(QStringLiteral("ground"))});
    QSignalSpy added(&list, &MapPicManage::picturesAdded);
    list.onItemClicked(list.addTile());
    // The pictures are decoded off the UI thread: the click returns before anything is stored.
    QCOMPARE(SvcTest::CountCalls("PicAddElement"), 0);
    QTRY_COMPARE(added.count(), 1);
    QListWidget* widget = list.listWidget();
    QCOMPARE(widget->count(), 5);
    // New pictures go in before the add tile, in the order chosen and named without their last
    // suffix; the last one becomes current and the tile moves to row 4.
    QCOMPARE(widget->item(2)->text(), QStringLiteral("floor.1"));
    QCOMPARE(widget->item(3)->text(), QStringLiteral("ground"));
    QCOMPARE(widget->currentRow(), 3);
    QCOMPARE(list.addTile(), widget->item(4));
    // The thumbnail is written under the stored file name, 174 x 120.
    CEmapPic stored;
    // The first new picture takes id 3, after the fixture's 1 and 2.
    QCOMPARE(CServiceManager::GetInstance()->PicGetElement(3, stored), 0);
    QCOMPARE(stored.name, QStringLiteral("floor.1"));
    const QImage thumb(QString::fromStdString(CCommonUtil::GetLitPicTempDir()) + stored.fileName);
    QCOMPARE(thumb.size(), QSize(174, 120));
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapLibrary::tileClickOpensTheChooserOnly()
{
    MapPicManage list;
    list.resize(800, 400);
    // 2 preselects picture 2, which is row 1.
    list.loadPicList(2);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The stub returns no files, so the click adds nothing.
    choose({});
    QListWidget* widget = list.listWidget();
    QCOMPARE(widget->currentRow(), 1);
    auto* tile = qobject_cast<MapPicAdd*>(widget->itemWidget(list.addTile()));
    QVERIFY(tile);
    QCOMPARE(tile->text(), QStringLiteral("Add Picture"));
    // A real mouse click on the tile widget runs the chooser once and leaves the selection on
    // picture 2.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    QCOMPARE(m_chooserCalls, 1);
    QCOMPARE(widget->currentRow(), 1);
    QCOMPARE(list.currentPicId(), 2);
    // A picture click chooses nothing.
    list.onItemClicked(widget->item(0));
    QCOMPARE(m_chooserCalls, 1);
}

void TestMapLibrary::thumbnailFallbacks()
{
    const QString thumbs = QString::fromStdString(CCommonUtil::GetLitPicTempDir());
    const QString pictures = QString::fromStdString(CCommonUtil::GetPicTempDir());
    // A thumbnail of its own for the root's picture, none for the zone's.
    QImage small(174, 120, QImage::Format_RGB32);
    small.fill(Qt::red);
    // A thumbnail file for the root picture is used as it is.
    QVERIFY(small.save(thumbs + QStringLiteral("emap_site.png")));
    {
        MapPicManage list;
        QSignalSpy decoded(&list, &MapPicManage::thumbnailsDecoded);
        list.loadPicList(-1);
        QVERIFY(!showsFailIcon(list.listWidget()->item(0)));
        // The zone's picture is decoded off the UI thread: its name shows first.
        QVERIFY(list.listWidget()->item(1)->icon().isNull());
        QCOMPARE(list.listWidget()->item(1)->text(), QStringLiteral("Zone"));
        // One thumbnailsDecoded signal covers the zone picture decoded off the UI thread.
        QTRY_COMPARE(decoded.count(), 1);
        QVERIFY(!list.listWidget()->item(1)->icon().isNull());
        QVERIFY(!showsFailIcon(list.listWidget()->item(1)));
        // With -1 nothing is preselected: there is no current picture and there are no selected
        // ids.
        QCOMPARE(list.currentPicId(), -1);
        QList<long long> selected;
        list.selectedPicIds(selected);
        QVERIFY(selected.isEmpty());
    }
    // Neither a thumbnail nor a picture: the fail icon with the name.
    QVERIFY(QFile::remove(pictures + QStringLiteral("emap_zone.png")));
    MapPicManage list;
    list.loadPicList(-1);
    // The list is still built, and after the wait it falls back to the fail icon.
    QTRY_VERIFY(showsFailIcon(list.listWidget()->item(1)));
    QCOMPARE(list.listWidget()->item(1)->text(), QStringLiteral("Zone"));
    // No thumbnail file is written for the picture that could not be read.
    QVERIFY(!QFile::exists(thumbs + QStringLiteral("emap_zone.png")));
}

void TestMapLibrary::zoneEditorColours()
{
    CEmapPointBean zone;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(2, zone), 0);
    // Colour 4 shows as Blue, and the dialog is titled Add Map even when it edits a zone.
    QCOMPARE(zone.colour, 4);
    {
        MapZoneEdit dlg(zone, nullptr);
        QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxColor"))->currentText(), QStringLiteral("Blue"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Map"));
        QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("OK"));
    }
    zone.colour = 9;
    QCOMPARE(CServiceManager::GetInstance()->EmapModifyElement(zone), 0);
    MapZoneEdit dlg(zone, nullptr);
    // Colour 9 matches no entry, so the box has no current index, and OK then stores colour 0.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxColor"))->currentIndex(), -1);
    // The zone's own picture 2 is preselected.
    QCOMPARE(dlg.picList()->currentPicId(), 2);
    dlg.on_okBtn_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CEmapPointBean stored;
    CServiceManager::GetInstance()->EmapGetElement(2, stored);
    QCOMPARE(stored.colour, 0);
}

void TestMapLibrary::zoneEditorName()
{
    CEmapPointBean zone;
    CServiceManager::GetInstance()->EmapGetElement(2, zone);
    MapZoneEdit dlg(zone, nullptr);
    auto* name = dlg.findChild<CustomEdit*>(QStringLiteral("mapNameEdit"));
    name->clear();
    // 65 key presses give 64 characters, because the edit stops at 64.
    QTest::keyClicks(name, QString(65, QLatin1Char('n')));
    QCOMPARE(name->text().size(), 64);
    name->clear();
    SvcTest::ClearCalls();
    // An empty name is refused before the picture is looked up, so no PicGetElement call is made.
    dlg.on_okBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please enter the map name.")});
    QCOMPARE(SvcTest::CountCalls("PicGetElement"), 0);
    QVERIFY(dlg.result() != QDialog::Accepted);
}

void TestMapLibrary::zoneEditorPicture_data()
{
    // Fault 0 means no injected fault; the zone's picture file is damaged instead.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged picture") << 0 << "1: Failed to load the image (insufficient memory).";
    // "%1" is filled with the library's text for the row's fault.
    QTest::newRow("unreadable picture record") << int(SVC_ERR_NOT_FOUND) << "0: %1";
    QTest::newRow("refused store") << int(SVC_ERR_DB_OPERATE) << "0: %1";
}

void TestMapLibrary::zoneEditorPicture()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    if (fault == 0) {
        QFile damaged(QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("emap_zone.png"));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("damaged");
    } else {
        // A missing record fails the picture lookup, and the database error fails the modify.
        SvcTest::FailNext(fault == SVC_ERR_NOT_FOUND ? "PicGetElement" : "EmapModifyElement", fault);
    }
    CEmapPointBean zone;
    CServiceManager::GetInstance()->EmapGetElement(2, zone);
    MapZoneEdit dlg(zone, nullptr);
    dlg.findChild<CustomEdit*>(QStringLiteral("mapNameEdit"))->setText(QStringLiteral("Renamed"));
    dlg.on_okBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{message.arg(TxtErrCode::GetInstance()->GetErrText(fault))});
    QVERIFY(dlg.result() != QDialog::Accepted);
    CEmapPointBean stored;
    CServiceManager::GetInstance()->EmapGetElement(2, stored);
    // Whatever fails, the stored name stays unchanged.
    QCOMPARE(stored.name, zone.name);
}

void TestMapLibrary::zoneEditorAddsARootMap()
{
    CEmapPointBean root;
    // A new root map: kind 1, with every other field at its default.
    root.kind = 1;
    MapZoneEdit dlg(root, nullptr);
    auto* colour = dlg.findChild<QComboBox*>(QStringLiteral("cbxColor"));
    // A root map has no colour to choose.
    QVERIFY(!colour->isEnabled());
    QCOMPARE(colour->count(), 0);
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("Add"));
    dlg.findChild<CustomEdit*>(QStringLiteral("mapNameEdit"))->setText(QStringLiteral("Second"));
    // A new element preselects no picture; the tile stands for none.
    dlg.on_okBtn_clicked();
    dlg.picList()->listWidget()->setCurrentItem(dlg.picList()->addTile());
    dlg.on_okBtn_clicked();
    QCOMPARE(m_messages->Take(), (QStringList{QStringLiteral("Please select a picture."),
                                             QStringLiteral("Please select a picture.")}));
    // The fixture has its root map: the library refuses a second one and the dialog stays.
    dlg.picList()->listWidget()->setCurrentRow(1);
    // Row 1 is picture 2.
    dlg.on_okBtn_clicked();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_ROOT_MAP_EXISTS)});
    QVERIFY(dlg.result() != QDialog::Accepted);
    std::list<CBatchTaskResult> old{{1, 0}};
    // With the old root deleted, the same OK succeeds.
    QCOMPARE(CServiceManager::GetInstance()->EmapDelHotZones(old), 0);
    dlg.on_okBtn_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::list<CEmapPointBean> roots;
    // Querying under 0 gives exactly the new root: named Second, on picture 2, with colour 0.
    CServiceManager::GetInstance()->EmapGetHotZone(0, roots);
    QCOMPARE(roots.size(), size_t(1));
    QCOMPARE(roots.front().name, std::string("Second"));
    QCOMPARE(roots.front().targetId, 2);
    QCOMPARE(roots.front().colour, 0);
}

void TestMapLibrary::picDialogDeletes()
{
    MapPicDlg dlg(nullptr);
    QListWidget* widget = dlg.picList()->listWidget();
    // Several pictures can be selected for one delete.
    QCOMPARE(widget->selectionMode(), QAbstractItemView::MultiSelection);
    {
        MapQuestionAnswerer no("btnCancel");
        // With nothing selected there is a message and no question.
        dlg.on_btnDel_clicked();
        QVERIFY(no.questions.isEmpty());
        QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select at least one picture.")});
        widget->item(0)->setSelected(true);
        widget->item(1)->setSelected(true);
        dlg.on_btnDel_clicked();
        // With two pictures selected, the cancel leaves all three rows.
        QCOMPARE(no.questions, QStringList{QStringLiteral("Deleting the picture will remove all related maps. Continue?")});
        QCOMPARE(widget->count(), 3);
    }
    MapQuestionAnswerer yes("btnOk");
    // The confirmed delete fails as a whole: every row stays and the error text is shown.
    SvcTest::FailNext("PicDelElements", SVC_ERR_DB_OPERATE);
    dlg.on_btnDel_clicked();
    QCOMPARE(widget->count(), 3);
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    // Picture 2 goes elsewhere meanwhile: its item stays, with the batch summary.
    std::list<CBatchTaskResult> gone{{2, 0}};
    QCOMPARE(CServiceManager::GetInstance()->PicDelElements(gone), 0);
    // Picture 1 goes; picture 2, already deleted, keeps its item, now at row 0 before the tile,
    // and one summary message is shown.
    dlg.on_btnDel_clicked();
    QCOMPARE(widget->count(), 2);
    QCOMPARE(static_cast<PicListItem*>(widget->item(0))->picId(), 2);
    QCOMPARE(m_messages->Take().size(), 1);
    // The library is left with no rows.
    QCOMPARE(libraryRows(), 0);
}

} // namespace emap_tst_map_library

OMNILO_TEST_MAIN(emap_tst_map_library::TestMapLibrary)
#include "tst_map_library.moc"
